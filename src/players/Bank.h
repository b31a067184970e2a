#pragma once
// What the Bank dialog does to the files: the players list of TBX.DAT, the current player, and the
// profiles and balance histories it creates, resets and deletes; and the texts of its statistics panel.
// Each operation says whether it could be written; a read-only data folder leaves everything as it was.

#include "players/PlayerProfile.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

struct Settings;

namespace players {

inline const QString kGamblersSection = QStringLiteral("Gamblers");
inline const QString kCurrentGamblerSection = QStringLiteral("CurrentGambler");

// <program>/Data/<name>.GAM and <name>.HIS (existing files matched in any case).
QString ProfilePath(const Settings& settings, const QString& name);
QString HistoryPath(const Settings& settings, const QString& name);

struct PlayerList {
    QStringList names;   // file order, each name once
    QStringList refused; // entries that cannot be a player's name (they would name a file elsewhere)
};
// An empty or missing list shows the profiles of the data folder (see RestorePlayerList).
PlayerList ListPlayers(const Settings& settings);

// The players whose profiles are in the data folder: each <name>.GAM whose name can be a player's, in
// name order.
QStringList ProfileNames(const Settings& settings);

// A players list that is missing or empty (TBX.DAT emptied or replaced) would orphan every player: it is
// made again from the profiles in the data folder. Returns the names listed; none when the list had
// players or there are no profiles.
QStringList RestorePlayerList(Settings& settings);

// Whether a player of that name is known: in the list (any case) or with a profile file.
bool PlayerExists(const Settings& settings, const QString& name);

// Makes the player current: the profile is bound and TBX.DAT names the player.
bool SelectPlayer(Settings& settings, const QString& name);

// Lists a new player, makes it current and writes its first profile.
bool CreatePlayer(Settings& settings, const QString& name, int32_t balance, int32_t stake);

// A profile of the data folder the list lost: the player is listed again and made current, the profile
// as it is.
bool ListExistingPlayer(Settings& settings, const QString& name);

// Whether a profile of that name is in the data folder while the players list does not hold the player.
bool UnlistedProfile(const Settings& settings, const QString& name);

// Takes the player off the list and deletes the profile, history and mistake record; no player is current
// afterwards.
bool DeletePlayer(Settings& settings, const QString& name);

// The profile starts afresh (balance 1000, stake 100, statistics 0); the history and the mistake record
// are emptied.
bool ResetPlayer(Settings& settings, const QString& name);

// The stake (and the balance, for a player who broke the bank) of the current player.
bool ChangeStake(Settings& settings, int32_t stake, int32_t balance);

// What the Stakes... dialog starts from: "CurrentBalance" (default 1000) and "CurrentStake" (default 100).
struct StakeStart {
    QString name;
    int32_t balance = 1000;
    int32_t stake = 100;
};
StakeStart ReadStakeStart(const CIniManager& profile);

inline constexpr int32_t kResetBalance = 1000;
inline constexpr int32_t kResetStake = 100;

// ---- The statistics panel
struct StatsTexts {
    QString Name, Hands, Wins, Losses, Pushes, BlackJacks, Surrenders;
    QString CurrentBalance, CurrentStake, BalanceHigh, BalanceLow;
    QString S7_Wins, S7_Losses, OU_Wins, OU_Losses;     // "$" + amount
    QString S7_WinsP, S7_LossesP, OU_WinsP, OU_LossesP; // rate "0%"
};

// Currency in the user's locale with cents ("$1,005.00"); a locale without a currency symbol uses "$".
QString FormatCurrency(double amount, const QLocale& locale = QLocale::system());

// The panel for a profile; fallbackName is shown when the profile holds no name (a missing file).
StatsTexts GetPlayerStats(const CIniManager& profile, const QString& fallbackName = QString(),
                          const QLocale& locale = QLocale::system());
// The blank panel.
StatsTexts ClearStats();

} // namespace players
