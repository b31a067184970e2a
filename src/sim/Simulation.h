#pragma once
// A simulation run: many rounds of one rule set, strategy and counting plan on several threads, each with
// its own engine and its own random stream, and the figures a player plans with.

#include "sim/Betting.h"
#include "sim/SimRules.h"
#include "training/counting/CountingSystem.h"
#include "training/strategy/StrategyTables.h"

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
};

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
    std::vector<double> finalBankrolls; // of the completed trips (0 for a ruined one)
};

// Checks the configuration; "" when it can run, else what is wrong.
QString CheckConfig(const SimConfig& config);

// Runs the simulation on config.threads threads and returns the figures. progress, when set, is called
// on the calling thread about ten times a second with the rounds done; cancel stops the run early (the
// figures are those of the rounds played).
SimResults RunSimulation(const SimConfig& config, const std::function<void(long long done)>& progress = {},
                         const std::atomic<bool>* cancel = nullptr);

// The usual approximation exp(-2 ev b / var) of the risk of ruin of bankroll b with an edge ev and a
// variance var per round (all in units); 1 without a positive edge.
double RiskOfRuinFormula(double ev, double variance, double bankroll);

} // namespace sim
