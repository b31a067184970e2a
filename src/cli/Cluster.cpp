#include "cli/Cluster.h"

#ifdef FELTMORE_MPI
#include <mpi.h>
#endif

#include <cstdlib>
#include <numeric>

namespace cli {

namespace {
Cluster* gCluster = nullptr; // the one of main(); commands reach it through instance()
}

Cluster::Cluster([[maybe_unused]] int& argc, [[maybe_unused]] char**& argv) {
#ifdef FELTMORE_MPI
    int provided = 0;
    if (MPI_Init_thread(&argc, &argv, MPI_THREAD_FUNNELED, &provided) == MPI_SUCCESS) {
        joined_ = true;
        MPI_Comm_rank(MPI_COMM_WORLD, &rank_);
        MPI_Comm_size(MPI_COMM_WORLD, &size_);
    }
#endif
    gCluster = this;
}

Cluster::~Cluster() {
#ifdef FELTMORE_MPI
    if (joined_) MPI_Finalize();
#endif
    gCluster = nullptr;
}

Cluster& Cluster::instance() {
    return *gCluster;
}

std::vector<int> Cluster::allGather(int mine) const {
    std::vector<int> all(static_cast<size_t>(size_), mine);
#ifdef FELTMORE_MPI
    if (joined_) MPI_Allgather(&mine, 1, MPI_INT, all.data(), 1, MPI_INT, MPI_COMM_WORLD);
#endif
    return all;
}

std::vector<QByteArray> Cluster::gather(const QByteArray& mine) const {
    if (size_ == 1) return {mine};
    std::vector<QByteArray> all;
#ifdef FELTMORE_MPI
    int length = static_cast<int>(mine.size());
    std::vector<int> lengths(static_cast<size_t>(size_));
    MPI_Gather(&length, 1, MPI_INT, lengths.data(), 1, MPI_INT, 0, MPI_COMM_WORLD);
    std::vector<int> offsets(static_cast<size_t>(size_), 0);
    QByteArray joined;
    if (leader()) {
        for (int r = 1; r < size_; ++r)
            offsets[static_cast<size_t>(r)] =
                offsets[static_cast<size_t>(r - 1)] + lengths[static_cast<size_t>(r - 1)];
        joined.resize(offsets.back() + lengths.back());
    }
    MPI_Gatherv(mine.constData(), length, MPI_BYTE, joined.data(), lengths.data(), offsets.data(), MPI_BYTE,
                0, MPI_COMM_WORLD);
    if (leader())
        for (int r = 0; r < size_; ++r)
            all.push_back(joined.mid(offsets[static_cast<size_t>(r)], lengths[static_cast<size_t>(r)]));
#endif
    return all;
}

bool Cluster::broadcast(bool leaders) const {
    int value = leaders ? 1 : 0;
#ifdef FELTMORE_MPI
    if (joined_) MPI_Bcast(&value, 1, MPI_INT, 0, MPI_COMM_WORLD);
#endif
    return value != 0;
}

long long Cluster::broadcast(long long leaders) const {
    long long value = leaders;
#ifdef FELTMORE_MPI
    if (joined_) MPI_Bcast(&value, 1, MPI_LONG_LONG, 0, MPI_COMM_WORLD);
#endif
    return value;
}

StreamShare ShareStreams(const Cluster& cluster, int threads) {
    const std::vector<int> all = cluster.allGather(threads);
    StreamShare share;
    share.first = std::accumulate(all.begin(), all.begin() + cluster.rank(), 0);
    share.total = std::accumulate(all.begin(), all.end(), 0);
    return share;
}

} // namespace cli
