#include "settings/IndexFiles.h"

#include "common/Vb.h"
#include "settings/Settings.h"

#include <QDir>
#include <QRegularExpression>
#include <cstdlib>

namespace indexfiles {

namespace {

const QString kSection = QStringLiteral("IndexPlays");

} // namespace

QStringList Available(const Settings& settings) {
    const QDir dir(settings.DataFolder());
    QStringList names;
    for (const QString& file : dir.entryList(QDir::Files))
        if (file.endsWith(QLatin1String(".IDX"), Qt::CaseInsensitive)) names << file.left(file.size() - 4);
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString DefaultFor(const QString& systemName, int numDecks, const QStringList& names) {
    if (systemName.isEmpty()) return QString();
    static const QRegularExpression decksWord(QStringLiteral("^(\\d+)D\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString best;
    int bestDistance = 1000, bestDecks = 0;
    for (const QString& name : names) {
        if (!name.startsWith(systemName + QLatin1Char(' '), Qt::CaseInsensitive)) continue;
        const QRegularExpressionMatch m = decksWord.match(name.mid(systemName.size() + 1));
        const int decks = m.hasMatch() ? m.captured(1).toInt() : 0;
        const int distance = decks > 0 ? std::abs(decks - numDecks) : 999;
        if (distance < bestDistance || (distance == bestDistance && decks > bestDecks)) {
            best = name;
            bestDistance = distance;
            bestDecks = decks;
        }
    }
    return best;
}

QString ChosenFor(const Settings& settings, const QString& systemName) {
    if (systemName.isEmpty()) return QString();
    const QString stored = settings.SettingsIni.GetSetting(kSection, systemName);
    if (stored.compare(kNone, Qt::CaseInsensitive) == 0) return QString();
    if (!stored.isEmpty()) return vb::FileBaseName(stored);
    return DefaultFor(systemName, settings.NumDecks, Available(settings));
}

QString PathForCurrentSystem(const Settings& settings) {
    const QString name = ChosenFor(settings, vb::FileBaseName(settings.CountingSystem));
    if (name.isEmpty()) return QString();
    return settings.FullPath(QStringLiteral("\\DATA\\") + name + QStringLiteral(".IDX"));
}

bool SaveChoice(Settings& settings, const QString& systemName, const QString& baseName) {
    if (systemName.isEmpty()) return false;
    const QString value = baseName.isEmpty() || baseName == kNone
                              ? kNone
                              : QStringLiteral("\\DATA\\") + baseName + QStringLiteral(".IDX");
    return settings.SettingsIni.SaveSetting(kSection, systemName, value);
}

} // namespace indexfiles
