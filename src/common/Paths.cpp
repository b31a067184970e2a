#include "common/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace paths {

QString FindEntry(const QDir& dir, const QString& name) {
    if (QFileInfo::exists(dir.filePath(name))) return name;
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
    return QString();
}

QString Resolve(const QString& programFolder, const QString& stored) {
    if (stored.trimmed().isEmpty()) return QString();
    static const QRegularExpression sep(QStringLiteral("[\\\\/]+"));
    const QStringList parts = stored.split(sep, Qt::SkipEmptyParts);
    QString current = QDir::cleanPath(programFolder);
    bool exists = QFileInfo(current).isDir();
    for (const QString& part : parts) {
        QString chosen = part;
        if (exists) {
            const QString found = FindEntry(QDir(current), part);
            if (!found.isEmpty()) chosen = found;
        }
        current = current + QLatin1Char('/') + chosen;
        exists = exists && QFileInfo(current).isDir();
    }
    return current;
}

QString FileName(const QString& path) {
    const int slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(slash + 1);
}

QString StoredDataPath(const QString& realPath) {
    return QStringLiteral("\\DATA\\") + FileName(realPath);
}

QString ToStored(const QString& programFolder, const QString& realPath) {
    const QString root = QDir::cleanPath(programFolder);
    const QString path = QDir::cleanPath(realPath);
    if (!path.startsWith(root + QLatin1Char('/'))) return realPath;
    QString rel = path.mid(root.size());
    rel.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return rel;
}

bool HoldsControlCharacter(const QString& name) {
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return false;
}

} // namespace paths
