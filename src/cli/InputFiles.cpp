/*
 * Reads the settings files a command line names and refuses any that would otherwise load as
 * defaults. ReadNamedFile checks that the path is a regular file within the size limit and reads
 * its bytes. ReadSettingsFile then refuses empty or binary content, parses the bytes into an
 * IniDocument and checks for a required section. ReadStrategy and ReadCountingSystem build on that
 * with checks of their own content. Each returns an empty QString on success, else a message that
 * starts with the path; an output parameter may already be written when a later check fails.
 */
#include "cli/InputFiles.h"

#include "files/IniDocument.h"
#include "training/counting/CountingSystem.h"
#include "training/strategy/StrategyTables.h"

#include <QFile>
#include <QFileInfo>

namespace cli {

namespace {

// Text files hold no NUL bytes and few control characters; a binary file has plenty of both.
bool LooksBinary(const QByteArray& bytes) {
    // Tab, CR, LF and 0x1A are not counted as control characters.
    qsizetype control = 0;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // A single NUL anywhere decides at once, without scanning the rest.
        if (u == 0) return true;
        if (u < 0x20 && u != '\t' && u != '\r' && u != '\n' && u != 0x1A) ++control;
    }
    // Binary when more than one byte in twenty is a counted control character: with 1000 bytes, 51
    // gives 1020 > 1000 (binary) and 50 gives 1000 > 1000 (text). An empty array gives 0 > 0, so
    // it is text.
    return control * 20 > bytes.size();
}

} // namespace

QString ReadNamedFile(const QString& path, QByteArray& bytes) {
    const QFileInfo info(path);
    if (!info.exists()) return QStringLiteral("%1: no such file").arg(path);
    if (!info.isFile()) return QStringLiteral("%1: not a regular file").arg(path);
    if (info.size() > kMaxSettingsFileBytes)
        return QStringLiteral("%1: too large (%2 MB); no settings file is larger than %3 MB")
            .arg(path)
            .arg(info.size() / (1024 * 1024))
            .arg(kMaxSettingsFileBytes / (1024 * 1024));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
    // A file that grew since it was looked at is read no further than the limit allows.
    bytes = file.read(kMaxSettingsFileBytes + 1);
    // Reading one byte past the limit is what tells a file of exactly the limit from a larger one.
    if (bytes.size() > kMaxSettingsFileBytes)
        return QStringLiteral("%1: too large; no settings file is larger than %2 MB")
            .arg(path)
            .arg(kMaxSettingsFileBytes / (1024 * 1024));
    return QString();
}

QString ReadSettingsFile(const QString& path, const QString& what, const QString& section, IniDocument& doc) {
    QByteArray bytes;
    if (QString e = ReadNamedFile(path, bytes); !e.isEmpty()) return e;
    // Whitespace-only content counts as empty, so it is refused before the binary test.
    if (bytes.trimmed().isEmpty()) return QStringLiteral("%1: the %2 file is empty").arg(path, what);
    if (LooksBinary(bytes)) return QStringLiteral("%1: not a %2 file (it holds binary data)").arg(path, what);
    doc = IniDocument::FromBytes(bytes);
    // The section test runs only when a section is asked for, and doc has already been assigned by
    // then.
    if (!section.isEmpty() && !doc.HasSectionName(section))
        return QStringLiteral("%1: not a %2 file: it has no [%3] section").arg(path, what, section);
    return QString();
}

QString ReadStrategy(const QString& path, StrategyTables& tables) {
    IniDocument doc;
    const char* const sections[] = {"Hard", "Soft", "Pairs"};
    // No section is passed here, because all three strategy sections are checked by the loop
    // below.
    if (QString e = ReadSettingsFile(path, QStringLiteral("strategy"), QString(), doc); !e.isEmpty())
        return e;
    for (const char* name : sections)
        if (!doc.HasSectionName(QString::fromLatin1(name)))
            return QStringLiteral("%1: not a strategy file: it has no [%2] section")
                .arg(path, QLatin1String(name));
    int codes = 0;
    for (const char* name : sections) {
        for (const IniEntry& e : doc.Entries(QString::fromLatin1(name))) {
            bool cell = false;
            // Keys that are not whole numbers from 1 to 100, and cells left blank, are skipped
            // rather than refused.
            const int n = e.first.toInt(&cell);
            if (!cell || n < 1 || n > 100 || e.second.isEmpty()) continue;
            if (!movecode::IsTableCode(e.second))
                return QStringLiteral("%1: [%2] %3=%4 is not a move code (%5)")
                    .arg(path, QLatin1String(name), e.first, e.second,
                         movecode::TableCodes().join(QStringLiteral(", ")));
            ++codes;
        }
    }
    // A file that has the three sections but no usable cell is refused, so it never fills the
    // tables.
    if (codes == 0) return QStringLiteral("%1: the strategy file holds no move codes").arg(path);
    // The tables are filled only after every check has passed.
    ReadStrategyDocument(doc, tables);
    return QString();
}

QString ReadCountingSystem(const QString& path, CountingSystemValues& values) {
    IniDocument doc;
    if (QString e = ReadSettingsFile(path, QStringLiteral("counting system"), QStringLiteral("System"), doc);
        !e.isEmpty())
        return e;
    // On failure, values may already hold what was read before the bad key.
    const CountingSystemReadResult read = ReadCountingSystemDocument(doc, values);
    if (!read.ok)
        return QStringLiteral("%1: %2 = %3 is out of range").arg(path, read.badKey).arg(read.badValue);
    bool counts = false;
    // Only entries 1 to 10 are looked at; entry 0 plays no part.
    for (int v = 1; v <= 10; ++v)
        counts = counts || values.CountValues[v] != 0;
    if (!counts)
        return QStringLiteral("%1: every card counts 0; the counting system counts nothing").arg(path);
    return QString();
}

} // namespace cli
