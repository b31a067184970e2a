#include "sim/Simulation.h"

#include "sim/CompiledStrategy.h"
#include "sim/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <time.h>

namespace sim {

namespace {

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct ThreadTotals {
    long long rounds = 0;
    double cpuSeconds = 0;
    double sum = 0;
    double sumSquares = 0;
    double initialBets = 0;
    long long trips = 0;
    long long ruined = 0;
    std::vector<std::vector<double>> paths;
    std::vector<double> finals;
};

constexpr long long kChunk = 4096; // rounds between looks at the cancel flag

void RunThread(const SimConfig& config, const CompiledStrategy& strategy, int index, long long rounds,
               std::atomic<long long>& done, const std::atomic<bool>* cancel, ThreadTotals& out) {
    const double cpuStart = ThreadCpuSeconds();
    Xoshiro256 seeder(config.seed);
    for (int i = 0; i < index; ++i)
        seeder.jump();
    Engine engine(config.rules, seeder.next());
    const bool counting = config.counting.has_value();
    if (counting) engine.setCount(config.counting->CountValues, config.counting->StartCount);
    const IndexPlays* indices = counting && !config.indices.empty() ? &config.indices : nullptr;
    CountingPlayer player(strategy, indices, counting ? config.insuranceAt : std::nullopt,
                          config.byTrueCount);
    const bool ramp = counting && !config.ramp.steps.empty();

    const bool trips = config.bankroll > 0 && config.tripRounds > 0;
    double bankroll = config.bankroll;
    long long tripRound = 0;
    const int wantPaths = index == 0 ? config.samplePaths : 0;
    const long long sampleEvery =
        std::max<long long>(1, config.tripRounds / std::max(1, config.samplePoints));
    std::vector<double>* path = nullptr;
    if (trips && wantPaths > 0) {
        out.paths.emplace_back();
        path = &out.paths.back();
        path->push_back(bankroll);
    }

    const auto endTrip = [&] {
        out.finals.push_back(std::max(bankroll, 0.0));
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
        if (cancel && cancel->load(std::memory_order_relaxed)) break;
        const long long chunk = std::min(kChunk, rounds - played);
        for (long long i = 0; i < chunk; ++i) {
            engine.startRound();
            const int units = ramp ? config.ramp.unitsAt(player.count(engine)) : 1;
            if (trips && bankroll < units) {
                // Broke: the bankroll cannot cover the bet the count asks for.
                ++out.trips;
                ++out.ruined;
                if (path) path->push_back(0);
                endTrip();
            }
            const double result = engine.playRound(player) * 0.5 * units;
            sum += result;
            sumSquares += result * result;
            initial += units;
            if (trips) {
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

} // namespace

double RiskOfRuinFormula(double ev, double variance, double bankroll) {
    if (ev <= 0 || variance <= 0) return 1.0;
    return std::exp(-2.0 * ev * bankroll / variance);
}

QString CheckConfig(const SimConfig& config) {
    if (config.rounds < 1) return QStringLiteral("the number of rounds must be at least 1");
    if (config.threads < 1 || config.threads > 256) return QStringLiteral("threads must be 1 to 256");
    if (config.bankroll < 0) return QStringLiteral("the bankroll cannot be negative");
    if (config.bankroll > 0 && config.tripRounds < 1)
        return QStringLiteral("a trip must be at least 1 round");
    if (config.roundsPerHour <= 0) return QStringLiteral("rounds per hour must be more than 0");
    return {};
}

SimResults RunSimulation(const SimConfig& config, const std::function<void(long long)>& progress,
                         const std::atomic<bool>* cancel) {
    const CompiledStrategy strategy(config.strategy, !config.rules.splitByRank);
    const int threads = std::max(1, config.threads);
    std::vector<ThreadTotals> totals(static_cast<size_t>(threads));
    std::atomic<long long> done{0};
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            const long long share = config.rounds / threads + (t < config.rounds % threads ? 1 : 0);
            workers.emplace_back(RunThread, std::cref(config), std::cref(strategy), t, share, std::ref(done),
                                 cancel, std::ref(totals[static_cast<size_t>(t)]));
        }
        if (progress) {
            while (done.load() < config.rounds && !(cancel && cancel->load())) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                progress(done.load());
            }
        }
        for (std::thread& w : workers)
            w.join();
    }
    SimResults r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double sum = 0;
    double squares = 0;
    for (ThreadTotals& t : totals) {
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
    }
    r.cancelled = r.rounds < config.rounds;
    if (progress) progress(r.rounds);
    if (r.rounds == 0) return r;
    const double n = static_cast<double>(r.rounds);
    r.totalUnits = sum;
    r.evPerRound = sum / n;
    const double variance = std::max(0.0, squares / n - r.evPerRound * r.evPerRound);
    r.sdPerRound = std::sqrt(variance);
    r.se = r.sdPerRound / std::sqrt(n);
    r.averageBet = r.totalInitialBets / n;
    r.evPerInitialUnit = r.averageBet > 0 ? r.evPerRound / r.averageBet : 0;
    r.sePerInitialUnit = r.averageBet > 0 ? r.se / r.averageBet : 0;
    r.evPerHour = r.evPerRound * config.roundsPerHour;
    r.sdPerHour = r.sdPerRound * std::sqrt(config.roundsPerHour);
    r.n0 = r.evPerRound != 0 ? variance / (r.evPerRound * r.evPerRound) : 0;
    r.roundsPerSecond = r.seconds > 0 ? n / r.seconds : 0;
    r.roundsPerCpuSecond = r.cpuSeconds > 0 ? n / r.cpuSeconds : 0;
    if (config.bankroll > 0) {
        r.simulatedRuin = r.trips > 0 ? static_cast<double>(r.ruinedTrips) / static_cast<double>(r.trips) : 0;
        r.formulaRuin = RiskOfRuinFormula(r.evPerRound, variance, config.bankroll);
    }
    return r;
}

} // namespace sim
