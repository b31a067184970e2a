#include "settings/Settings.h"

#include "common/Durations.h"
#include "common/Paths.h"

QString Settings::DataFolder() const {
    return paths::Resolve(ProgramFolder, QStringLiteral("\\Data"));
}

QString Settings::MainSettingsPath() const {
    return paths::Resolve(ProgramFolder, QStringLiteral("\\Data\\TBX.DAT"));
}

QString Settings::FullPath(const QString& stored) const {
    if (stored.trimmed().isEmpty()) return QString();
    // Stored paths come from files a player may have been handed (play sets, main settings): "." and ".."
    // steps are dropped so that no setting can name, and later overwrite, a file outside the program folder.
    QStringList kept;
    for (const QString& part : paths::Steps(stored))
        if (part != QLatin1String(".") && part != QLatin1String("..")) kept.append(part);
    if (kept.isEmpty()) kept.append(QString());
    return paths::Resolve(ProgramFolder, QLatin1Char('\\') + kept.join(QLatin1Char('\\')));
}

bool Settings::PausesFor(const QString& speed, int32_t& longMs, int32_t& mediumMs, int32_t& shortMs) {
    durations::DealPauses pauses{};
    if (speed == QLatin1String("Slow"))
        pauses = durations::kSlow;
    else if (speed == QLatin1String("Normal"))
        pauses = durations::kNormal;
    else if (speed == QLatin1String("Fast"))
        pauses = durations::kFast;
    else
        return false;
    longMs = pauses.longMs, mediumMs = pauses.mediumMs, shortMs = pauses.shortMs;
    return true;
}

void Settings::ApplyDealSpeed() {
    PausesFor(DealSpeed, DealDelayLong, DealDelayMedium, DealDelayShort);
}
