#include "training/strategy/LogFile.h"

#include "common/ErrorReport.h"
#include "files/SafeWrite.h"

#include <QLocale>

void cLogFile::Init(const QString& filename, const QString& title) {
    filename_ = filename;
    title_ = title;
}

void cLogFile::Add(const QString& line, const QString& key) {
    lines_.append({key, line});
}

qsizetype cLogFile::indexOf(const QVariant& key) const {
    // A number is a position; a text, even one of digits, is a key.
    const bool isNumber = key.typeId() == QMetaType::Int || key.typeId() == QMetaType::LongLong ||
                          key.typeId() == QMetaType::Double || key.typeId() == QMetaType::UInt;
    if (isNumber) {
        const qsizetype at = qsizetype(key.toLongLong()) - 1;
        return at >= 0 && at < lines_.size() ? at : -1;
    }
    const QString wanted = key.toString();
    if (wanted.isEmpty()) return -1;
    for (qsizetype i = 0; i < lines_.size(); ++i)
        if (lines_[i].key.compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void cLogFile::Remove(const QVariant& key) {
    const qsizetype at = indexOf(key);
    if (at >= 0) lines_.removeAt(at);
}

QString cLogFile::item(const QVariant& key) const {
    const qsizetype at = indexOf(key);
    if (at < 0) {
        err::ReportError(QStringLiteral("clog.item"), 0, vb::ErrInvalidCall,
                         QStringLiteral("Invalid procedure call or argument"));
        return QString();
    }
    return lines_[at].line;
}

QString cLogFile::HeadingDate(const QDateTime& when) {
    return QLocale::c().toString(when, QStringLiteral("dddd MMMM dd, yyyy HH:mm:ss"));
}

bool cLogFile::Save() {
    return Save(QDateTime::currentDateTime());
}

bool cLogFile::Save(const QDateTime& now) {
    bool saved = false;
    err::Guarded(QStringLiteral("cLogFile"), 0, [&] {
        QString text = title_ + QStringLiteral("...Created ") + HeadingDate(now) + QStringLiteral("\r\n\r\n");
        for (const Entry& e : lines_)
            text += e.line + QStringLiteral("\r\n");
        // The old file is replaced only once the new one is complete on disk.
        if (!files::ReplaceFile(filename_, text.toUtf8()))
            throw vb::VbError(vb::ErrFileAccess,
                              QStringLiteral("Path/File access error (%1)").arg(filename_));
        lines_.clear();
        saved = true;
    });
    return saved;
}
