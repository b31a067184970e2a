#include "settings/TrainingFiles.h"

#include "common/ErrorReport.h"
#include "common/Paths.h"
#include "common/Vb.h"
#include "config/SettingKeys.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kTrainingMode = QStringLiteral("TrainingMode");
const QString kCountingMode = QStringLiteral("CountingMode");

// The chooser hands back the data folder itself ("<program>\Data\") when no file was picked.
bool NamesAFolder(const QString& file) {
    return file.endsWith(QLatin1Char('/')) || file.endsWith(QLatin1Char('\\')) || QFileInfo(file).isDir();
}

QString NameLabel(const QString& prefix, const QString& path) {
    return prefix + (path.isEmpty() ? QStringLiteral("Current") : vb::FileBaseName(path));
}

vb::VbError NotWritten() {
    return vb::VbError(vb::ErrFileAccess, QStringLiteral("Path/File access error"));
}

} // namespace

QString TrainingWord(const Settings& s, OffWord off) {
    if (s.TrainingMode) {
        if (s.LoggingMode) return QStringLiteral("Error Logging");
        return s.CountingMode ? QStringLiteral("Basic/Counting") : QStringLiteral("Basic");
    }
    if (s.LoggingMode) return QStringLiteral("Error Logging");
    if (s.CountingMode) return QStringLiteral("Counting");
    return off == OffWord::Title ? QStringLiteral("Off") : QStringLiteral("OFF");
}

std::optional<QString> LoadStrategy(Settings& s, const QString& file) {
    std::optional<QString> label;
    err::Guarded(QStringLiteral("frmStrategy.LoadStrategy"), 0, [&] {
        if (file.isEmpty()) return;
        s.BasicStrategy = file;
        if (NamesAFolder(file)) {
            s.TrainingMode = false;
            label = QStringLiteral("Name: None");
            return;
        }
        ReadStrategyFile(file, s.Strategy);
        label = NameLabel(QStringLiteral("Name: "), s.BasicStrategy);
    });
    return label;
}

std::optional<QString> SaveStrategy(Settings& s, const QString& file) {
    std::optional<QString> label;
    err::Guarded(QStringLiteral("frmStrategy.SaveStrategy"), 0, [&] {
        if (file.isEmpty()) return;
        if (!WriteStrategyFile(file, s.Strategy)) throw NotWritten();
        s.BasicStrategy = file;
        label = NameLabel(QStringLiteral("Name: "), file);
    });
    return label;
}

UseOutcome UseStrategy(Settings& s) {
    UseOutcome out;
    err::Guarded(QStringLiteral("frmStrategy.cmdUse"), 0, [&] {
        if (vb::FileBaseName(s.BasicStrategy).isEmpty()) {
            out.message = kNoStrategyMessage;
            return;
        }
        s.TrainingMode = true;
        out.used = true;
        out.trainingWord = TrainingWord(s);
        s.SettingsIni.SaveSetting(config::kOptions, kTrainingMode, true);
        s.SettingsIni.SaveSetting(config::kOptions, QStringLiteral("BasicStrategy"),
                                  paths::StoredDataPath(s.BasicStrategy));
    });
    return out;
}

QString StopUsingStrategy(Settings& s) {
    QString word;
    err::Guarded(QStringLiteral("frmStrategy.cmdDontUse"), 0, [&] {
        s.TrainingMode = false;
        s.LoggingMode = false;
        s.BasicStrategy.clear();
        word = TrainingWord(s);
        s.Strategy.Clear();
        s.SettingsIni.SaveSetting(config::kOptions, kTrainingMode, false);
        s.GameOptionsIni.SaveTrueFalseSetting(config::kOptions, QStringLiteral("LoggingMode"), false);
    });
    return word;
}

UseOutcome StartLogging(Settings& s) {
    UseOutcome out;
    err::Guarded(QStringLiteral("frmMain.mnuErrorLogging_Click"), 0, [&] {
        if (!s.TrainingMode) {
            out.message = kNoStrategyForLoggingMessage;
            return;
        }
        s.LoggingMode = true;
        out.used = true;
        out.trainingWord = TrainingWord(s);
        WriteLoggingMode(s);
    });
    return out;
}

QString StopLogging(Settings& s) {
    QString word;
    err::Guarded(QStringLiteral("frmMain.mnuErrorLogging_Click"), 0, [&] {
        s.LoggingMode = false;
        word = TrainingWord(s, OffWord::Title);
        WriteLoggingMode(s);
    });
    return word;
}

void WriteLoggingMode(Settings& s) {
    s.GameOptionsIni.SaveTrueFalseSetting(config::kOptions, QStringLiteral("LoggingMode"), s.LoggingMode);
}

std::optional<QString> LoadCountingSystem(Settings& s, const QString& file, CountingSystemValues& dialog) {
    std::optional<QString> label;
    err::Guarded(QStringLiteral("frmCardCounting.LoadCountingSystem"), 0, [&] {
        if (file.isEmpty()) return;
        if (NamesAFolder(file)) {
            s.CountingSystem = file;
            s.CountingMode = false;
            label = QStringLiteral("Name: None");
            return;
        }
        // A device or a huge file in its place is not read at all.
        if (const QString problem = CIniManager(file).FileProblem(); !problem.isEmpty())
            throw vb::VbError(vb::ErrFileAccess, QStringLiteral("Path/File access error (%1)").arg(file))
                .withNotice(problem + QStringLiteral("\nThe counting system was not loaded."));
        const CountingSystemReadResult r = ReadCountingSystemFile(file, dialog);
        // A file that stopped on a bad value does not become the current system: Use would otherwise
        // put its half-read values in force under its name.
        if (r.ok) s.CountingSystem = file;
        if (!r.ok) {
            // The player is told which file and which key to put right, not the general error notice.
            const QString notice =
                QStringLiteral("The counting system \"%1\" cannot be used: %2=%3 is not a whole number "
                               "from %4 to %5.\nThe counting system was not loaded.")
                    .arg(QDir::toNativeSeparators(file), r.badKey, r.badText)
                    .arg(r.low)
                    .arg(r.high);
            throw vb::VbError(380, QStringLiteral("Invalid property value (%1=%2 in %3)")
                                       .arg(r.badKey)
                                       .arg(r.badValue)
                                       .arg(paths::FileName(file)))
                .withNotice(notice);
        }
        label = NameLabel(QStringLiteral("Name: "), s.CountingSystem);
    });
    return label;
}

std::optional<QString> SaveCountingSystem(Settings& s, const QString& file,
                                          const CountingSystemValues& dialog) {
    std::optional<QString> label;
    err::Guarded(QStringLiteral("frmCardCounting.SaveCountingSystem"), 0, [&] {
        if (file.isEmpty()) return;
        if (!WriteCountingSystemFile(file, dialog)) throw NotWritten();
        s.CountingSystem = file;
        label = QStringLiteral("System: ") + vb::FileBaseName(file);
    });
    return label;
}

UseOutcome UseCountingSystem(Settings& s, const CountingSystemValues& dialog) {
    UseOutcome out;
    err::Guarded(QStringLiteral("frmCardCounting.Use"), 0, [&] {
        if (vb::FileBaseName(s.CountingSystem).isEmpty()) {
            out.message = kNoCountingSystemMessage;
            return;
        }
        s.CountingMode = true;
        s.StartCount = dialog.StartCount;
        s.CountValues = dialog.CountValues;
        out.used = true;
        out.trainingWord = TrainingWord(s);
        s.SettingsIni.SaveSetting(config::kOptions, kCountingMode, true);
        s.SettingsIni.SaveSetting(config::kOptions, QStringLiteral("CountingSystem"),
                                  paths::StoredDataPath(s.CountingSystem));
    });
    return out;
}

QString StopUsingCountingSystem(Settings& s) {
    QString word;
    err::Guarded(QStringLiteral("frmCardCounting.cmdDontUse_Click"), 0, [&] {
        s.CountingMode = false;
        s.CountingSystem.clear();
        s.StartCount = 0;
        word = TrainingWord(s);
        s.SettingsIni.SaveSetting(config::kOptions, kCountingMode, false);
        s.CountValues.fill(0);
    });
    return word;
}
