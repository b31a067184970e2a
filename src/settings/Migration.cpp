#include "settings/Migration.h"

#include "common/ErrorReport.h"
#include "common/Paths.h"
#include "common/Vb.h"
#include "files/CIniManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace migration {

namespace {

struct PathKeys {
    QString section;
    QStringList keys;
    QString replacement;
};

// Which stored paths each kind of moved file holds, in the order they are rewritten.
QList<PathKeys> keysFor(const QString& pattern) {
    const QString data = QStringLiteral("\\DATA\\");
    const QString sounds = QStringLiteral("\\SOUNDS\\");
    const QString upper = pattern.toUpper();
    if (upper == QLatin1String("*.DAT")) {
        return {{QStringLiteral("Options"), {QStringLiteral("MusicFile")}, sounds},
                {QStringLiteral("Options"),
                 {QStringLiteral("PlaySet"), QStringLiteral("HouseRules"), QStringLiteral("GameOptions"),
                  QStringLiteral("CountingSystem"), QStringLiteral("BasicStrategy")},
                 data}};
    }
    if (upper == QLatin1String("*.SET")) {
        return {{QStringLiteral("Play Set"),
                 {QStringLiteral("Strategy"), QStringLiteral("CountingSystem"), QStringLiteral("HouseRules"),
                  QStringLiteral("GameOptions")},
                 data}};
    }
    if (upper == QLatin1String("*.OPT"))
        return {{QStringLiteral("Options"), {QStringLiteral("MusicFile")}, sounds}};
    return {};
}

[[noreturn]] void fail(int number, const QString& text) {
    throw vb::VbError(number, text);
}

// Copy, then replace the target in one rename, then remove the original: at every moment one complete
// copy of the file exists.
void moveFile(const QString& source, const QString& target) {
    const QString temporary = target + QStringLiteral(".moving");
    QFile::remove(temporary);
    QFile in(source);
    if (!in.exists()) fail(vb::ErrFileNotFound, QStringLiteral("File not found"));
    if (!QFile::copy(source, temporary)) fail(vb::ErrPathNotFound, QStringLiteral("Path not found"));
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        QFile::remove(temporary);
        fail(vb::ErrFileAccess, QStringLiteral("Path/File access error"));
    }
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        fail(vb::ErrFileAccess, QStringLiteral("Path/File access error"));
    }
    if (!QFile::remove(source)) fail(vb::ErrFileAccess, QStringLiteral("Path/File access error"));
}

void rewritePaths(const QString& file, const QString& pattern, const QString& programFolder) {
    CIniManager ini(file);
    for (const PathKeys& group : keysFor(pattern)) {
        for (const QString& key : group.keys) {
            const QString value = ini.GetSetting(group.section, key);
            const QString rewritten = RelativeStoredPath(value, programFolder, group.replacement);
            if (rewritten != value) ini.SaveSetting(group.section, key, rewritten);
        }
    }
}

} // namespace

QString ReplaceAll(const QString& text, const QString& search, const QString& replacement) {
    if (search == replacement || search.isEmpty()) return text;
    QString result;
    int from = 0;
    for (;;) {
        const int at = text.indexOf(search, from);
        if (at < 0) break;
        result += text.mid(from, at - from) + replacement;
        from = at + search.size();
    }
    return result + text.mid(from);
}

QString RelativeStoredPath(const QString& value, const QString& programFolder, const QString& replacement) {
    const QString folder = QDir::cleanPath(programFolder);
    if (folder.isEmpty() || value.isEmpty()) return value;
    // The folder as it may have been written: either separator between its parts, then a separator.
    QStringList parts = folder.split(QLatin1Char('/'));
    for (QString& p : parts)
        p = QRegularExpression::escape(p.toUpper());
    const QRegularExpression anyForm(parts.join(QStringLiteral("[\\\\/]")) + QStringLiteral("[\\\\/]"));
    QString upper = value.toUpper();
    if (!upper.contains(anyForm)) return value;
    // Bring every spelling to one form, then replace as a plain text.
    const QString canonical = folder.toUpper() + QLatin1Char('/');
    upper.replace(anyForm, canonical);
    return ReplaceAll(upper, canonical, replacement);
}

QStringList MoveDataFile(const QString& programFolder, const QString& pattern, const QString& folder) {
    QStringList moved;
    err::Guarded(QStringLiteral("frmMain.MoveDataFile"), 0, [&] {
        const QDir program(programFolder);
        const QString targetName = paths::FindEntry(program, folder);
        const QDir target(program.filePath(targetName.isEmpty() ? folder : targetName));
        const QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System;
        QStringList matching;
        // Patterns match without regard to case, as they did where these files came from. Most are "*."
        // and an ending, matched by hand: a pattern is compiled on first use, and this runs at every start
        // on the way to the table's first paint.
        const QString ending = pattern.mid(1);
        const bool byEnding = pattern.startsWith(QLatin1String("*.")) && !ending.contains(QLatin1Char('*')) &&
                              !ending.contains(QLatin1Char('?')) && !ending.contains(QLatin1Char('['));
        QRegularExpression re;
        if (!byEnding)
            re = QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                    QRegularExpression::CaseInsensitiveOption);
        for (const QString& name : program.entryList(filters, QDir::Name)) {
            if (name.startsWith(QLatin1Char('.'))) continue;
            if (byEnding ? name.endsWith(ending, Qt::CaseInsensitive) : re.match(name).hasMatch())
                matching.append(name);
        }
        for (const QString& name : matching) {
            if (!target.exists()) fail(vb::ErrPathNotFound, QStringLiteral("Path not found"));
            const QString existing = paths::FindEntry(target, name);
            const QString destination = target.filePath(existing.isEmpty() ? name : existing);
            moveFile(program.filePath(name), destination);
            moved.append(name);
            rewritePaths(destination, pattern, programFolder);
        }
    });
    return moved;
}

QStringList MoveDataFiles(const QString& programFolder) {
    QStringList moved;
    err::Guarded(QStringLiteral("frmMain.MoveDataFiles"), 0, [&] {
        for (const char* pattern : {"*.DAT", "*.GAM", "*.SET", "*.OPT", "*.BST", "*.CSY", "*.HRL"})
            moved += MoveDataFile(programFolder, QString::fromLatin1(pattern), QStringLiteral("Data"));
        const QDir program(programFolder);
        if (paths::FindEntry(program, QStringLiteral("Sounds")).isEmpty() &&
            !program.mkdir(QStringLiteral("Sounds")))
            fail(vb::ErrPathNotFound, QStringLiteral("Path not found"));
        moved += MoveDataFile(programFolder, QStringLiteral("*.wav"), QStringLiteral("Sounds"));
    });
    return moved;
}

} // namespace migration
