/*
 * Plays the rounds on threads and reduces them to figures. RunStreams compiles the strategy once
 * and starts one thread per stream. Each thread runs the PlayStream variant chosen for count and
 * trips, writes only its own StreamTotals, and shares only the atomic rounds-done counter and the
 * cancel flag. CombineStreams adds the totals in stream order and derives EV, SD, standard error,
 * N0 and risk of ruin. SaveStreams and LoadStreams carry totals between processes in one fixed
 * field order.
 */
#include "sim/Simulation.h"

#include "sim/CompiledStrategy.h"
#include "sim/Engine.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <time.h>

namespace sim {

namespace {

// Processor time of the calling thread only, so each stream measures its own work.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

constexpr long long kChunk = 4096; // rounds between looks at the cancel flag

// Keeps a uniform sample of at most `capacity` values from a stream of unknown length (reservoir
// sampling), drawing from a generator of its own so the cards dealt do not depend on it.
class Reservoir {
public:
    Reservoir(size_t capacity, uint64_t seed, std::vector<double>& into, long long& seen)
        : capacity_(capacity), random_(seed), into_(into), seen_(seen) {}
    // The first `capacity` values are kept. After that, the n-th value replaces a slot when j,
    // drawn from [0, n), is below capacity. Example: capacity 2, third value, kept for j = 0 or 1,
    // so 2 times in 3. seen_ still counts when capacity is 0.
    void add(double v) {
        ++seen_;
        if (into_.size() < capacity_) {
            into_.push_back(v);
        } else if (capacity_ > 0) {
            const uint64_t j = random_.next() % static_cast<uint64_t>(seen_);
            if (j < capacity_) into_[static_cast<size_t>(j)] = v;
        }
    }

private:
    size_t capacity_;
    Xoshiro256 random_;
    std::vector<double>& into_;
    long long& seen_;
};

// Plays one stream's rounds. The counting table costs a few additions a round and is kept only with a
// count, the bankroll trips only with a bankroll: the template keeps both out of the loop otherwise.
template <bool kCounting, bool kTrips>
void PlayStream(const SimConfig& config, const CompiledStrategy& strategy, int stream,
                std::atomic<long long>& done, const std::atomic<bool>* cancel, StreamTotals& out) {
    const double cpuStart = ThreadCpuSeconds();
    const long long rounds = config.streamRounds(stream);
    // Stream s always starts from the seed's generator jumped s times, so its cards are the same
    // whichever thread or process plays it. The next two draws seed the engine and the reservoir.
    Xoshiro256 seeder(config.seed);
    for (int i = 0; i < stream; ++i)
        seeder.jump();
    Engine engine(config.rules, seeder.next());
    // Each stream keeps the ceiling of its share, so together the streams keep at least
    // kFinalBankrollSample; with 3 streams, 6667 each.
    const size_t finalsKept = (kFinalBankrollSample + static_cast<size_t>(config.streamCount()) - 1) /
                              static_cast<size_t>(config.streamCount());
    Reservoir finals(finalsKept, seeder.next(), out.finals, out.finalsSeen);
    if (kCounting) engine.setCount(config.counting->CountValues, config.counting->StartCount);
    const IndexPlays* indices = kCounting && !config.indices.empty() ? &config.indices : nullptr;
    CountingPlayer player(strategy, indices, kCounting ? config.insuranceAt : std::nullopt,
                          config.byTrueCount);
    const bool ramp = kCounting && !config.ramp.steps.empty();

    double bankroll = config.bankroll;
    long long tripRound = 0;
    // Only stream 0 records bankroll paths.
    const int wantPaths = stream == 0 ? config.samplePaths : 0;
    // Example: 100000-round trips at 200 points give one value every 500 rounds; the interval is
    // at least 1 for short trips.
    const long long sampleEvery =
        std::max<long long>(1, config.tripRounds / std::max(1, config.samplePoints));
    std::vector<double>* path = nullptr;
    if (kTrips && wantPaths > 0) {
        out.paths.emplace_back();
        path = &out.paths.back();
        path->push_back(bankroll);
    }

    // Records the trip's final bankroll, with a negative one taken as 0, and restarts from the
    // configured bankroll. A new path opens only while fewer than wantPaths exist; a null path
    // stops recording.
    const auto endTrip = [&] {
        finals.add(std::max(bankroll, 0.0));
        bankroll = config.bankroll;
        tripRound = 0;
        path = nullptr;
        if (static_cast<int>(out.paths.size()) < wantPaths) {
            out.paths.emplace_back();
            path = &out.paths.back();
            path->push_back(bankroll);
        }
    };
    double sum = 0;
    double sumSquares = 0;
    double initial = 0;
    long long played = 0;
    while (played < rounds) {
        // The cancel flag is read once per chunk, so a cancel takes effect within at most 4096
        // more rounds.
        if (cancel && cancel->load(std::memory_order_relaxed)) break;
        const long long chunk = std::min(kChunk, rounds - played);
        for (long long i = 0; i < chunk; ++i) {
            engine.startRound();
            // The count is read between startRound and playRound, so the bet and the count table
            // both use the count the round starts at.
            const int count = kCounting ? player.count(engine) : 0;
            const int units = ramp ? config.ramp.unitsAt(count) : 1;
            // Ruin is checked before the round is played; the trip ends with 0 on its path, and
            // the round is then played from the fresh bankroll.
            if (kTrips && bankroll < units) {
                // Broke: the bankroll cannot cover the bet the count asks for.
                ++out.trips;
                ++out.ruined;
                if (path) path->push_back(0);
                endTrip();
            }
            const int half = engine.playRound(player);
            if (kCounting) out.byCount.add(count, half);
            // playRound gives half units per unit bet, which byCount stores as is; a half of 3 on
            // a 4-unit bet gives 3 × 0.5 × 4 = 6 units.
            const double result = half * 0.5 * units;
            sum += result;
            sumSquares += result * result;
            // Only the starting bet is counted here, not money added by doubles or splits.
            initial += units;
            if (kTrips) {
                bankroll += result;
                ++tripRound;
                if (path && tripRound % sampleEvery == 0) path->push_back(std::max(bankroll, 0.0));
                if (tripRound >= config.tripRounds) {
                    ++out.trips;
                    endTrip();
                }
            }
        }
        played += chunk;
        done.fetch_add(chunk, std::memory_order_relaxed);
    }
    // A path cut short by the end of the run is not a trip.
    if (path && tripRound < config.tripRounds) out.paths.pop_back();
    out.rounds = played;
    out.cpuSeconds = ThreadCpuSeconds() - cpuStart;
    out.sum = sum;
    out.sumSquares = sumSquares;
    out.initialBets = initial;
}

void RunStream(const SimConfig& config, const CompiledStrategy& strategy, int stream,
               std::atomic<long long>& done, const std::atomic<bool>* cancel, StreamTotals& out) {
    const bool counting = config.counting.has_value();
    // Trips need both a bankroll and a positive trip length.
    const bool trips = config.bankroll > 0 && config.tripRounds > 0;
    if (counting && trips)
        PlayStream<true, true>(config, strategy, stream, done, cancel, out);
    else if (counting)
        PlayStream<true, false>(config, strategy, stream, done, cancel, out);
    else if (trips)
        PlayStream<false, true>(config, strategy, stream, done, cancel, out);
    else
        PlayStream<false, false>(config, strategy, stream, done, cancel, out);
}

} // namespace

double RiskOfRuinFormula(double ev, double variance, double bankroll) {
    // Example: ev 0.02 units, variance 1 and a bankroll of 100 units give exp(−4) ≈ 0.018.
    if (ev <= 0 || variance <= 0) return 1.0;
    return std::exp(-2.0 * ev * bankroll / variance);
}

// Returns the message of the first failing check. Example: 4 threads from stream 2 need streams 2
// to 5, but a run of 5 streams ends at 4, so it is refused.
QString CheckConfig(const SimConfig& config) {
    if (config.rounds < 1) return QStringLiteral("the number of rounds must be at least 1");
    if (config.threads < 1 || config.threads > 256) return QStringLiteral("threads must be 1 to 256");
    if (config.firstStream < 0 || config.firstStream + config.threads > config.streamCount())
        return QStringLiteral("the streams of this process lie outside the run");
    if (config.bankroll < 0) return QStringLiteral("the bankroll cannot be negative");
    if (config.bankroll > 0 && config.tripRounds < 1)
        return QStringLiteral("a trip must be at least 1 round");
    if (config.roundsPerHour <= 0) return QStringLiteral("rounds per hour must be more than 0");
    return {};
}

std::vector<StreamTotals> RunStreams(const SimConfig& config, const std::function<void(long long)>& progress,
                                     const std::atomic<bool>* cancel) {
    // Compiled once and shared read-only by every thread through std::cref.
    const CompiledStrategy strategy(config.strategy, !config.rules.splitByRank);
    const int threads = std::max(1, config.threads);
    // Sized before the threads start, so each thread's reference to its own element stays valid.
    std::vector<StreamTotals> totals(static_cast<size_t>(threads));
    long long mine = 0;
    for (int t = 0; t < threads; ++t)
        mine += config.streamRounds(config.firstStream + t);
    std::atomic<long long> done{0};
    {
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back(RunStream, std::cref(config), std::cref(strategy), config.firstStream + t,
                                 std::ref(done), cancel, std::ref(totals[static_cast<size_t>(t)]));
        if (progress) {
            // The calling thread polls every 100 ms until this process's rounds are done or cancel
            // is set, then joins the workers.
            while (done.load() < mine && !(cancel && cancel->load())) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                progress(done.load());
            }
        }
        for (std::thread& w : workers)
            w.join();
    }
    if (progress) progress(done.load());
    return totals;
}

// Takes the totals by non-const reference because each stream's paths are moved into the results.
SimResults CombineStreams(const SimConfig& config, std::vector<StreamTotals>& totals, double seconds) {
    SimResults r;
    r.seconds = seconds;
    double sum = 0;
    double squares = 0;
    for (StreamTotals& t : totals) {
        r.rounds += t.rounds;
        r.cpuSeconds += t.cpuSeconds;
        sum += t.sum;
        squares += t.sumSquares;
        r.totalInitialBets += t.initialBets;
        r.trips += t.trips;
        r.ruinedTrips += t.ruined;
        for (auto& p : t.paths)
            r.paths.push_back(std::move(p));
        r.finalBankrolls.insert(r.finalBankrolls.end(), t.finals.begin(), t.finals.end());
        r.byCount.merge(t.byCount);
    }
    r.cancelled = StoppedEarly(config, r.rounds);
    if (r.rounds == 0) return r;
    const double n = static_cast<double>(r.rounds);
    r.totalUnits = sum;
    r.evPerRound = sum / n;
    // Mean of squares minus squared mean, clamped at 0 because rounding can leave it slightly
    // negative.
    const double variance = std::max(0.0, squares / n - r.evPerRound * r.evPerRound);
    r.sdPerRound = std::sqrt(variance);
    r.se = r.sdPerRound / std::sqrt(n);
    r.averageBet = r.totalInitialBets / n;
    // Example: 0.05 units a round at an average bet of 2.5 units is 0.02 per unit bet.
    r.evPerInitialUnit = r.averageBet > 0 ? r.evPerRound / r.averageBet : 0;
    r.sePerInitialUnit = r.averageBet > 0 ? r.se / r.averageBet : 0;
    r.evPerHour = r.evPerRound * config.roundsPerHour;
    r.sdPerHour = r.sdPerRound * std::sqrt(config.roundsPerHour);
    // Example: SD 1.2 and EV 0.012 give 1.44 / 0.000144 = 10000 rounds.
    r.n0 = r.evPerRound != 0 ? variance / (r.evPerRound * r.evPerRound) : 0;
    r.roundsPerSecond = r.seconds > 0 ? n / r.seconds : 0;
    r.roundsPerCpuSecond = r.cpuSeconds > 0 ? n / r.cpuSeconds : 0;
    if (config.bankroll > 0) {
        r.simulatedRuin = r.trips > 0 ? static_cast<double>(r.ruinedTrips) / static_cast<double>(r.trips) : 0;
        r.formulaRuin = RiskOfRuinFormula(r.evPerRound, variance, config.bankroll);
    }
    return r;
}

SimResults RunSimulation(const SimConfig& config, const std::function<void(long long)>& progress,
                         const std::atomic<bool>* cancel) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<StreamTotals> totals = RunStreams(config, progress, cancel);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return CombineStreams(config, totals, seconds);
}

// Each stream is written as its fixed fields, a path count and each path, the finals, and then
// three 64-bit numbers per count bin. LoadStreams reads exactly this order.
QByteArray SaveStreams(const std::vector<StreamTotals>& streams) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << static_cast<quint32>(streams.size());
    for (const StreamTotals& t : streams) {
        out << qint64(t.rounds) << t.cpuSeconds << t.sum << t.sumSquares << t.initialBets << qint64(t.trips)
            << qint64(t.ruined) << qint64(t.finalsSeen);
        out << static_cast<quint32>(t.paths.size());
        for (const auto& p : t.paths)
            out << QList<double>(p.begin(), p.end());
        out << QList<double>(t.finals.begin(), t.finals.end());
        // Both sides write and read as many bins as a CountTable has, so sender and receiver must
        // share its bin layout.
        for (const CountBin& b : t.byCount.bins())
            out << qint64(b.rounds) << qint64(b.sum) << qint64(b.sumSquares);
    }
    return bytes;
}

std::vector<StreamTotals> LoadStreams(const QByteArray& bytes) {
    QDataStream in(bytes);
    quint32 count = 0;
    in >> count;
    std::vector<StreamTotals> streams;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        StreamTotals t;
        qint64 rounds = 0, trips = 0, ruined = 0, seen = 0;
        in >> rounds >> t.cpuSeconds >> t.sum >> t.sumSquares >> t.initialBets >> trips >> ruined >> seen;
        t.rounds = rounds, t.trips = trips, t.ruined = ruined, t.finalsSeen = seen;
        quint32 paths = 0;
        in >> paths;
        for (quint32 p = 0; p < paths && in.status() == QDataStream::Ok; ++p) {
            QList<double> values;
            in >> values;
            t.paths.emplace_back(values.begin(), values.end());
        }
        QList<double> finals;
        in >> finals;
        t.finals.assign(finals.begin(), finals.end());
        for (CountBin& b : t.byCount.bins()) {
            qint64 n = 0, s = 0, q = 0;
            in >> n >> s >> q;
            b = {n, s, q};
        }
        streams.push_back(std::move(t));
    }
    return streams;
}

} // namespace sim
