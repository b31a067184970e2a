#include "files/IniDocument.h"

#include "files/CIniManager.h"
#include "files/TrimBlanks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

QStringView TrimBlanks(QStringView s) {
    qsizetype begin = 0, end = s.size();
    while (begin < end && IsBlank(s.at(begin)))
        ++begin;
    while (end > begin && IsBlank(s.at(end - 1)))
        --end;
    return s.mid(begin, end - begin);
}

namespace {

bool IsBlankLine(QStringView s) {
    return TrimBlanks(s).isEmpty();
}

// A header line: "[name]" after leading blanks; the name is the text up to the first ']'.
bool ParseHeader(QStringView line, QStringView& name) {
    const QStringView t = TrimBlanks(line);
    if (!t.startsWith(QLatin1Char('['))) return false;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0) return false;
    name = TrimBlanks(t.mid(1, close - 1));
    return true;
}

// SectExist's view of a header: with the comment stripped the line must end at its first ']'; the name is
// kept untrimmed, as it always was.
bool ListedName(const QString& line, QString& name) {
    const QString s = CIniManager::StripComment(line);
    if (!s.startsWith(QLatin1Char('['))) return false;
    if (s.indexOf(QLatin1Char(']')) != s.size() - 1) return false;
    name = s.mid(1, s.size() - 2);
    return true;
}

// An entry line "key=value". Comments, blank lines and lines without '=' are no entries.
bool ParseEntry(QStringView line, QStringView& key, QStringView& value) {
    const QStringView t = TrimBlanks(line);
    if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0) return false;
    key = TrimBlanks(t.left(eq));
    if (key.isEmpty()) return false;
    value = TrimBlanks(t.mid(eq + 1));
    return true;
}

// A line break or NUL inside a name or value would split the line and plant keys or sections of its own.
bool BreaksLine(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0);
}

QString OneLine(const QString& s) {
    // Almost every text is one line already: it is shared, not copied.
    if (std::none_of(s.cbegin(), s.cend(), BreaksLine)) return s;
    QString out = s;
    for (QChar& c : out)
        if (BreaksLine(c)) c = QLatin1Char(' ');
    return out;
}

// Names a section and key can be stored under: one line each, trimmed.
bool StorableNames(const QString& sec, const QString& k) {
    return !sec.isEmpty() && !sec.contains(QLatin1Char(']')) && !k.isEmpty() &&
           !k.contains(QLatin1Char('=')) && !k.startsWith(QLatin1Char(';')) &&
           !k.startsWith(QLatin1Char('['));
}

} // namespace

QString IniDocument::FoldedName(QStringView name) {
    QString out;
    out.reserve(name.size());
    bool ascii = true;
    for (QChar c : name)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) {
        for (QChar c : name) {
            const char16_t u = c.unicode();
            out.append(QChar(u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u));
        }
        return out;
    }
    // Unit by unit, a low surrogate folded together with the high one before it: the values compared by a
    // case-insensitive QString comparison. A value beyond one unit is written behind a U+FFFF mark, so two
    // different sequences never meet.
    char32_t last = 0;
    for (QChar c : name) {
        char32_t ucs4 = c.unicode();
        if (QChar::isLowSurrogate(ucs4) && QChar::isHighSurrogate(last))
            ucs4 = QChar::surrogateToUcs4(char16_t(last), char16_t(ucs4));
        last = c.unicode();
        const char32_t folded = QChar::toCaseFolded(ucs4);
        if (folded < 0xFFFF) {
            out.append(QChar(char16_t(folded)));
        } else {
            out.append(QChar(char16_t(0xFFFF)));
            out.append(QChar(char16_t(folded >> 16)));
            out.append(QChar(char16_t(folded & 0xFFFF)));
        }
    }
    return out;
}

void IniDocument::Section::indexKeys() {
    keys.clear();
    keys.reserve(lines.size());
    QStringView k, v;
    for (int i = 0; i < lines.size(); ++i) {
        if (!ParseEntry(lines.at(i), k, v)) continue;
        const QString folded = FoldedName(k);
        if (!keys.contains(folded)) keys.insert(folded, i);
    }
}

SettingsFileBytes ReadSettingsFileBytes(const QString& path, qint64 maxBytes) {
    SettingsFileBytes out;
    if (path.isEmpty()) return out;
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (!info.exists()) return out;
    if (!info.isFile()) {
        out.status = SettingsFileBytes::Status::NotAFile;
        if (!info.isDir())
            out.problem =
                QStringLiteral("%1 is not an ordinary file (a device or a pipe), so it is not read.")
                    .arg(shown);
        return out;
    }
    const auto tooLarge = [&] {
        out.status = SettingsFileBytes::Status::TooLarge;
        out.bytes.clear();
        out.problem = QStringLiteral("%1 is too large to be a settings file (more than %2 MB), so it is not "
                                     "read.")
                          .arg(shown)
                          .arg(maxBytes / (1024 * 1024));
        return out;
    };
    if (info.size() > maxBytes) return tooLarge();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out.status = SettingsFileBytes::Status::Unreadable;
        return out;
    }
    // The size is looked at again while reading: a file that grows meanwhile is still cut off.
    out.bytes = f.read(maxBytes + 1);
    if (out.bytes.size() > maxBytes) return tooLarge();
    out.status = SettingsFileBytes::Status::Read;
    return out;
}

IniDocument IniDocument::Load(const QString& path) {
    SettingsFileBytes read = ReadSettingsFileBytes(path);
    if (read.status != SettingsFileBytes::Status::Read) {
        IniDocument empty;
        empty.refusal_ = read.problem;
        return empty;
    }
    IniDocument doc = FromBytes(read.bytes);
    doc.existed_ = true;
    return doc;
}

void IniDocument::append(QString line) {
    QStringView name;
    if (ParseHeader(line, name)) {
        Section s;
        s.name = name.toString();
        QString listedName;
        s.listed = ListedName(line, listedName);
        s.header = std::move(line);
        sections_.push_back(std::move(s));
        return;
    }
    if (sections_.empty())
        preamble_.append(std::move(line));
    else
        sections_.back().lines.append(std::move(line));
}

IniDocument IniDocument::FromBytes(const QByteArray& bytes) {
    IniDocument doc;
    // A file saved by an editor as UTF-8 with a byte-order mark is read as such instead of losing its
    // first header to the mark; it is written back in the program's code page.
    const bool utf8 = bytes.startsWith("\xEF\xBB\xBF");
    const QString text = utf8 ? QString::fromUtf8(bytes.mid(3)) : CIniManager::DecodeText(bytes);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype nl = text.indexOf(QLatin1Char('\n'), start);
        const bool last = nl < 0;
        if (last) nl = text.size();
        qsizetype end = nl;
        if (end > start && text.at(end - 1) == QLatin1Char('\r')) --end;
        doc.append(text.mid(start, end - start));
        start = nl + 1;
        // A final line break leaves nothing after it, which is no line of the file.
    }
    for (Section& s : doc.sections_)
        s.indexKeys();
    doc.indexSections();
    return doc;
}

QByteArray IniDocument::ToBytes() const {
    qsizetype size = 0;
    for (const QString& l : preamble_)
        size += l.size() + 2;
    for (const Section& s : sections_) {
        size += s.header.size() + 2;
        for (const QString& l : s.lines)
            size += l.size() + 2;
    }
    QString text;
    text.reserve(size);
    const auto add = [&text](const QString& l) {
        text += l;
        text += QLatin1String("\r\n");
    };
    for (const QString& l : preamble_)
        add(l);
    for (const Section& s : sections_) {
        add(s.header);
        for (const QString& l : s.lines)
            add(l);
    }
    return CIniManager::EncodeText(text);
}

void IniDocument::indexSections() {
    firstSection_.clear();
    for (int i = 0; i < static_cast<int>(sections_.size()); ++i) {
        const QString folded = FoldedName(sections_[i].name);
        if (!firstSection_.contains(folded)) firstSection_.insert(folded, i);
    }
}

const IniDocument::Section* IniDocument::find(const QString& section) const {
    const auto it = firstSection_.constFind(FoldedName(section));
    return it == firstSection_.cend() ? nullptr : &sections_[*it];
}

IniDocument::Section* IniDocument::find(const QString& section) {
    const auto it = firstSection_.constFind(FoldedName(section));
    return it == firstSection_.cend() ? nullptr : &sections_[*it];
}

std::optional<QStringView> IniDocument::valueView(const QString& section, const QString& key) const {
    const Section* s = find(section);
    if (!s) return std::nullopt;
    const auto it = s->keys.constFind(FoldedName(key));
    if (it == s->keys.cend()) return std::nullopt;
    QStringView k, v;
    ParseEntry(s->lines.at(*it), k, v);
    return v;
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const {
    const std::optional<QStringView> v = valueView(section, key);
    return v ? std::optional<QString>(v->toString()) : std::nullopt;
}

QString IniDocument::Setting(const QString& section, const QString& key) const {
    const std::optional<QStringView> v = valueView(section, key);
    return v ? TrimBlanks(v->left(CIniManager::kMaxValueLength)).toString() : QString();
}

IniEntries IniDocument::Entries(const QString& section) const {
    IniEntries out;
    const Section* s = find(section);
    if (!s) return out;
    QStringView k, v;
    for (int i = 0; i < s->lines.size(); ++i) {
        if (!ParseEntry(s->lines.at(i), k, v)) continue;
        if (s->keys.value(FoldedName(k), -1) == i) out.append({k.toString(), v.toString()});
    }
    return out;
}

QStringList IniDocument::SectionNames() const {
    QStringList names;
    QString name;
    for (const Section& s : sections_)
        if (s.listed && ListedName(s.header, name)) names.append(name);
    return names;
}

bool IniDocument::HasSectionName(const QString& section) const {
    const QString wanted = section.toUpper();
    QString name;
    for (const Section& s : sections_)
        if (s.listed && ListedName(s.header, name) && name.toUpper() == wanted) return true;
    return false;
}

bool IniDocument::Storable(const QString& section, const QString& key) {
    return StorableNames(TrimBlanks(OneLine(section)).toString(), TrimBlanks(OneLine(key)).toString());
}

void IniDocument::Set(const QString& section, const QString& key, const QString& value) {
    const QString sec = TrimBlanks(OneLine(section)).toString();
    const QString k = TrimBlanks(OneLine(key)).toString();
    if (!StorableNames(sec, k)) return;
    const QString line = k + QLatin1Char('=') + OneLine(value);
    Section* s = find(sec);
    if (!s) {
        // A blank line between sections, as the shipped files have, keeps the file easy to read by eye.
        QStringList& tail = sections_.empty() ? preamble_ : sections_.back().lines;
        const QString* lastLine = !tail.isEmpty()      ? &tail.last()
                                  : !sections_.empty() ? &sections_.back().header
                                                       : nullptr;
        if (lastLine && !IsBlankLine(*lastLine)) tail.append(QString());
        Section n;
        n.header = QLatin1Char('[') + sec + QLatin1Char(']');
        n.name = sec;
        QString listedName;
        n.listed = ListedName(n.header, listedName);
        n.lines.append(line);
        n.indexKeys();
        firstSection_.insert(FoldedName(sec), static_cast<int>(sections_.size()));
        sections_.push_back(std::move(n));
        changed_ = true;
        return;
    }
    const auto it = s->keys.constFind(FoldedName(k));
    if (it != s->keys.cend()) {
        QStringView ek, ev;
        ParseEntry(s->lines.at(*it), ek, ev);
        // Keep the key as it was spelt in the file; only the value changes.
        QString replaced = ek.toString() + QLatin1Char('=') + OneLine(value);
        if (replaced != s->lines.at(*it)) {
            s->lines[*it] = std::move(replaced);
            changed_ = true;
        }
        return;
    }
    // New keys go after the section's last line, before the blank lines that separate it from the next.
    // Only blank lines follow that place, so no indexed entry moves.
    int pos = static_cast<int>(s->lines.size());
    while (pos > 0 && IsBlankLine(s->lines.at(pos - 1)))
        --pos;
    s->lines.insert(pos, line);
    s->keys.insert(FoldedName(k), pos);
    changed_ = true;
}

void IniDocument::RemoveKey(const QString& section, const QString& key) {
    Section* s = find(section);
    if (!s) return;
    const QString folded = FoldedName(key);
    if (!s->keys.contains(folded)) return;
    QStringList kept;
    kept.reserve(s->lines.size());
    QStringView k, v;
    for (const QString& l : std::as_const(s->lines))
        if (!ParseEntry(l, k, v) || FoldedName(k) != folded) kept.append(l);
    s->lines = std::move(kept);
    s->indexKeys();
    changed_ = true;
}

void IniDocument::RemoveSection(const QString& section) {
    // Every copy goes: a second header of the same name would otherwise surface with old values. Headers
    // are matched without their blanks, so a name listed with them ("[ Play Sets]") is found too.
    const QString folded = FoldedName(TrimBlanks(section));
    if (!firstSection_.contains(folded)) return;
    std::erase_if(sections_, [&](const Section& s) { return FoldedName(s.name) == folded; });
    indexSections();
    changed_ = true;
}
