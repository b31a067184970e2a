#include "settings/ProgramFolder.h"

#include "common/Paths.h"
#include "files/IniDocument.h"
#include "files/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace programfolder {

namespace {

QString absolute(const QString& folder) {
    if (folder.isEmpty()) return folder;
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// The shipped files this folder has been given, one relative path a line. A shipped file the player
// deleted is in the list but not on disk, and stays deleted.
QSet<QString> readManifest(const QString& path) {
    QSet<QString> entries;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return entries;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QString entry = QString::fromUtf8(line).trimmed();
        if (!entry.isEmpty()) entries.insert(entry.toLower());
    }
    return entries;
}

void writeManifest(const QString& path, const QStringList& entries) {
    QByteArray bytes;
    for (const QString& e : entries)
        bytes += e.toUtf8() + '\n';
    files::ReplaceFile(path, bytes);
}

bool copyAtomically(const QString& source, const QString& target) {
    const QString temporary = target + QStringLiteral(".part");
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary)) return false;
    // The copy keeps the installed file's read-only bits; the player's copy must be writable.
    QFile::setPermissions(temporary, QFile::permissions(temporary) | QFileDevice::WriteOwner);
    if (QFileInfo::exists(target) || !QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

struct Delivered {
    QSet<QString> known; // lower-cased relative paths already delivered
    QStringList entries; // every relative path to list in the manifest, in walking order
};

void fillFolder(const QString& from, const QString& to, const QString& relative, FillResult& result, bool top,
                Delivered& delivered) {
    const QDir source(from);
    const QDir target(to);
    const QFileInfoList entries =
        source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (top && NotCopied().contains(name, Qt::CaseInsensitive)) continue;
        const QString rel = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
        const QString existing = paths::FindEntry(target, name);
        if (entry.isDir()) {
            QString folder = existing;
            if (folder.isEmpty()) {
                if (!target.mkdir(name)) {
                    result.failed.append(rel);
                    continue;
                }
                folder = name;
            } else if (!QFileInfo(target.filePath(folder)).isDir()) {
                continue; // a file of that name is the player's; leave it alone
            }
            fillFolder(entry.filePath(), target.filePath(folder), rel, result, false, delivered);
        } else {
            const bool known = delivered.known.contains(rel.toLower());
            if (existing.isEmpty() && known) {
                result.keptDeleted.append(rel);
            } else if (existing.isEmpty()) {
                if (!copyAtomically(entry.filePath(), target.filePath(name))) {
                    result.failed.append(rel);
                    continue;
                }
                result.copied.append(rel);
            }
            delivered.entries.append(rel);
        }
    }
}

} // namespace

QString Choose(const QStringList& arguments, const QString& environmentHome, const QString& userDataFolder) {
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--home"))
            return i + 1 < arguments.size() ? absolute(arguments.at(i + 1)) : QString();
        if (a.startsWith(QLatin1String("--home="))) return absolute(a.mid(7));
    }
    if (!environmentHome.trimmed().isEmpty()) return absolute(environmentHome);
    return absolute(userDataFolder);
}

QString InstalledAssets(const QString& executableFolder) {
    if (!executableFolder.isEmpty()) {
        const QString installed = QDir(executableFolder).filePath(QStringLiteral("../share/feltmore"));
        if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed);
    }
#ifdef FELTMORE_ASSETS_DIR
    const QString built = QStringLiteral(FELTMORE_ASSETS_DIR);
    if (QFileInfo(built).isDir()) return QDir::cleanPath(built);
#endif
    return QString();
}

QStringList NotCopied() {
    return {QStringLiteral("help")};
}

FillResult Fill(const QString& assetsFolder, const QString& programFolder) {
    FillResult result;
    if (assetsFolder.isEmpty() || !QFileInfo(assetsFolder).isDir()) return result;
    if (!QDir().mkpath(programFolder)) return result;
    const QString manifest = QDir(programFolder).filePath(ManifestName());
    Delivered delivered{readManifest(manifest), {}};
    fillFolder(assetsFolder, programFolder, QString(), result, true, delivered);
    // Files of older installations that this one no longer ships stay listed too.
    QSet<QString> now;
    for (const QString& e : std::as_const(delivered.entries))
        now.insert(e.toLower());
    if (!now.contains(delivered.known)) {
        QStringList entries = delivered.entries;
        for (const QString& old : std::as_const(delivered.known))
            if (!now.contains(old)) entries.append(old);
        writeManifest(manifest, entries);
    } else if (now != delivered.known) {
        writeManifest(manifest, delivered.entries);
    }
    return result;
}

bool LooksLikeSettingsText(const QByteArray& bytes) {
    if (bytes.isEmpty()) return true;
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t' && c != '\r' && c != '\n' && u != 0x1a) return false;
    }
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray t = line.trimmed();
        if (t.size() > 2 && t.startsWith('[') && t.endsWith(']')) return true;
    }
    return false;
}

QString KeepAsideIfUnreadable(const QString& path) {
    // A file too large or no file at all is not read here, nor moved: the reader refuses it by name.
    const SettingsFileBytes read = ReadSettingsFileBytes(path);
    if (read.status != SettingsFileBytes::Status::Read) return QString();
    if (LooksLikeSettingsText(read.bytes)) return QString();
    QString kept = path + QStringLiteral(".bad");
    for (int n = 2; QFileInfo::exists(kept); ++n)
        kept = path + QStringLiteral(".bad") + QString::number(n);
    if (!QFile::rename(path, kept)) return QString();
    return QFileInfo(kept).fileName();
}

SetAsideResult SetAsideUnreadableMainSettings(const QString& assetsFolder, const QString& programFolder) {
    SetAsideResult result;
    const QString dataName = paths::FindEntry(QDir(programFolder), QStringLiteral("Data"));
    if (dataName.isEmpty()) return result;
    const QDir data(QDir(programFolder).filePath(dataName));
    const QString name = paths::FindEntry(data, QStringLiteral("TBX.DAT"));
    if (name.isEmpty()) return result;
    result.keptAs = KeepAsideIfUnreadable(data.filePath(name));
    if (result.keptAs.isEmpty()) return result;

    const QString assetData = paths::FindEntry(QDir(assetsFolder), QStringLiteral("Data"));
    if (assetsFolder.isEmpty() || assetData.isEmpty()) return result;
    const QDir shippedData(QDir(assetsFolder).filePath(assetData));
    const QString shipped = paths::FindEntry(shippedData, QStringLiteral("TBX.DAT"));
    if (!shipped.isEmpty())
        result.restored =
            copyAtomically(shippedData.filePath(shipped), data.filePath(QStringLiteral("TBX.DAT")));
    return result;
}

bool IsSaveTemporaryOf(const QString& name, const QString& ourFile) {
    static const QStringList ours = {"DAT", "GAM", "HIS", "BST", "CSY", "HRL",
                                     "OPT", "SET", "LOG", "WAV", "MID"};
    if (!ours.contains(QFileInfo(ourFile).suffix(), Qt::CaseInsensitive)) return false;
    if (name.size() != ourFile.size() + 7 || !name.startsWith(ourFile) || name.at(ourFile.size()) != '.')
        return false;
    bool upper = false, lower = false;
    for (QChar c : QStringView(name).right(6)) {
        const char16_t u = c.unicode();
        if (u >= 'A' && u <= 'Z')
            upper = true;
        else if (u >= 'a' && u <= 'z')
            lower = true;
        else
            return false;
    }
    return upper && lower;
}

QStringList RemoveStaleSaveTemporaries(const QString& programFolder) {
    QStringList removed;
    for (const QString& folder : {QStringLiteral("Data"), QStringLiteral("Sounds")}) {
        const QString found = paths::FindEntry(QDir(programFolder), folder);
        if (found.isEmpty()) continue;
        const QDir dir(QDir(programFolder).filePath(found));
        const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        const QSet<QString> present(files.cbegin(), files.cend());
        for (const QString& name : files) {
            if (name.size() < 8) continue;
            const QString file = name.left(name.size() - 7);
            if (!present.contains(file) || !IsSaveTemporaryOf(name, file)) continue;
            if (QFile::remove(dir.filePath(name))) removed.append(found + QLatin1Char('/') + name);
        }
    }
    return removed;
}

} // namespace programfolder
