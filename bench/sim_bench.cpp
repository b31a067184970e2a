// The simulator's speed: flat bets, the six-deck basic strategy, six decks dealt to 75 %, on one thread
// and on two. Prints rounds per second for each.

#include "sim/Simulation.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const long long rounds = argc > 1 ? std::atoll(argv[1]) : 20'000'000;

    sim::SimConfig config;
    config.rules.decks = 6;
    config.rules.shufflePoint = sim::ShufflePointOf(QStringLiteral("1/4 Cards Remaining"), 6);
    config.rules.surrender = true;
    config.rules.doubleAfterSplit = true;
    config.rules.resplitAces = true;
    ReadStrategyFile(QStringLiteral(FELTMORE_SOURCE_ASSETS "/Data/Multi Deck.BST"), config.strategy);
    config.rounds = rounds;

    for (int threads : {1, 2}) {
        config.threads = threads;
        const sim::SimResults r = sim::RunSimulation(config);
        std::printf("sim_bench: %d thread%s: %lld rounds in %.2f s: %.0f rounds per second, %.0f per "
                    "processor-second of one core\n",
                    threads, threads == 1 ? "" : "s", r.rounds, r.seconds, r.roundsPerSecond,
                    r.roundsPerCpuSecond);
        std::printf("sim_bench: EV %+.4f%% +- %.4f%% per round\n", 100 * r.evPerRound, 100 * r.se);
    }
    return 0;
}
