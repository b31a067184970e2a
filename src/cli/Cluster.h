#pragma once
// The processes of a run spread over many machines (mpirun -np N feltmore-sim ...): which one this is,
// how many there are, and the few exchanges a run needs. Built without MPI there is one process and every
// exchange is a copy.

#include <QByteArray>
#include <vector>

namespace cli {

class Cluster {
public:
    // Joins the run's processes (MPI_Init) if the program was built for them; leaves at destruction.
    Cluster(int& argc, char**& argv);
    ~Cluster();
    Cluster(const Cluster&) = delete;
    Cluster& operator=(const Cluster&) = delete;

    static Cluster& instance();

    int rank() const { return rank_; }
    int size() const { return size_; }
    bool leader() const { return rank_ == 0; }

    // Every process's number, in rank order, on every process.
    std::vector<int> allGather(int mine) const;
    // Every process's bytes, in rank order, on the leader (empty elsewhere).
    std::vector<QByteArray> gather(const QByteArray& mine) const;
    // The leader's value, on every process.
    bool broadcast(bool leaders) const;
    long long broadcast(long long leaders) const;

private:
    int rank_ = 0;
    int size_ = 1;
    bool joined_ = false;
};

// The streams this process plays of a run on `threads` threads here: the first, and how many in all.
struct StreamShare {
    int first = 0;
    int total = 0;
};
StreamShare ShareStreams(const Cluster& cluster, int threads);

} // namespace cli
