#pragma once
// A player's profile (<program>/Data/<name>.GAM, section "Gambler"): bank balance, playing stake and the
// statistics of every game played. Table play keeps the profile of the player at the table in memory and
// writes it at the end of every round, on a player switch and on closing (PlayerRecord). Every write is
// one atomic rewrite of the file.
//
// A profile edited by hand may hold values that are not numbers. The statistics treat such a value as 0
// and the next update writes a clean number over it; the money read for a new game reports what it could
// not read so the table can tell the player instead of guessing an amount.

#include "files/CIniManager.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace players {

inline const QString kSection = QStringLiteral("Gambler");

// Result codes of UpdatePlayerStats.
enum StatsCode : int {
    StatsBalances = 0,
    StatsWin = 1,
    StatsLoss = 2,
    StatsPush = 3,
    StatsBlackJack = 4,
    StatsMoneyMoved = 5,
    StatsSurrender = 6,
    StatsOverUnderWon = 7,
    StatsOverUnderLost = 8,
    StatsSuperSevensWon = 9,
    StatsSuperSevensLost = 10,
};

// What an update needs from the table.
struct StatsInput {
    int code = StatsBalances;
    bool countHand = false; // one more hand played
    int32_t BankBalance = 0;
    int32_t CurrentStake = 0;
    int32_t SideBetPayout = 0; // the side-bet amount won or lost (codes 7 to 10)
    bool WinLoseSounds = false;
    bool Debug = false;
};

// What the table has to do after an update.
struct StatsOutcome {
    QString sound;     // "win.wav" / "Lose.wav" to play, or ""
    QString debugText; // the "Yikes!" warning's text when the stake reads 0 under Debug, or ""
    bool written = false;
};

// The statistics kept in a profile, as read (unreadable values read 0).
struct PlayerStatsValues {
    int32_t Hands = 0, Wins = 0, Losses = 0, Pushes = 0, BlackJacks = 0, Surrenders = 0;
    int32_t CurrentBalance = 0, CurrentStake = 0, BalanceHigh = 0, BalanceLow = 0;
    int32_t S7Wins = 0, S7Losses = 0, OUWins = 0, OULosses = 0;
    int32_t S7_WinAmount = 0, S7_LossAmount = 0, OU_WinAmount = 0, OU_LossAmount = 0;
};

PlayerStatsValues ReadPlayerStats(const CIniManager& file);
PlayerStatsValues ReadPlayerStats(const IniDocument& file);

// Applies one result to the profile and writes it. Without a profile (nullptr) only the win/lose sound
// is asked for.
StatsOutcome UpdatePlayerStats(CIniManager* file, const StatsInput& input);
// Applies one result to statistics held in memory (see PlayerRecord); written means applied.
StatsOutcome ApplyPlayerStats(PlayerStatsValues& stats, const StatsInput& input);
// The eighteen statistics keys into a profile's document, in the order the files have always had.
void WritePlayerStats(IniDocument& file, const PlayerStatsValues& stats);

// The money a new game starts from.
struct ProfileMoney {
    QString Name;                  // "None" when missing
    int32_t CurrentStake = 100;    // default 100
    int32_t CurrentBalance = 1000; // default 1000
    QStringList unreadable;        // keys whose value is not a whole amount
};
ProfileMoney ReadProfileMoney(const CIniManager& file);

// The bank figure tested before offering a fresh stake: "CurrentBalance", 0 when missing or unreadable.
int32_t ReadBankFigure(const CIniManager& file);

// A profile that is not settings text at all (binary bytes, another program's file) would get its section
// appended after those bytes at the next save and stay unreadable for good. It is kept aside as
// <file>.bad (.bad2, ... when taken) and a profile holding only the player's name (the file's) takes its
// place, which reads as the usual starting balance and stake. Returns the name the old file was kept under,
// "" when the profile was readable, missing, or could not be moved.
QString SetAsideUnreadableProfile(const QString& path);

// A hand given up when the program closes mid-round: "Hands" lowered by the number of hands on the table.
void LowerHandsPlayed(CIniManager& file, int hands);

} // namespace players
