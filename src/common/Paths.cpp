/*
 * Converts between stored paths, which are relative to the program folder and use backslashes, and
 * real files. Resolve splits a stored path with Steps and walks it down from the program folder,
 * matching each step with FindEntry for as long as the folders reached exist. ToStored and
 * StoredDataPath convert in the other direction.
 */
#include "common/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace paths {

QString FindEntry(const QDir& dir, const QString& name) {
    // An exact name needs one lookup, and the directory is listed only when that lookup fails.
    if (QFileInfo::exists(dir.filePath(name))) return name;
    // Hidden and system entries are listed so they can match too.
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
    return QString();
}

QString Resolve(const QString& programFolder, const QString& stored) {
    if (stored.trimmed().isEmpty()) return QString();
    const QStringList parts = Steps(stored);
    QString current = QDir::cleanPath(programFolder);
    // Once a step is missing, exists stays false and every later step is appended as written,
    // without listing.
    bool exists = QFileInfo(current).isDir();
    for (const QString& part : parts) {
        QString chosen = part;
        if (exists) {
            const QString found = FindEntry(QDir(current), part);
            if (!found.isEmpty()) chosen = found;
        }
        // With programFolder "/opt/f" and stored "\data\x.bst", where a folder "DATA" exists, this
        // builds "/opt/f/DATA", then adds "x.bst" in its on-disk case if it is found.
        current = current + QLatin1Char('/') + chosen;
        exists = exists && QFileInfo(current).isDir();
    }
    return current;
}

QStringList Steps(const QString& path) {
    // By hand rather than by a pattern: a pattern is compiled the first time it is used, on the way to the
    // table's first appearance.
    QStringList steps;
    qsizetype start = 0;
    // i runs one past the end so the last step is flushed; "\A\\B" gives ["A","B"] because empty
    // steps are skipped.
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path.at(i) != QLatin1Char('\\') && path.at(i) != QLatin1Char('/')) continue;
        if (i > start) steps.append(path.mid(start, i - start));
        start = i + 1;
    }
    return steps;
}

QString FileName(const QString& path) {
    // When neither separator is present, the maximum is -1 and mid(0) returns the whole path.
    const int slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(slash + 1);
}

QString StoredDataPath(const QString& realPath) {
    return QStringLiteral("\\DATA\\") + FileName(realPath);
}

QString ToStored(const QString& programFolder, const QString& realPath) {
    const QString root = QDir::cleanPath(programFolder);
    const QString path = QDir::cleanPath(realPath);
    // Adding the slash stops a sibling such as "/opt/f2" from matching "/opt/f"; the folder itself
    // comes back unchanged.
    if (!path.startsWith(root + QLatin1Char('/'))) return realPath;
    // The leading slash is kept and becomes the stored form's leading backslash.
    QString rel = path.mid(root.size());
    rel.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return rel;
}

bool HoldsControlCharacter(const QString& name) {
    // Codes below 0x20 include the line breaks and tab; 0x7F is DEL.
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return false;
}

} // namespace paths
