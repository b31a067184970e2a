#include "settings/ConfigFiles.h"

#include "common/Paths.h"
#include "common/Vb.h"
#include "config/GameOptionsForm.h"
#include "config/RuleFiles.h"
#include "config/SettingKeys.h"
#include "settings/Settings.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace config {

namespace {

const QString kDefaultMusic = QStringLiteral("\\sounds\\echoes.mid");
const QString kDefaultSpeed = QStringLiteral("Fast");
const QString kDefaultShufflePoint = QStringLiteral("1/3 Cards Remaining");

// The item of a list equal to text without regard to case, or "".
QString ListItem(const QStringList& items, const QString& text) {
    for (const QString& item : items)
        if (item.compare(text, Qt::CaseInsensitive) == 0) return item;
    return {};
}

} // namespace

QList<ValueProblem> ReadHouseRules(Settings& s) {
    s.HouseRulesIni.Init(s.HouseRules.isEmpty() ? s.MainSettingsPath() : s.HouseRules);
    QList<ValueProblem> problems;
    ForEachRuleKey([&](const Int16Key& k) {
        const QString key = QString::fromLatin1(k.key);
        const QString text = s.HouseRulesIni.GetSetting(kHouseRules, key, QString::number(k.def));
        try {
            s.*(k.field) = ConvertInt16(k, text);
        } catch (const vb::VbError&) {
            s.*(k.field) = k.def;
            problems.append({key, text, QString::number(k.def)});
        }
    });
    return problems;
}

bool WriteCurrentHouseRules(Settings& s) {
    s.HouseRulesIni.Init(s.HouseRules.isEmpty() ? s.MainSettingsPath() : s.HouseRules);
    return WriteHouseRules(s.HouseRulesIni, s);
}

QString HouseRulesNameLabel(const Settings& s) {
    return s.HouseRules.isEmpty() ? QStringLiteral("Name: Current")
                                  : QStringLiteral("Name: ") + DisplayName(s.HouseRules);
}

QString SaveFailedMessage(const QString& what, const QString& file) {
    return QStringLiteral("The %1 could not be saved to \"%2\".\nNothing was changed.")
        .arg(what, paths::FileName(file));
}

OpenOutcome OpenHouseRulesFile(Settings& s, const QString& file, bool handInPlay) {
    OpenOutcome out;
    if (file.isEmpty()) return out;
    if (handInPlay) {
        out.refusal = kRulesLockedMessage;
        return out;
    }
    s.HouseRules = file;
    out.problems = ReadHouseRules(s);
    s.SettingsIni.SaveSetting(kOptions, QStringLiteral("HouseRules"), paths::StoredDataPath(file));
    out.opened = true;
    return out;
}

QString SaveHouseRulesAs(Settings& s, const QString& file) {
    if (file.isEmpty()) return {};
    CIniManager target(file);
    if (!WriteHouseRules(target, s)) return SaveFailedMessage(QStringLiteral("House Rules"), file);
    s.HouseRules = file;
    s.HouseRulesIni.Init(file);
    s.SettingsIni.SaveSetting(kOptions, QStringLiteral("HouseRules"), paths::StoredDataPath(file));
    return {};
}

// ---- Game options

QList<ValueProblem> ReadGameOptions(Settings& s) {
    s.GameOptionsIni.Init(s.GameOptions.isEmpty() ? s.MainSettingsPath() : s.GameOptions);
    const CIniManager& ini = s.GameOptionsIni;
    QList<ValueProblem> problems;
    auto text = [&](const QString& key, const QString& def) { return ini.GetSetting(kOptions, key, def); };

    for (const Int16Key& k : GameOptionInt16Keys()) {
        const QString key = QString::fromLatin1(k.key);
        if (key == QLatin1String("WindowState")) continue; // the window's, not an option of the dialog
        const QString t = text(key, QString::number(k.def));
        try {
            if (key == QLatin1String("NumDecks")) {
                const int16_t stored = vb::CIntText(t);
                const int16_t decks = NearestDeckCount(stored);
                s.NumDecks = decks;
                if (AdjustNumDecks(stored) != decks) problems.append({key, t, QString::number(decks)});
                continue;
            }
            s.*(k.field) = ConvertInt16(k, t);
        } catch (const vb::VbError&) {
            s.*(k.field) = k.def;
            problems.append({key, t, QString::number(k.def)});
        }
    }
    for (const Int32Key& k : GameOptionInt32Keys()) {
        const QString key = QString::fromLatin1(k.key);
        const QString t = text(key, QString::number(k.def));
        try {
            s.*(k.field) = ConvertInt32(k, t);
        } catch (const vb::VbError&) {
            s.*(k.field) = k.def;
            problems.append({key, t, QString::number(k.def)});
        }
    }

    const QString speed = text(QStringLiteral("DealSpeed"), kDefaultSpeed);
    s.DealSpeed = ListItem(DealSpeeds(), speed);
    if (s.DealSpeed.isEmpty()) {
        s.DealSpeed = kDefaultSpeed;
        problems.append({QStringLiteral("DealSpeed"), speed, kDefaultSpeed});
    }
    const QString point = text(QStringLiteral("ShufflePointText"), kDefaultShufflePoint);
    s.ShufflePointText = ListItem(ShufflePoints(), point);
    if (s.ShufflePointText.isEmpty()) {
        s.ShufflePointText = kDefaultShufflePoint;
        problems.append({QStringLiteral("ShufflePointText"), point, kDefaultShufflePoint});
    }
    s.MusicFile = s.FullPath(ini.GetSetting(kOptions, QStringLiteral("MusicFile"), kDefaultMusic));
    return problems;
}

bool WriteCurrentGameOptions(Settings& s) {
    s.GameOptionsIni.Init(s.GameOptions.isEmpty() ? s.MainSettingsPath() : s.GameOptions);
    const bool written = WriteGameOptions(s.GameOptionsIni, s);
    s.ApplyDealSpeed();
    return written;
}

QString GameOptionsNameLabel(const Settings& s) {
    return s.GameOptions.isEmpty() ? QStringLiteral("Name: Current")
                                   : QStringLiteral("Name: ") + DisplayName(s.GameOptions);
}

QList<ValueProblem> OpenGameOptionsFile(Settings& s, const QString& file) {
    if (file.isEmpty()) return {};
    s.GameOptions = file;
    s.SettingsIni.SaveSetting(kOptions, QStringLiteral("GameOptions"), paths::StoredDataPath(file));
    return ReadGameOptions(s);
}

QString SaveGameOptionsAs(Settings& s, const QString& file) {
    if (file.isEmpty()) return {};
    CIniManager target(file);
    if (!WriteGameOptions(target, s)) return SaveFailedMessage(QStringLiteral("Game Options"), file);
    s.ApplyDealSpeed();
    s.GameOptions = file;
    s.GameOptionsIni.Init(file);
    s.SettingsIni.SaveSetting(kOptions, QStringLiteral("GameOptions"), paths::StoredDataPath(file));
    return {};
}

QString MusicFileForTrack(const Settings& s, const QString& track) {
    if (track.isEmpty() || track.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0) return {};
    for (const QString& path : s.MusicTracks)
        if (DisplayName(path).compare(track, Qt::CaseInsensitive) == 0) return path;
    return s.FullPath(QStringLiteral("\\Sounds\\") + track + QStringLiteral(".mid"));
}

} // namespace config
