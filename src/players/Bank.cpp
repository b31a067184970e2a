/*
 * Keeps the list of players and their files in step. The list lives in the gamblers section of
 * SettingsIni, and each player has a .GAM profile in the data folder, with a history and a
 * mistakes file beside it. When a player is created, the profile is written before the player is
 * listed. When a player is deleted, the entry leaves the list before the files are removed, so a
 * failure partway never leaves a listed player without a profile. Selecting, creating, listing and
 * resetting a player set the shared Settings::PlayerFile, and the first three also set
 * CurrentGambler. The rest reads a profile into stake values and the texts of the statistics.
 */
#include "players/Bank.h"

#include "common/Vb.h"
#include "players/BalanceHistory.h"
#include "players/MistakeRecord.h"
#include "players/PlayerNames.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>

namespace players {

namespace {

// For "Ann" and "GAM", "\Data\Ann.GAM" goes to FullPath, which resolves it.
QString DataFile(const Settings& settings, const QString& name, const char* extension) {
    return settings.FullPath(QStringLiteral("\\Data\\") + name + QLatin1Char('.') + QLatin1String(extension));
}

// A listed name is only used when it names a file in the data folder and nothing else.
bool UsableName(const QString& name) {
    const QString t = name.trimmed();
    return !t.isEmpty() && CheckNameCharacters(t) && !t.contains(QLatin1Char('\\')) &&
           !t.contains(QLatin1Char('/'));
}

// A file that is already missing counts as removed, so deleting or resetting a player who never
// had a history still succeeds.
bool RemoveIfPresent(const QString& path) {
    return !QFile::exists(path) || QFile::remove(path);
}

// An empty value, or one that CLngText rejects by throwing VbError, gives the fallback; "abc" as
// CurrentBalance reads as 1000 in ReadStakeStart.
int32_t Amount(const CIniManager& file, const QString& key, int32_t fallback) {
    const QString text = file.GetSetting(kSection, key);
    if (text.isEmpty()) return fallback;
    try {
        return vb::CLngText(text);
    } catch (const vb::VbError&) {
        return fallback;
    }
}

// A total of 0 gives 0.0 instead of a division by zero; 3 of 8 hands hands the fraction 0.375 to
// vb::Format.
QString Rate(int64_t count, int64_t total) {
    return vb::Format(total != 0 ? double(count) / double(total) : 0.0, QStringLiteral("00.00%"));
}

QString WholeRate(int64_t count, int64_t total) {
    return vb::Format(total != 0 ? double(count) / double(total) : 0.0, QStringLiteral("0%"));
}

} // namespace

QString ProfilePath(const Settings& settings, const QString& name) {
    return DataFile(settings, name, "GAM");
}

QString HistoryPath(const Settings& settings, const QString& name) {
    return HistoryPathForProfile(ProfilePath(settings, name));
}

PlayerList ListPlayers(const Settings& settings) {
    PlayerList list;
    IniEntries entries;
    settings.SettingsIni.GetSectionEntries(kGamblersSection, entries);
    for (const IniEntry& e : entries) {
        const QString name = e.first.trimmed();
        // A refused entry keeps its key untrimmed, as it stands in the file.
        if (!UsableName(name)) {
            list.refused.append(e.first);
            continue;
        }
        // The reader already keeps the first of a key written twice; names differing in blanks only
        // are the same player too.
        if (list.names.contains(name, Qt::CaseInsensitive)) continue;
        list.names.append(name);
    }
    // The data folder is scanned only when the section has no entries at all; a list whose every
    // entry was refused stays empty.
    if (entries.isEmpty()) list.names = ProfileNames(settings);
    return list;
}

QStringList ProfileNames(const Settings& settings) {
    QStringList names;
    const QDir data(settings.DataFolder());
    for (const QString& file : data.entryList(QDir::Files, QDir::Name)) {
        if (!file.endsWith(QLatin1String(".GAM"), Qt::CaseInsensitive)) continue;
        // Cuts the four characters of ".GAM" in whatever case they were found.
        const QString name = file.left(file.size() - 4);
        // A name with blanks at either end is skipped, and among names that differ only in case
        // the first in the sorted listing is kept.
        if (UsableName(name) && name.trimmed() == name && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

QStringList RestorePlayerList(Settings& settings) {
    IniEntries entries;
    // Restores only an empty list; an existing one, even with refused names, is left alone and
    // nothing is returned.
    if (settings.SettingsIni.GetSectionEntries(kGamblersSection, entries) > 0) return {};
    const QStringList names = ProfileNames(settings);
    if (names.isEmpty()) return {};
    const bool listed = settings.SettingsIni.Update([&](IniDocument& doc) {
        for (const QString& name : names)
            doc.Set(kGamblersSection, name, name);
    });
    // The names are returned only when the Update reported success, so the caller can tell that
    // the list was written.
    return listed ? names : QStringList();
}

bool PlayerExists(const Settings& settings, const QString& name) {
    return ListPlayers(settings).names.contains(name, Qt::CaseInsensitive) ||
           FileOps::FileExists(ProfilePath(settings, name));
}

// The player is in use in memory even when the save fails; the result tells only whether the
// choice reached the settings file.
bool SelectPlayer(Settings& settings, const QString& name) {
    settings.PlayerFile.emplace(ProfilePath(settings, name));
    settings.CurrentGambler = name;
    return settings.SettingsIni.SaveSetting(kCurrentGamblerSection, kCurrentGamblerSection, name);
}

bool CreatePlayer(Settings& settings, const QString& name, int32_t balance, int32_t stake) {
    // The profile first: a player listed without one would show empty statistics.
    CIniManager profile(ProfilePath(settings, name));
    const auto n = [](int32_t v) { return QString::number(v); };
    const bool profileWritten = profile.Update([&](IniDocument& doc) {
        // Starting from an empty document drops whatever a file of that name held before.
        doc = IniDocument();
        doc.Set(kSection, QStringLiteral("Name"), name);
        doc.Set(kSection, QStringLiteral("CurrentBalance"), n(balance));
        doc.Set(kSection, QStringLiteral("BalanceHigh"), n(balance));
        doc.Set(kSection, QStringLiteral("BalanceLow"), n(balance));
        doc.Set(kSection, QStringLiteral("CurrentStake"), n(stake));
    });
    if (!profileWritten) return false;
    const bool listed = settings.SettingsIni.Update([&](IniDocument& doc) {
        doc.Set(kCurrentGamblerSection, kCurrentGamblerSection, name);
        doc.Set(kGamblersSection, name, name);
    });
    if (!listed) {
        // A profile that cannot be listed is removed, so no unlisted profile is left from a failed
        // create.
        QFile::remove(profile.path());
        return false;
    }
    QFile::remove(HistoryPath(settings, name)); // a stray history of an earlier player of that name
    QFile::remove(MistakesPathForProfile(profile.path()));
    settings.PlayerFile.emplace(profile.path());
    settings.CurrentGambler = name;
    return true;
}

bool ListExistingPlayer(Settings& settings, const QString& name) {
    if (!FileOps::FileExists(ProfilePath(settings, name))) return false;
    // Lists a profile that is already on disk without touching its contents.
    const bool listed = settings.SettingsIni.Update([&](IniDocument& doc) {
        doc.Set(kCurrentGamblerSection, kCurrentGamblerSection, name);
        doc.Set(kGamblersSection, name, name);
    });
    if (!listed) return false;
    settings.PlayerFile.emplace(ProfilePath(settings, name));
    settings.CurrentGambler = name;
    return true;
}

bool UnlistedProfile(const Settings& settings, const QString& name) {
    IniEntries entries;
    settings.SettingsIni.GetSectionEntries(kGamblersSection, entries);
    for (const IniEntry& e : entries)
        if (e.first.trimmed().compare(name, Qt::CaseInsensitive) == 0) return false;
    return FileOps::FileExists(ProfilePath(settings, name));
}

bool DeletePlayer(Settings& settings, const QString& name) {
    // Off the list first: if the files then cannot go, the player is gone from the program all the same.
    const bool unlisted = settings.SettingsIni.Update([&](IniDocument& doc) {
        doc.RemoveKey(kGamblersSection, name);
        // The file keeps an empty current gambler, while memory holds "None".
        doc.Set(kCurrentGamblerSection, kCurrentGamblerSection, QString());
    });
    if (!unlisted) return false;
    settings.PlayerFile.reset();
    settings.CurrentGambler = QStringLiteral("None");
    const bool profileGone = RemoveIfPresent(ProfilePath(settings, name));
    const bool historyGone = RemoveIfPresent(HistoryPath(settings, name));
    const bool mistakesGone = RemoveIfPresent(MistakesPathForProfile(ProfilePath(settings, name)));
    // The player is deleted once unlisted; false here means only that a file could not be removed.
    return profileGone && historyGone && mistakesGone;
}

bool ResetPlayer(Settings& settings, const QString& name) {
    CIniManager profile(ProfilePath(settings, name));
    // One rewrite of the whole file: nothing of the old profile survives, and a failed write leaves it whole.
    const auto n = [](int32_t v) { return QString::number(v); };
    const bool written = profile.Update([&](IniDocument& doc) {
        // Every key of the old profile is dropped, and the fresh ones are written in this order.
        doc = IniDocument();
        const IniEntries entries = {
            {QStringLiteral("Name"), name},
            {QStringLiteral("CurrentBalance"), n(kResetBalance)},
            {QStringLiteral("CurrentStake"), n(kResetStake)},
            {QStringLiteral("BalanceHigh"), n(kResetBalance)},
            {QStringLiteral("BalanceLow"), n(kResetBalance)},
            {QStringLiteral("Wins"), n(0)},
            {QStringLiteral("Losses"), n(0)},
            {QStringLiteral("Pushes"), n(0)},
            {QStringLiteral("BlackJacks"), n(0)},
            {QStringLiteral("Surrenders"), n(0)},
            {QStringLiteral("OUWins"), n(0)},
            {QStringLiteral("OULosses"), n(0)},
            {QStringLiteral("S7Wins"), n(0)},
            {QStringLiteral("S7Losses"), n(0)},
            {QStringLiteral("S7_WinAmount"), n(0)},
            {QStringLiteral("S7_LossAmount"), n(0)},
            {QStringLiteral("OU_WinAmount"), n(0)},
            {QStringLiteral("OU_LossAmount"), n(0)},
        };
        for (const IniEntry& e : entries)
            doc.Set(kSection, e.first, e.second);
    });
    if (!written) return false;
    settings.PlayerFile.emplace(profile.path());
    // Computed before the return so that both removals run; inside the && the second would be
    // skipped when the first failed.
    const bool mistakesGone = RemoveIfPresent(MistakesPathForProfile(profile.path()));
    return RemoveIfPresent(HistoryPath(settings, name)) && mistakesGone;
}

bool ChangeStake(Settings& settings, int32_t stake, int32_t balance) {
    // Without a selected player nothing is saved.
    if (!settings.PlayerFile) return false;
    // Stake and balance go in one call, so the profile holds both new values or neither.
    return settings.PlayerFile->SaveSettings(kSection,
                                             {{QStringLiteral("CurrentStake"), QString::number(stake)},
                                              {QStringLiteral("CurrentBalance"), QString::number(balance)}});
}

StakeStart ReadStakeStart(const CIniManager& profile) {
    StakeStart s;
    s.name = profile.GetSetting(kSection, QStringLiteral("Name"));
    // A missing or unreadable amount falls back to a balance of 1000 and a stake of 100.
    s.balance = Amount(profile, QStringLiteral("CurrentBalance"), 1000);
    s.stake = Amount(profile, QStringLiteral("CurrentStake"), 100);
    return s;
}

QString FormatCurrency(double amount, const QLocale& locale) {
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    // A locale that knows no currency (the C locale) would put a bare sign after the number; the table
    // shows dollars then, so the amounts here read the same way.
    if (symbol.isEmpty() || symbol == QStringLiteral("\u00a4"))
        return QLocale(QLocale::English, QLocale::UnitedStates)
            .toCurrencyString(amount, QStringLiteral("$"), 2);
    return locale.toCurrencyString(amount, symbol, 2);
}

StatsTexts GetPlayerStats(const CIniManager& profile, const QString& fallbackName, const QLocale& locale) {
    const PlayerStatsValues v = ReadPlayerStats(profile);
    // Sums in 64 bits: a profile edited by hand may hold counts near the 32-bit limit.
    const int64_t total = int64_t(v.Wins) + v.Losses + v.Pushes;
    const auto counted = [total](int32_t count) {
        // With 5 wins, 3 losses and 2 pushes, total is 10 and Wins becomes "5 (" plus Rate(5, 10)
        // plus ")".
        return QString::number(count) + QStringLiteral(" (") + Rate(count, total) + QLatin1Char(')');
    };
    StatsTexts t;
    t.Name = profile.GetSetting(kSection, QStringLiteral("Name"));
    if (t.Name.isEmpty()) t.Name = fallbackName;
    t.Hands = QString::number(total);
    t.Wins = counted(v.Wins);
    t.Losses = counted(v.Losses);
    t.Pushes = counted(v.Pushes);
    t.BlackJacks = counted(v.BlackJacks);
    t.Surrenders = counted(v.Surrenders);
    t.CurrentBalance = FormatCurrency(v.CurrentBalance, locale);
    t.CurrentStake = FormatCurrency(v.CurrentStake, locale);
    t.BalanceHigh = FormatCurrency(v.BalanceHigh, locale);
    t.BalanceLow = FormatCurrency(v.BalanceLow, locale);
    // Side-bet amounts are prefixed with "$" whatever the locale.
    t.S7_Wins = QStringLiteral("$") + QString::number(v.S7_WinAmount);
    t.S7_Losses = QStringLiteral("$") + QString::number(v.S7_LossAmount);
    t.OU_Wins = QStringLiteral("$") + QString::number(v.OU_WinAmount);
    t.OU_Losses = QStringLiteral("$") + QString::number(v.OU_LossAmount);
    const int64_t s7 = int64_t(v.S7Wins) + v.S7Losses;
    const int64_t ou = int64_t(v.OUWins) + v.OULosses;
    // Each side bet is rated against its own wins plus losses, so a bet never played gives 0 for
    // both.
    t.S7_WinsP = WholeRate(v.S7Wins, s7);
    t.S7_LossesP = WholeRate(v.S7Losses, s7);
    t.OU_WinsP = WholeRate(v.OUWins, ou);
    t.OU_LossesP = WholeRate(v.OULosses, ou);
    return t;
}

StatsTexts ClearStats() {
    // Every statistic becomes "0", while Name stays empty.
    StatsTexts t;
    const QString zero = QStringLiteral("0");
    t.Hands = t.Wins = t.Losses = t.Pushes = t.BlackJacks = t.Surrenders = zero;
    t.CurrentBalance = t.CurrentStake = t.BalanceHigh = t.BalanceLow = zero;
    t.S7_Wins = t.S7_Losses = t.OU_Wins = t.OU_Losses = zero;
    t.S7_WinsP = t.S7_LossesP = t.OU_WinsP = t.OU_LossesP = zero;
    return t;
}

} // namespace players
