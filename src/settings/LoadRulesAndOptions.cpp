#include "settings/LoadRulesAndOptions.h"

#include "common/ErrorReport.h"
#include "common/Paths.h"
#include "common/Vb.h"
#include "config/SettingKeys.h"
#include "settings/Settings.h"
#include "settings/TrainingFiles.h"

#include <QDir>
#include <QRegularExpression>

namespace {

const QString kPlace = QStringLiteral("theGame.LoadRulesAndOptions");
const QString kDefaultStrategy = QStringLiteral("\\DATA\\Single Deck.BST");
const QString kDefaultMusic = QStringLiteral("\\Sounds\\Echoes.mid");
constexpr int kBadFileName = 52;
constexpr int32_t kDefaultColor = 65535;
constexpr int32_t kMaxColor = 0xFFFFFF;

// A player's name becomes a file name in the data folder: nothing in it may lead out of that folder.
bool UsableAsFileName(const QString& name) {
    static const QRegularExpression forbidden(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f])"));
    const QString t = name.trimmed();
    return !t.isEmpty() && t != QLatin1String(".") && t != QLatin1String("..") && !name.contains(forbidden);
}

// The error of a stored value, with the key and text that caused it so the report says what to fix.
vb::VbError ValueError(int number, const QString& what, const QString& key, const QString& text) {
    return vb::VbError(number, QStringLiteral("%1 (%2=%3)").arg(what, key, text));
}

// What the player reads about a stored value that cannot be used: the key, its file and what stands in.
QString Notice(const QString& key, const QString& text, const QString& file, const QString& used) {
    return QStringLiteral("The setting %1=%2 in the file \"%3\" cannot be used.\n%4 is used instead.")
        .arg(key, text, QDir::toNativeSeparators(file), used);
}

class Loader {
public:
    Loader(Settings& s, LoadHooks& hooks) : s_(s), hooks_(hooks) {}

    void run();

private:
    // Runs one numbered statement; a failure is reported under its line and loading goes on.
    void step(int line, const std::function<void()>& fn) { err::Guarded(kPlace, line, fn); }

    // Whole-number keys. A word where a number belongs leaves the variable as it was, unless what it holds
    // is no legal value for the key (the 0 of a fresh start), in which case the default takes over. A
    // number too large for the type, or outside the key's range, is reported and the default used: a
    // value is never wrapped.
    template <typename Key, typename Convert>
    void readWhole(int line, const CIniManager& ini, const QString& section, const Key& k, Convert convert) {
        step(line, [&] {
            auto& field = s_.*(k.field);
            const QString text = ini.GetSetting(section, QString::fromLatin1(k.key), QString::number(k.def));
            try {
                field = convert(k, text);
            } catch (const vb::VbError& e) {
                if (e.number() != vb::ErrTypeMismatch || field < k.low || field > k.high) field = k.def;
                throw e.withNotice(
                    Notice(QString::fromLatin1(k.key), text, ini.path(), QString::number(field)));
            }
        });
    }

    void readInt16(int line, const CIniManager& ini, const QString& section, const config::Int16Key& k) {
        readWhole(line, ini, section, k, config::ConvertInt16);
    }

    // A yes/no program setting stored as "True"/"False" or a number.
    void readFlag(int line, const QString& key, bool def, bool& field) {
        step(line, [&] {
            const QString text = s_.SettingsIni.GetSetting(config::kOptions, key, def);
            try {
                field = vb::CBoolText(text);
            } catch (const vb::VbError& e) {
                throw ValueError(e.number(), e.description(), key, text)
                    .withNotice(Notice(key, text, s_.SettingsIni.path(),
                                       field ? QStringLiteral("True") : QStringLiteral("False")));
            }
        });
    }

    // A setting naming another file: stored relative to the program folder, held as a full path.
    void readPath(int line, const QString& key, const QString& def, QString& field) {
        step(line, [&] { field = s_.FullPath(s_.SettingsIni.GetSetting(config::kOptions, key, def)); });
    }

    // A file in use that is not read at all (a device in its place, one far too large) is told by name.
    void fileProblem(int line, const CIniManager& ini, const QString& instead) {
        step(line, [&] {
            const QString problem = ini.FileProblem();
            if (problem.isEmpty()) return;
            throw vb::VbError(vb::ErrFileAccess,
                              QStringLiteral("Path/File access error (%1)").arg(ini.path()))
                .withNotice(problem + QLatin1Char('\n') + instead);
        });
    }

    void programSettings();
    void gameOptions();
    void houseRules();
    void trainingAndCounting();
    void currentPlayer();

    Settings& s_;
    LoadHooks& hooks_;
};

void Loader::run() {
    if (s_.SettingsIni.path().isEmpty()) s_.SettingsIni.Init(s_.MainSettingsPath());
    fileProblem(10, s_.SettingsIni, QStringLiteral("The default settings are used."));
    programSettings();
    gameOptions();
    houseRules();
    step(1000, [&] { s_.ApplyDealSpeed(); });
    trainingAndCounting();
    currentPlayer();
    step(1400, [&] { hooks_.FillMusicList(LoadMusicList(s_)); });
}

void Loader::programSettings() {
    bool defaultStrategy = false;
    step(100, [&] { defaultStrategy = FileOps::FileExists(s_.FullPath(kDefaultStrategy)); });
    readFlag(110, QStringLiteral("TrainingMode"), defaultStrategy, s_.TrainingMode);
    readPath(120, QStringLiteral("BasicStrategy"), defaultStrategy ? kDefaultStrategy : QString(),
             s_.BasicStrategy);

    readPath(200, QStringLiteral("HouseRules"), QString(), s_.HouseRules);
    readPath(210, QStringLiteral("GameOptions"), QString(), s_.GameOptions);

    readFlag(300, QStringLiteral("CountingMode"), false, s_.CountingMode);
    readPath(310, QStringLiteral("CountingSystem"), QString(), s_.CountingSystem);
    step(320, [&] {
        s_.Debug = s_.SettingsIni.GetTrueFalseSetting(config::kOptions, QStringLiteral("Debug"), false);
    });
    readPath(330, QStringLiteral("PlaySet"), QString(), s_.PlaySet);

    // ColorStatus is a program setting, not a rule or option; the key table's member pointer reaches it
    // through the Settings object it is applied to.
    const config::Int32Key color{"ColorStatus",
                                 static_cast<int32_t config::RulesAndOptions::*>(&Settings::ColorStatus),
                                 kDefaultColor, 1, kMaxColor};
    readWhole(400, s_.SettingsIni, config::kOptions, color, config::ConvertInt32);
    step(410, [&] { hooks_.ApplyStatusColor(s_.ColorStatus); });

    const struct {
        const char* key;
        bool Settings::*flag;
    } notices[] = {{"Tours", &Settings::Tours},
                   {"Colors", &Settings::Colors},
                   {"Resolution", &Settings::Resolution},
                   {"NoSoundCard", &Settings::NoSoundCard},
                   {"NoCurrentPlayer", &Settings::NoCurrentPlayer}};
    int line = 500;
    for (const auto& n : notices)
        step(line++, [&] {
            s_.*(n.flag) =
                s_.SettingsIni.GetTrueFalseSetting(config::kMessages, QString::fromLatin1(n.key), true);
        });
}

void Loader::gameOptions() {
    step(600,
         [&] { s_.GameOptionsIni.Init(s_.GameOptions.isEmpty() ? s_.MainSettingsPath() : s_.GameOptions); });
    const CIniManager& ini = s_.GameOptionsIni;
    if (!s_.GameOptions.isEmpty())
        fileProblem(601, ini, QStringLiteral("The default game options are used."));
    const QString& sec = config::kOptions;
    auto int16 = [&](int line, const char* key) {
        readInt16(line, ini, sec, *config::FindGameOptionInt16(key));
    };
    const auto longs = config::GameOptionInt32Keys();

    int16(610, "NumDecks");
    int16(611, "NumPlayers");
    step(612,
         [&] { s_.DealSpeed = ini.GetSetting(sec, QStringLiteral("DealSpeed"), QStringLiteral("Fast")); });
    readWhole(613, ini, sec, longs[0], config::ConvertInt32);
    readWhole(614, ini, sec, longs[1], config::ConvertInt32);
    // Each limit may be fine on its own and the pair still leave no bet that passes both: every deal
    // would then be refused without a word.
    step(614, [&] {
        if (s_.TableMin <= s_.TableMax) return;
        const QString text = QStringLiteral("%1 above TableMax=%2").arg(s_.TableMin).arg(s_.TableMax);
        s_.TableMin = longs[0].def;
        s_.TableMax = longs[1].def;
        throw ValueError(config::kInvalidValue, QStringLiteral("Invalid property value"),
                         QStringLiteral("TableMin"), text)
            .withNotice(
                Notice(QStringLiteral("TableMin"), text, ini.path(),
                       QStringLiteral("TableMin=%1 with TableMax=%2").arg(s_.TableMin).arg(s_.TableMax)));
    });
    int16(615, "BetIncrement");
    step(616, [&] { s_.LoggingMode = ini.GetTrueFalseSetting(sec, QStringLiteral("LoggingMode"), false); });
    int16(617, "Sounds");
    int16(618, "WinLoseSounds");
    int16(619, "Music");
    int16(620, "RandomizeTracks");
    step(621, [&] {
        s_.MusicFile = s_.FullPath(ini.GetSetting(sec, QStringLiteral("MusicFile"), kDefaultMusic));
    });
    int16(622, "DeckBack");
    int16(623, "ToughHands");
    step(624, [&] {
        s_.ShufflePointText =
            ini.GetSetting(sec, QStringLiteral("ShufflePointText"), QStringLiteral("1/3 Cards Remaining"));
    });
    int16(625, "ShowHandTotals");
    int16(626, "LetItRide");
    int16(627, "LeaveCardsOnTable");
    int16(628, "HideBlackJackMessages");
    int16(629, "WindowState");
    int16(630, "ScaleTable");
}

void Loader::houseRules() {
    step(700,
         [&] { s_.HouseRulesIni.Init(s_.HouseRules.isEmpty() ? s_.MainSettingsPath() : s_.HouseRules); });
    if (!s_.HouseRules.isEmpty())
        fileProblem(701, s_.HouseRulesIni, QStringLiteral("The default house rules are used."));
    int line = 710;
    for (const config::Int16Key& k : config::HouseRuleGroupKeys())
        readInt16(line++, s_.HouseRulesIni, config::kHouseRules, k);
    step(800, [&] {
        if (s_.Sidebet >= 1 && s_.Sidebet <= 3) hooks_.ShowSideBetSpot(s_.Sidebet);
    });
    line = 900;
    for (const config::Int16Key& k : config::HouseRuleCheckKeys())
        readInt16(line++, s_.HouseRulesIni, config::kHouseRules, k);
}

void Loader::trainingAndCounting() {
    step(1100, [&] {
        if (vb::FileBaseName(s_.BasicStrategy).isEmpty()) s_.TrainingMode = false;
    });
    step(1110, [&] {
        if (s_.TrainingMode) LoadStrategy(s_, s_.BasicStrategy);
    });
    step(1200, [&] {
        if (vb::FileBaseName(s_.CountingSystem).isEmpty()) s_.CountingMode = false;
    });
    step(1210, [&] {
        if (!s_.CountingMode) return;
        CountingSystemValues values;
        // A file that could not be read whole has been reported; counting stays off rather than
        // running on the tags read before the bad value.
        if (!LoadCountingSystem(s_, s_.CountingSystem, values)) {
            s_.CountingMode = false;
            return;
        }
        UseCountingSystem(s_, values);
    });
    // The label is set once, from the modes as they ended up: a counting mode switched off for want of a
    // file must not leave "Basic/Counting", nor a reload with both modes off leave the old word.
    step(1220, [&] { hooks_.UpdateTrainingMode(TrainingWord(s_)); });
}

void Loader::currentPlayer() {
    step(1300, [&] {
        s_.PlayerFile.reset();
        const QString name = s_.SettingsIni.GetSetting(config::kCurrentGambler, config::kCurrentGambler,
                                                       QStringLiteral("None"));
        if (name == QLatin1String("None")) {
            s_.CurrentGambler = name;
            return;
        }
        if (!UsableAsFileName(name)) {
            s_.CurrentGambler = QStringLiteral("None");
            throw ValueError(kBadFileName, QStringLiteral("Bad file name or number"), config::kCurrentGambler,
                             name)
                .withNotice(Notice(config::kCurrentGambler, name, s_.SettingsIni.path(),
                                   QStringLiteral("No current player")));
        }
        s_.CurrentGambler = name;
        s_.PlayerFile.emplace(s_.FullPath(QStringLiteral("\\Data\\") + name + QStringLiteral(".GAM")));
    });
}

} // namespace

void LoadRulesAndOptions(Settings& settings, LoadHooks& hooks) {
    Loader(settings, hooks).run();
}

QStringList LoadMusicList(Settings& settings) {
    QStringList names;
    settings.MusicTracks.clear();
    const QDir sounds(paths::Resolve(settings.ProgramFolder, QStringLiteral("\\Sounds")));
    if (!sounds.exists()) return names;
    // Every file, its ending matched by hand: a name filter is a pattern compiled on first use, which the
    // start would pay for on the way to the table's first paint.
    const QStringList files = sounds.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& f : files) {
        if (f.startsWith(QLatin1Char('.')) || !f.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive))
            continue;
        names.append(vb::FileBaseName(f));
        settings.MusicTracks.append(sounds.filePath(f));
    }
    return names;
}
