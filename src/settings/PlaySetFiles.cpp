#include "settings/PlaySetFiles.h"

#include "common/Paths.h"
#include "config/SettingKeys.h"
#include "files/CIniManager.h"
#include "settings/ConfigFiles.h"
#include "settings/Settings.h"

#include <QDir>

namespace config {

namespace {

const QString kSection = QStringLiteral("Play Set");
const QString kNone = QStringLiteral("None");

// The keys of a play set file, indexed by PlaySetPart.
const char* const kKeys[] = {"HouseRules", "GameOptions", "CountingSystem", "Strategy"};

const char* const kSelectAnother[] = {
    "Please select another set of House Rules.",
    "Please select another set of Game Options.",
    "Please select another Counting System.",
    "Please select another Basic Strategy.",
};

size_t Index(PlaySetPart p) {
    return static_cast<size_t>(p);
}

QString Stored(const QString& fullPath) {
    return fullPath.isEmpty() ? QString() : paths::StoredDataPath(fullPath);
}

bool Missing(const QString& fullPath) {
    return !fullPath.isEmpty() && !FileOps::FileExists(fullPath);
}

} // namespace

QString PartExtension(PlaySetPart part) {
    static const char* const ext[] = {".HRL", ".OPT", ".CSY", ".BST"};
    return QString::fromLatin1(ext[Index(part)]);
}

QString MissingPartMessage(PlaySetPart part, const QString& fullPath) {
    return DisplayName(fullPath) + QStringLiteral(" no longer exists.\n") +
           QString::fromLatin1(kSelectAnother[Index(part)]);
}

QStringList PlaySetChoices(const Settings& s, PlaySetPart part) {
    QStringList names;
    const QDir data(s.DataFolder());
    const QString suffix = PartExtension(part).mid(1);
    for (const QFileInfo& f : data.entryInfoList(QDir::Files)) {
        if (f.fileName().startsWith(QLatin1Char('.'))) continue;
        if (f.suffix().compare(suffix, Qt::CaseInsensitive) != 0) continue;
        // A name holding a line break cannot be stored in a setting: it would name another file.
        if (paths::HoldsControlCharacter(f.fileName())) continue;
        names.append(f.completeBaseName());
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    names.prepend(kNone);
    return names;
}

QString ChoiceFor(const QString& fullPath) {
    return fullPath.isEmpty() ? kNone : DisplayName(fullPath);
}

PlaySetRead ReadPlaySet(Settings& s) {
    PlaySetRead r;
    s.PlaySetIni.Init(s.PlaySet);
    if (s.PlaySet.isEmpty()) return r;
    for (PlaySetPart part : kPlaySetParts) {
        QString& path = r.files[part];
        path = s.FullPath(s.PlaySetIni.GetSetting(kSection, QString::fromLatin1(kKeys[Index(part)]), ""));
        if (Missing(path)) {
            r.warnings.append(MissingPartMessage(part, path));
            path.clear();
        }
    }
    return r;
}

PlaySetFiles FilesInUse(const Settings& s) {
    PlaySetFiles files;
    files[PlaySetPart::HouseRules] = s.HouseRules;
    files[PlaySetPart::GameOptions] = s.GameOptions;
    if (s.CountingMode) files[PlaySetPart::CountingSystem] = s.CountingSystem;
    if (s.TrainingMode) files[PlaySetPart::Strategy] = s.BasicStrategy;
    for (QString& path : files.path)
        if (Missing(path)) path.clear();
    return files;
}

Selection TakeSelections(const Settings& s, const std::array<QString, 4>& choices) {
    Selection sel;
    for (PlaySetPart part : kPlaySetParts) {
        const QString& choice = choices[Index(part)];
        if (choice.isEmpty() || choice.compare(kNone, Qt::CaseInsensitive) == 0) continue;
        sel.files[part] = s.FullPath(QStringLiteral("\\DATA\\") + choice + PartExtension(part));
    }
    for (PlaySetPart part : kPlaySetParts) {
        if (Missing(sel.files[part])) {
            sel.warning = MissingPartMessage(part, sel.files[part]);
            return sel;
        }
    }
    sel.ok = true;
    return sel;
}

QString SavePlaySetRefusal(const std::array<QString, 4>& choices) {
    auto none = [&](PlaySetPart p) {
        const QString& c = choices[Index(p)];
        return c.isEmpty() || c.compare(kNone, Qt::CaseInsensitive) == 0;
    };
    if (none(PlaySetPart::HouseRules))
        return QStringLiteral("Please select a House Rules Option from the list.");
    if (none(PlaySetPart::Strategy)) return QStringLiteral("Please select a Basic Strategy from the list.");
    if (none(PlaySetPart::CountingSystem))
        return QStringLiteral("Please select a Counting System from the list.");
    if (none(PlaySetPart::GameOptions)) return QStringLiteral("Please select a Game Option from the list.");
    return {};
}

QString SavePlaySetAs(Settings& s, const QString& file, const PlaySetFiles& files) {
    if (file.isEmpty()) return {};
    CIniManager target(file);
    const IniEntries entries = {
        {"Strategy", Stored(files[PlaySetPart::Strategy])},
        {"CountingSystem", Stored(files[PlaySetPart::CountingSystem])},
        {"HouseRules", Stored(files[PlaySetPart::HouseRules])},
        {"GameOptions", Stored(files[PlaySetPart::GameOptions])},
    };
    if (!target.SaveSettings(kSection, entries)) return SaveFailedMessage(QStringLiteral("Play Set"), file);
    s.PlaySet = file;
    s.PlaySetIni.Init(file);
    s.SettingsIni.SaveSetting(kOptions, QStringLiteral("PlaySet"), paths::StoredDataPath(file));
    return {};
}

PlaySetRead OpenPlaySetFile(Settings& s, const QString& file) {
    if (file.isEmpty()) return {};
    s.PlaySet = file;
    s.SettingsIni.SaveSetting(kOptions, QStringLiteral("PlaySet"), paths::StoredDataPath(file));
    return ReadPlaySet(s);
}

QString UsePlaySet(Settings& s, const PlaySetFiles& files, bool handInPlay) {
    if (handInPlay) return kPlaySetLockedMessage;
    s.HouseRules = files[PlaySetPart::HouseRules];
    s.GameOptions = files[PlaySetPart::GameOptions];
    s.CountingSystem = files[PlaySetPart::CountingSystem];
    s.BasicStrategy = files[PlaySetPart::Strategy];
    s.CountingMode = !s.CountingSystem.isEmpty();
    s.TrainingMode = !s.BasicStrategy.isEmpty();
    const IniEntries entries = {
        {"TrainingMode", s.TrainingMode ? "True" : "False"},
        {"CountingMode", s.CountingMode ? "True" : "False"},
        {"HouseRules", Stored(s.HouseRules)},
        {"GameOptions", Stored(s.GameOptions)},
        {"CountingSystem", Stored(s.CountingSystem)},
        {"BasicStrategy", Stored(s.BasicStrategy)},
    };
    if (!s.SettingsIni.SaveSettings(kOptions, entries))
        return SaveFailedMessage(QStringLiteral("Play Set"), s.SettingsIni.path());
    return {};
}

QString PlaySetNameLabel(const Settings& s) {
    return QStringLiteral("Name: ") + (s.PlaySet.isEmpty() ? QString() : DisplayName(s.PlaySet));
}

} // namespace config
