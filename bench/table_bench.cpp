// Headless table play: a million rounds on a six-deck shoe with a fixed strategy (hit below 17, else
// stand), instant pauses and the silent view. Prints rounds per second and the peak memory.

#include "common/Random.h"
#include "settings/Settings.h"
#include "table/Table.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    const long rounds = argc > 1 ? std::atol(argv[1]) : 1000000;

    Settings s;
    s.NumDecks = 6;
    s.TableMin = 5;
    s.TableMax = 100000;
    s.BetIncrement = 5;
    s.ShufflePointText = QStringLiteral("1/4 Cards Remaining");
    s.SplitBase = 1;
    s.NumSplits = 3;
    s.DoubleDown = 1;
    s.DealerPeeks = 1;
    s.Surrender = 2;
    s.Sidebet = 1;
    s.DoubleDownAfterSplit = 1;
    s.DoubleDownSoft = 1;
    s.ResplitAces = 1;
    s.Insurance = 1;

    ClockRandom random;
    Table table(s, nullptr, &random);
    table.NewGame();

    long played = 0;
    long games = 1;
    long moves = 0;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    while (played < rounds) {
        if (table.TableBalance < s.TableMin && table.MoneyOnFelt() == 0) {
            table.NewGame();
            ++games;
        }
        table.PlaceBet();
        table.DealToPlayer();
        for (int guard = 0; table.HandInPlay && guard < 32; ++guard) {
            HandPtr hand = table.CurrentPlayerHand();
            if (hand && hand->BestTotal() < 17)
                table.DealToPlayer();
            else
                table.Stand();
            ++moves;
        }
        ++played;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("table_bench: %ld rounds (%ld games, %ld moves) in %.2f s\n", played, games, moves, seconds);
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::printf("table_bench: %.0f rounds per second, %.0f per processor-second\n", played / seconds,
                played / cpuSeconds);
    std::printf("table_bench: peak memory %ld KiB (ru_maxrss)\n", usage.ru_maxrss);
    std::printf("table_bench: balance %d, games won-lost-pushed %d-%d-%d in the last game\n",
                table.TableBalance, table.GameWins, table.GameLosses, table.GamePushes);
    return 0;
}
