// The odds of one decision at the table: the time to value every move of a hand for the cards left, for
// the deck counts the program deals (processor time of this thread). The odds panel asks this once per
// decision, so it must be well under the time a player takes to look.

#include "analysis/MoveOdds.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

struct Decision {
    const char* name;
    std::vector<int> hand;
    int up;
};

} // namespace

int main() {
    const Decision decisions[] = {
        {"16 v T", {10, 6}, 10}, {"12 v 4", {10, 2}, 4},       {"11 v 6", {5, 6}, 6}, {"A7 v 9", {1, 7}, 9},
        {"88 v T", {8, 8}, 10},  {"AA v 6", {1, 1}, 6},        {"22 v 7", {2, 2}, 7}, {"A2 v A", {1, 2}, 1},
        {"55 v 5", {5, 5}, 5},   {"T,2,2 v 3", {10, 2, 2}, 3},
    };
    std::printf("odds of every move of one decision (six-deck shoe rules, split to four hands), one core:\n");
    for (int decks : {1, 6, 8}) {
        analysis::GameRules rules;
        rules.decks = decks;
        rules.lateSurrender = true;
        double total = 0.0, worst = 0.0;
        const char* worstName = "";
        int count = 0;
        for (int repeat = 0; repeat < 3; ++repeat)
            for (const Decision& d : decisions) {
                analysis::OddsQuestion q;
                q.hand = d.hand;
                q.up = d.up;
                q.insuranceOffered = d.up == 1;
                std::vector<int> out = d.hand;
                out.push_back(d.up);
                q.unseen = *analysis::UnseenCards(decks, out);
                const double start = ThreadSeconds();
                const auto odds = analysis::ComputeOdds(rules, q);
                const double seconds = ThreadSeconds() - start;
                if (!odds) return 1;
                total += seconds;
                ++count;
                if (seconds > worst) worst = seconds, worstName = d.name;
            }
        std::printf("  %d deck%s  mean %6.2f ms per decision   slowest %6.2f ms (%s)\n", decks,
                    decks == 1 ? " " : "s", 1000.0 * total / count, 1000.0 * worst, worstName);
    }
    return 0;
}
