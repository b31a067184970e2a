// The simulator's speed: flat bets, the six-deck basic strategy, six decks dealt to 75 %, on one thread
// and on two; then a counting player (Hi-Lo, a bet ramp, the shipped index plays and insurance) on one
// thread; then the index runs of the 22 shipped plays. Prints rounds per second for each.

#include "sim/IndexSim.h"
#include "sim/Simulation.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kData = QStringLiteral(FELTMORE_SOURCE_ASSETS "/Data/");

void Report(const char* what, const sim::SimResults& r) {
    std::printf("sim_bench: %s: %lld rounds in %.2f s: %.0f rounds per second, %.0f per processor-second of "
                "one core\n",
                what, r.rounds, r.seconds, r.roundsPerSecond, r.roundsPerCpuSecond);
    std::printf("sim_bench: EV %+.4f%% +- %.4f%% per round\n", 100 * r.evPerRound, 100 * r.se);
}

} // namespace

int main(int argc, char** argv) {
    const long long rounds = argc > 1 ? std::atoll(argv[1]) : 20'000'000;

    sim::SimConfig config;
    config.rules.decks = 6;
    config.rules.shufflePoint = sim::ShufflePointOf(QStringLiteral("1/4 Cards Remaining"), 6);
    config.rules.surrender = true;
    config.rules.doubleAfterSplit = true;
    config.rules.resplitAces = true;
    ReadStrategyFile(kData + QStringLiteral("Multi Deck.BST"), config.strategy);
    config.rounds = rounds;

    for (int threads : {1, 2}) {
        config.threads = threads;
        Report(threads == 1 ? "flat bets, 1 thread" : "flat bets, 2 threads", sim::RunSimulation(config));
    }

    CountingSystemValues hiLo;
    ReadCountingSystemFile(kData + QStringLiteral("Hi-Lo.CSY"), hiLo);
    config.counting = hiLo;
    config.byTrueCount = true;
    sim::ParseRamp(QStringLiteral("1:1,2:2,3:4,4:8"), config.ramp);
    sim::ReadIndexFile(kData + QStringLiteral("Hi-Lo 6D S17.IDX"), config.indices);
    config.insuranceAt = config.indices.insuranceAt;
    config.threads = 1;
    Report("Hi-Lo, ramp, 21 indices and insurance, 1 thread", sim::RunSimulation(config));

    sim::IndexConfig indices;
    indices.rules = config.rules;
    indices.strategy = config.strategy;
    indices.counting = hiLo;
    const sim::CompiledStrategy strategy(config.strategy, true);
    indices.questions = sim::QuestionsOf(config.indices, config.rules, strategy);
    sim::IndexRunner runner(indices);
    std::atomic<long long> done{0};
    const long long situations = rounds / 40;
    runner.play(situations, nullptr, done);
    const sim::IndexStreamTotals t = runner.totals().front();
    std::printf(
        "sim_bench: indices of the %zu shipped plays, 1 thread: %lld situations in %.2f processor-s: %.0f "
        "per processor-second\n",
        indices.questions.size(), t.situations, t.cpuSeconds, t.situations / t.cpuSeconds);
    return 0;
}
