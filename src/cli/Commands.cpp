#include "cli/Commands.h"

#include "cli/CliOptions.h"

namespace cli {

namespace {

const Command kCommands[] = {
    {"exact", "exact expected value of the rules under their basic strategy",
     "feltmore-sim exact [options]\n"
     "Prints the exact expected value per initial bet of the basic strategy computed for the rules, the\n"
     "value of playing every hand at its best, and the House Rules dialog's formula figure.\n",
     RunExact},
    {"strategy", "basic strategy for the rules, as a strategy file",
     "feltmore-sim strategy [--out FILE.BST] [options]\n"
     "Computes the basic strategy for the rules, prints it, and writes it to FILE.BST when given.\n",
     RunStrategy},
    {"run", "simulate the rules with a strategy, a count, a bet ramp and index plays", kRunUsage,
     RunSimulate},
    {"odds", "the value of every move of one decision for the cards left", kOddsUsage, RunOdds},
    {"indices", "index numbers of plays for a count and the rules, as an index file", kIndicesUsage,
     RunIndices},
};

} // namespace

std::span<const Command> Commands() {
    return kCommands;
}

} // namespace cli
