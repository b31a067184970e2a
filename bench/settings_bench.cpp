// How long the settings files take: start-up loading of TBX.DAT, single setting writes, and reading and
// writing a strategy file, a main settings file of ten megabytes and a section of 2 000 keys. Every write
// is an atomic replace, so these figures are what the player waits for.

#include "common/ErrorReport.h"
#include "files/CIniManager.h"
#include "settings/LoadRulesAndOptions.h"
#include "settings/Settings.h"
#include "training/strategy/StrategyTables.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

const QString kAssetData = QStringLiteral(FELTMORE_SOURCE_ASSETS "/Data");

void Measure(const char* what, int times, const std::function<void(int)>& fn) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < times; ++i)
        fn(i);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("%-44s %6d x  %9.3f ms each  %9.1f ms total\n", what, times, ms / times, ms);
}

// A main settings file like the shipped one, for a checkout without the data folder.
void WriteSampleSettings(const QString& path) {
    CIniManager ini(path);
    ini.Update([](IniDocument& d) {
        d.Set("Options", "TrainingMode", "True");
        d.Set("Options", "BasicStrategy", "\\DATA\\Single Deck.BST");
        d.Set("Options", "ColorStatus", "65535");
        for (const char* k : {"NumDecks=1", "DealSpeed=Fast", "TableMin=5", "TableMax=500", "BetIncrement=5",
                              "ShufflePointText=1/3 Cards Remaining", "MusicFile=\\Sounds\\Echoes.mid"}) {
            const QStringList kv = QString::fromLatin1(k).split('=');
            d.Set("Options", kv[0], kv[1]);
        }
        for (const char* k : {"SplitBase", "NumSplits", "DoubleDown", "Surrender", "Sidebet", "HitSoft17"})
            d.Set("House Rules", k, "1");
        d.Set("CurrentGambler", "CurrentGambler", "None");
    });
}

// A main settings file of about ten megabytes: a long players list before the sections start-up reads, so
// every key it looks for lies behind the bulk.
QString WriteHugeSettings(const QString& folder) {
    QDir(folder).mkpath("Data");
    const QString path = folder + "/Data/TBX.DAT";
    QByteArray bytes = "[Gamblers]\r\n";
    for (int i = 0; bytes.size() < 10 * 1000 * 1000; ++i) {
        const QByteArray name = "Player number " + QByteArray::number(i) + " of the long list";
        bytes += name + "=" + name + "\r\n";
    }
    bytes += "\r\n[Options]\r\nTrainingMode=False\r\nNumDecks=6\r\nTableMin=10\r\nTableMax=500\r\n"
             "DealSpeed=Fast\r\n\r\n[House Rules]\r\nSplitBase=2\r\nHitSoft17=1\r\n\r\n"
             "[CurrentGambler]\r\nCurrentGambler=None\r\n";
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    // As a player's file at start-up: written in an earlier run, not a moment ago.
    f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    f.close();
    return path;
}

} // namespace

int main() {
    QTemporaryDir home;
    QDir(home.path()).mkpath("Data");
    for (const QString& name : QDir(kAssetData).entryList(QDir::Files))
        QFile::copy(kAssetData + "/" + name, home.filePath("Data/" + name));
    const QString tbx = home.filePath("Data/TBX.DAT");
    const QString bst = home.filePath("Data/Single Deck.BST");
    if (!QFile::exists(tbx)) WriteSampleSettings(tbx);
    StrategyTables tables;
    tables.FillStand();
    if (!QFile::exists(bst)) WriteStrategyFile(bst, tables);

    err::RecordingErrorSink errors;
    err::ScopedErrorSink scope(&errors);
    LoadHooks hooks;

    std::printf("TBX.DAT %lld bytes, strategy file %lld bytes\n",
                static_cast<long long>(QFileInfo(tbx).size()), static_cast<long long>(QFileInfo(bst).size()));
    Measure("LoadRulesAndOptions (whole start-up load)", 200, [&](int) {
        Settings s;
        s.ProgramFolder = home.path();
        LoadRulesAndOptions(s, hooks);
    });
    CIniManager ini(tbx);
    Measure("GetSetting from TBX.DAT", 2000, [&](int) { (void)ini.GetSetting("Options", "TableMax"); });
    Measure("SaveSetting into TBX.DAT (atomic replace)", 200,
            [&](int i) { ini.SaveSetting("Options", "WindowState", i % 3); });
    Measure("ReadStrategyFile (300 cells)", 500, [&](int) { ReadStrategyFile(bst, tables); });
    Measure("WriteStrategyFile (300 cells, one replace)", 100, [&](int i) {
        tables.StrategyHard[1 + i % 100] = (i % 2) ? QStringLiteral("H") : QStringLiteral("S");
        WriteStrategyFile(home.filePath("Data/Bench.BST"), tables);
    });
    // Start-up on a huge main settings file: the first load parses it, a second finds it parsed.
    QTemporaryDir hugeHome;
    const QString huge = WriteHugeSettings(hugeHome.path());
    std::printf("huge TBX.DAT %lld bytes\n", static_cast<long long>(QFileInfo(huge).size()));
    Measure("LoadRulesAndOptions, 10 MB TBX.DAT, first", 1, [&](int) {
        Settings s;
        s.ProgramFolder = hugeHome.path();
        LoadRulesAndOptions(s, hooks);
    });
    Measure("LoadRulesAndOptions, 10 MB TBX.DAT, again", 20, [&](int) {
        Settings s;
        s.ProgramFolder = hugeHome.path();
        LoadRulesAndOptions(s, hooks);
    });
    CIniManager hugeIni(huge);
    Measure("SaveSetting into the 10 MB TBX.DAT", 5,
            [&](int i) { hugeIni.SaveSetting("Options", "WindowState", i % 3); });

    // A section of 2 000 keys saved key by key and all at once.
    IniEntries many;
    for (int i = 0; i < 2000; ++i)
        many.append({QStringLiteral("Key%1").arg(i), QStringLiteral("Value %1").arg(i)});
    Measure("SaveSettings, one section of 2 000 new keys", 5, [&](int i) {
        CIniManager big(home.filePath(QStringLiteral("Data/Big%1.DAT").arg(i)));
        big.SaveSettings("Big", many);
    });
    CIniManager big(home.filePath("Data/Big0.DAT"));
    Measure("SaveSettings, the same 2 000 keys changed", 5, [&](int i) {
        IniEntries changed = many;
        for (IniEntry& e : changed)
            e.second += QString::number(i);
        big.SaveSettings("Big", changed);
    });
    Measure("GetSetting, 2 000 keys of that section", 1, [&](int) {
        for (const IniEntry& e : many)
            (void)big.GetSetting("Big", e.first);
    });
    std::printf("error reports during the run: %lld\n", static_cast<long long>(errors.reports.size()));
    return errors.reports.isEmpty() ? 0 : 1;
}
