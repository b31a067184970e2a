// The saves of the program in a loop, for scripts/kill-during-save: `save_loop save KIND HOME` saves
// without end (KIND settings, profile or strategy) until it is killed; `save_loop check KIND HOME` tells
// whether the file is whole, removes what a cut-off save left behind as the program does at start-up, and
// lists any other file that should not be there.

#include "files/CIniManager.h"
#include "settings/ProgramFolder.h"
#include "training/strategy/StrategyTables.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

const QStringList kCodes = {"S", "H", "D", "P", "R", "Ds", "Dh", "Ps", "Ph", "Rs", "Rh"};

QString Target(const QString& kind, const QString& home) {
    const QDir data(home + QStringLiteral("/Data"));
    if (kind == QLatin1String("settings")) return data.filePath(QStringLiteral("TBX.DAT"));
    if (kind == QLatin1String("profile")) return data.filePath(QStringLiteral("Killer.GAM"));
    return data.filePath(QStringLiteral("Killer.BST"));
}

const char* const kStats[] = {
    "Hands",          "Wins",         "Losses",        "Pushes",       "BlackJacks",    "Surrenders",
    "CurrentBalance", "CurrentStake", "BalanceHigh",   "BalanceLow",   "S7Wins",        "S7Losses",
    "OUWins",         "OULosses",     "OU_LossAmount", "OU_WinAmount", "S7_LossAmount", "S7_WinAmount"};

void Save(const QString& kind, const QString& path, int i) {
    CIniManager file(path);
    if (kind == QLatin1String("settings")) {
        file.SaveSetting(QStringLiteral("Options"), QStringLiteral("WindowState"), i % 3);
    } else if (kind == QLatin1String("profile")) {
        // One round's update: every statistic in one rewrite, Hands = Wins + Losses + Pushes.
        IniEntries entries{{QStringLiteral("Name"), QStringLiteral("Killer")}};
        for (const char* key : kStats)
            entries.append({QString::fromLatin1(key), QString::number(i)});
        entries[1].second = QString::number(3 * i);
        file.SaveSettings(QStringLiteral("Gambler"), entries);
    } else {
        StrategyTables tables;
        tables.FillStand();
        for (int n = 1; n <= 100; ++n)
            tables.StrategyHard[n] = kCodes[(n + i) % kCodes.size()];
        WriteStrategyFile(path, tables);
    }
}

// Why the file is not whole, or "" when it is.
QString Fault(const QString& kind, const QString& path) {
    if (!QFileInfo::exists(path)) return QStringLiteral("missing");
    const IniDocument doc = IniDocument::Load(path);
    if (kind == QLatin1String("settings")) {
        // Everything else of the shipped file must still be there.
        if (doc.Setting(QStringLiteral("Options"), QStringLiteral("NumDecks")).isEmpty())
            return "lost NumDecks";
        if (doc.Setting(QStringLiteral("CurrentGambler"), QStringLiteral("CurrentGambler")).isEmpty())
            return QStringLiteral("lost CurrentGambler");
        const QString w = doc.Setting(QStringLiteral("Options"), QStringLiteral("WindowState"));
        if (!w.isEmpty() && w != "0" && w != "1" && w != "2") return "WindowState=" + w;
        return QString();
    }
    if (kind == QLatin1String("profile")) {
        if (doc.Setting(QStringLiteral("Gambler"), QStringLiteral("Name")) != QLatin1String("Killer"))
            return QStringLiteral("no name");
        bool ok = false;
        const int i = doc.Setting(QStringLiteral("Gambler"), QStringLiteral("Wins")).toInt(&ok);
        if (!ok) return QStringLiteral("no Wins");
        if (doc.Setting(QStringLiteral("Gambler"), QStringLiteral("Hands")).toInt() != 3 * i)
            return QStringLiteral("Hands and Wins from different saves");
        for (const char* key : kStats)
            if (doc.Value(QStringLiteral("Gambler"), QString::fromLatin1(key)) == std::nullopt)
                return QStringLiteral("missing ") + key;
        return QString();
    }
    for (const char* section : {"Hard", "Soft", "Pairs"}) {
        const IniEntries entries = doc.Entries(QString::fromLatin1(section));
        if (entries.size() != 100) return QStringLiteral("%1 has %2 cells").arg(section).arg(entries.size());
        for (const IniEntry& e : entries)
            if (!kCodes.contains(e.second)) return QStringLiteral("cell %1=%2").arg(e.first, e.second);
    }
    return QString();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: save_loop save|check settings|profile|strategy HOME\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString kind = QString::fromLocal8Bit(argv[2]);
    const QString home = QString::fromLocal8Bit(argv[3]);
    const QString path = Target(kind, home);
    if (mode == QLatin1String("save")) {
        for (int i = 1;; ++i)
            Save(kind, path, i);
    }
    // check: prints "fault <why>" when the file is not whole, "temporary <name>" for each leftover of a
    // cut-off save removed, "stray <name>" for anything else new.
    const QString fault = Fault(kind, path);
    if (!fault.isEmpty()) std::printf("fault %s\n", qPrintable(fault));
    for (const QString& name : programfolder::RemoveStaleSaveTemporaries(home))
        std::printf("temporary %s\n", qPrintable(name));
    const QString expected = QFileInfo(path).fileName();
    for (const QString& name : QDir(home + QStringLiteral("/Data")).entryList(QDir::Files | QDir::Hidden))
        if (name != expected && !QFileInfo::exists(home + QStringLiteral("/Shipped/") + name))
            std::printf("stray %s\n", qPrintable(name));
    return 0;
}
