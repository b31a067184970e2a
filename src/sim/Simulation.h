#pragma once
// A simulation run: many rounds of one rule set, strategy and counting plan on several threads, each with
// its own engine and its own random stream, and the figures a player plans with.

#include "sim/Betting.h"
#include "sim/CountTable.h"
#include "sim/SimRules.h"
#include "training/counting/CountingSystem.h"
#include "training/strategy/StrategyTables.h"

#include <QByteArray>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace sim {

struct SimConfig {
    SimRules rules;
    StrategyTables strategy;
    // Counting: tags and start count; without a system the count stays 0 and so bets stay 1 unit.
    std::optional<CountingSystemValues> counting;
    // Bets, indices and insurance go by the true count (balanced systems) or the running count.
    bool byTrueCount = true;
    BetRamp ramp;
    IndexPlays indices;
    std::optional<int> insuranceAt; // the count at which insurance is taken; nullopt: never

    long long rounds = 1'000'000;
    int threads = 1;
    uint64_t seed = 1;
    double roundsPerHour = 100;

    // Bankroll trips: each thread plays its rounds as trips of tripRounds rounds from this bankroll (in
    // units); a trip is ruined when the bankroll cannot cover the next bet. 0: no trips.
    double bankroll = 0;
    long long tripRounds = 100'000;
    // Bankroll paths kept for a chart: this many trips, each as samplePoints values.
    int samplePaths = 0;
    int samplePoints = 200;

    // The random streams of the run: stream s is the seed's generator jumped s times and plays its share
    // of the rounds. A run on one machine plays streams 0 .. threads-1; a process of a run spread over
    // many machines plays `threads` streams from firstStream of `streams` in all (0: threads).
    int firstStream = 0;
    int streams = 0;
    int streamCount() const { return streams > 0 ? streams : threads; }
    // The rounds stream s plays: an even share, the first streams one more each for the remainder.
    long long streamRounds(int s) const {
        const int n = streamCount();
        return rounds / n + (s < rounds % n ? 1 : 0);
    }
};

// What one stream played, as it is added into the figures. Whole-number sums add up exactly; the rest
// are added stream by stream in stream order, so the figures do not depend on which thread or process
// played a stream.
struct StreamTotals {
    long long rounds = 0;
    double cpuSeconds = 0;
    double sum = 0;        // units
    double sumSquares = 0; // units squared
    double initialBets = 0;
    long long trips = 0;
    long long ruined = 0;
    std::vector<std::vector<double>> paths;
    std::vector<double> finals; // a sample when there were many trips
    long long finalsSeen = 0;   // trips whose final bankroll the sample was drawn from
    CountTable byCount;         // per unit bet, by the count the bet was made at (with a count only)
};

inline constexpr size_t kFinalBankrollSample = 20'000;

struct SimResults {
    long long rounds = 0;
    double seconds = 0;
    bool cancelled = false;

    double totalUnits = 0;       // the sum of the rounds' results, in units
    double totalInitialBets = 0; // the sum of the rounds' initial bets, in units
    double evPerRound = 0;       // units
    double sdPerRound = 0;       // units
    double se = 0;               // standard error of evPerRound
    double evPerInitialUnit = 0; // result per unit of initial bet (the edge on the money bet)
    double sePerInitialUnit = 0;
    double averageBet = 0;
    double evPerHour = 0;
    double sdPerHour = 0;
    double n0 = 0; // rounds for the result to reach one standard deviation; 0 without an edge
    double roundsPerSecond = 0;
    // Processor time of the threads together, and rounds per second of it: the speed of one core
    // whatever else the machine is doing.
    double cpuSeconds = 0;
    double roundsPerCpuSecond = 0;

    // Bankroll trips (bankroll > 0).
    long long trips = 0;
    long long ruinedTrips = 0;
    double simulatedRuin = 0; // ruined / trips
    double formulaRuin = 0;   // exp(-2 ev bankroll / variance), 1 without an edge
    std::vector<std::vector<double>> paths;
    // The bankrolls at the end of completed trips (0 for a ruined one): all of them, or a uniform sample
    // of kFinalBankrollSample when there were more, so a run of a trillion one-round trips stays small.
    std::vector<double> finalBankrolls;

    // By the count the bet was made at (a run with a counting system): rounds, and results per unit bet.
    CountTable byCount;
};

// Checks the configuration; "" when it can run, else what is wrong.
QString CheckConfig(const SimConfig& config);

// Runs the simulation on config.threads threads and returns the figures. progress, when set, is called
// on the calling thread about ten times a second with the rounds done; cancel stops the run early (the
// figures are those of the rounds played).
SimResults RunSimulation(const SimConfig& config, const std::function<void(long long done)>& progress = {},
                         const std::atomic<bool>* cancel = nullptr);

// The two halves of a run, for runs whose streams are played by several processes: the streams of
// this process (config.firstStream on, one thread each), and the figures of every stream's totals, given
// in stream order, `seconds` the run's time on the clock.
std::vector<StreamTotals> RunStreams(const SimConfig& config,
                                     const std::function<void(long long done)>& progress,
                                     const std::atomic<bool>* cancel);
SimResults CombineStreams(const SimConfig& config, std::vector<StreamTotals>& streams, double seconds);
// Whether a run was stopped before its rounds were played: `played` of config.rounds.
inline bool StoppedEarly(const SimConfig& config, long long played) {
    return played < config.rounds;
}

// Stream totals as bytes and back, to send them between processes.
QByteArray SaveStreams(const std::vector<StreamTotals>& streams);
std::vector<StreamTotals> LoadStreams(const QByteArray& bytes);

// The usual approximation exp(-2 ev b / var) of the risk of ruin of bankroll b with an edge ev and a
// variance var per round (all in units); 1 without a positive edge.
double RiskOfRuinFormula(double ev, double variance, double bankroll);

} // namespace sim
