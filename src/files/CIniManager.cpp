#include "files/CIniManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <array>

namespace {

// Windows-1252 at 0x80..0x9F. The five bytes the code page leaves unassigned read as the code point of the
// same number, so every byte survives a read and a write unchanged.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Spaces and tabs only: a no-break space is part of a value, as it always was in these files.
QString TrimBlanks(const QString& s) {
    qsizetype begin = 0, end = s.size();
    while (begin < end && IsBlank(s.at(begin)))
        ++begin;
    while (end > begin && IsBlank(s.at(end - 1)))
        --end;
    return s.mid(begin, end - begin);
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A header line: "[name]" after leading blanks; the name is the text up to the first ']'.
bool ParseHeader(const QString& line, QString& name) {
    const QString t = TrimBlanks(line);
    if (!t.startsWith(QLatin1Char('['))) return false;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0) return false;
    name = TrimBlanks(t.mid(1, close - 1));
    return true;
}

// An entry line "key=value". Comments, blank lines and lines without '=' are no entries.
bool ParseEntry(const QString& line, QString& key, QString& value) {
    const QString t = TrimBlanks(line);
    if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0) return false;
    key = TrimBlanks(t.left(eq));
    if (key.isEmpty()) return false;
    value = TrimBlanks(t.mid(eq + 1));
    return true;
}

// A line break or NUL inside a name or value would split the line and plant keys or sections of its own.
QString OneLine(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0)) c = QLatin1Char(' ');
    return out;
}

QString NumberText(double d) {
    if (d == static_cast<double>(static_cast<int64_t>(d)) && d > -1e15 && d < 1e15)
        return QString::number(static_cast<int64_t>(d));
    return QString::number(d, 'g', 15);
}

QString BoolText(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// IniDocument

IniDocument IniDocument::Load(const QString& path) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return IniDocument();
    IniDocument doc = FromBytes(f.readAll());
    doc.existed_ = true;
    return doc;
}

IniDocument IniDocument::FromBytes(const QByteArray& bytes) {
    IniDocument doc;
    // A file saved by an editor as UTF-8 with a byte-order mark is read as such instead of losing its
    // first header to the mark; it is written back in the program's code page.
    const bool utf8 = bytes.startsWith("\xEF\xBB\xBF");
    const QString text = utf8 ? QString::fromUtf8(bytes.mid(3)) : CIniManager::DecodeText(bytes);
    doc.lines_ = text.split(QLatin1Char('\n'));
    for (QString& l : doc.lines_)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // The final line break leaves an empty last piece, which is no line of the file.
    if (!doc.lines_.isEmpty() && doc.lines_.last().isEmpty()) doc.lines_.removeLast();
    return doc;
}

QByteArray IniDocument::ToBytes() const {
    QString text;
    for (const QString& l : lines_) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return CIniManager::EncodeText(text);
}

int IniDocument::findSection(const QString& section) const {
    QString name;
    for (int i = 0; i < lines_.size(); ++i)
        if (ParseHeader(lines_.at(i), name) && SameName(name, section)) return i;
    return -1;
}

int IniDocument::sectionEnd(int header) const {
    QString name;
    for (int i = header + 1; i < lines_.size(); ++i)
        if (ParseHeader(lines_.at(i), name)) return i;
    return static_cast<int>(lines_.size());
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const {
    const int h = findSection(section);
    if (h < 0) return std::nullopt;
    const int end = sectionEnd(h);
    QString k, v;
    for (int i = h + 1; i < end; ++i)
        if (ParseEntry(lines_.at(i), k, v) && SameName(k, key)) return v;
    return std::nullopt;
}

QString IniDocument::Setting(const QString& section, const QString& key) const {
    const std::optional<QString> v = Value(section, key);
    return v ? TrimBlanks(v->left(CIniManager::kMaxValueLength)) : QString();
}

IniEntries IniDocument::Entries(const QString& section) const {
    IniEntries out;
    const int h = findSection(section);
    if (h < 0) return out;
    const int end = sectionEnd(h);
    QSet<QString> seen;
    QString k, v;
    for (int i = h + 1; i < end; ++i) {
        if (!ParseEntry(lines_.at(i), k, v)) continue;
        const QString folded = k.toCaseFolded();
        if (seen.contains(folded)) continue;
        seen.insert(folded);
        out.append({k, v});
    }
    return out;
}

QStringList IniDocument::SectionNames() const {
    QStringList names;
    for (const QString& line : lines_) {
        const QString s = CIniManager::StripComment(line);
        if (!s.startsWith(QLatin1Char('['))) continue;
        const qsizetype close = s.indexOf(QLatin1Char(']'));
        if (close == s.size() - 1) names.append(s.mid(1, close - 1));
    }
    return names;
}

bool IniDocument::Storable(const QString& section, const QString& key) {
    const QString sec = TrimBlanks(OneLine(section));
    const QString k = TrimBlanks(OneLine(key));
    return !sec.isEmpty() && !sec.contains(QLatin1Char(']')) && !k.isEmpty() &&
           !k.contains(QLatin1Char('=')) && !k.startsWith(QLatin1Char(';')) &&
           !k.startsWith(QLatin1Char('['));
}

void IniDocument::Set(const QString& section, const QString& key, const QString& value) {
    if (!Storable(section, key)) return;
    const QString sec = TrimBlanks(OneLine(section));
    const QString k = TrimBlanks(OneLine(key));
    const QString line = k + QLatin1Char('=') + OneLine(value);
    const int h = findSection(sec);
    if (h < 0) {
        // A blank line between sections, as the shipped files have, keeps the file easy to read by eye.
        if (!lines_.isEmpty() && !TrimBlanks(lines_.last()).isEmpty()) lines_.append(QString());
        lines_.append(QLatin1Char('[') + sec + QLatin1Char(']'));
        lines_.append(line);
        return;
    }
    const int end = sectionEnd(h);
    QString ek, ev;
    int lastContent = h;
    for (int i = h + 1; i < end; ++i) {
        const QString& l = lines_.at(i);
        if (ParseEntry(l, ek, ev) && SameName(ek, k)) {
            // Keep the key as it was spelt in the file; only the value changes.
            lines_[i] = ek + QLatin1Char('=') + OneLine(value);
            return;
        }
        if (!TrimBlanks(l).isEmpty()) lastContent = i;
    }
    // New keys go after the section's last line, before the blank lines that separate it from the next.
    lines_.insert(lastContent + 1, line);
}

void IniDocument::RemoveKey(const QString& section, const QString& key) {
    const int h = findSection(section);
    if (h < 0) return;
    int end = sectionEnd(h);
    QString k, v;
    for (int i = h + 1; i < end;) {
        if (ParseEntry(lines_.at(i), k, v) && SameName(k, key)) {
            lines_.removeAt(i);
            --end;
        } else {
            ++i;
        }
    }
}

void IniDocument::RemoveSection(const QString& section) {
    // Every copy goes: a second header of the same name would otherwise surface with old values.
    for (int h = findSection(section); h >= 0; h = findSection(section)) {
        const int end = sectionEnd(h);
        lines_.erase(lines_.begin() + h, lines_.begin() + end);
    }
}

// ---------------------------------------------------------------------------------------------------------
// CIniManager

namespace {

// The bytes become the file through a temporary file in the same folder renamed over the old one, so
// readers see the old or the new file, never a part.
bool WriteWhole(const QString& path, const QByteArray& after) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(after) != after.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

// Reads, changes and writes back in one step. The new text goes to a temporary file in the same folder
// that is renamed over the old one, so readers see the old or the new file, never a part.
template <typename Edit> bool Rewrite(const QString& path, const Edit& edit) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    if (!info.dir().exists()) return false;
    if (info.exists() && (!info.isFile() || !info.isWritable())) return false;
    IniDocument doc = IniDocument::Load(path);
    // A file that is there but cannot be read must not be replaced by the one key being written.
    if (info.exists() && !doc.existed()) return false;
    const QByteArray before = doc.existed() ? doc.ToBytes() : QByteArray();
    edit(doc);
    const QByteArray after = doc.ToBytes();
    if (doc.existed() && after == before) {
        // Nothing changed; a file that was not in canonical form is still left as it is.
        return true;
    }
    return WriteWhole(path, after);
}

} // namespace

QString CIniManager::GetSetting(const QString& theSection, const QString& theKey) const {
    return IniDocument::Load(path_).Setting(theSection, theKey);
}

QString CIniManager::GetSetting(const QString& theSection, const QString& theKey,
                                const QString& theDefault) const {
    const QString v = GetSetting(theSection, theKey);
    return v.isEmpty() ? theDefault : v;
}

QString CIniManager::GetSetting(const QString& theSection, const QString& theKey,
                                const char* theDefault) const {
    return GetSetting(theSection, theKey, QString::fromLatin1(theDefault));
}

QString CIniManager::GetSetting(const QString& theSection, const QString& theKey, double theDefault) const {
    return GetSetting(theSection, theKey, NumberText(theDefault));
}

QString CIniManager::GetSetting(const QString& theSection, const QString& theKey, bool theDefault) const {
    return GetSetting(theSection, theKey, BoolText(theDefault));
}

bool CIniManager::SaveSetting(const QString& theSection, const QString& theKey, const QString& thevalue) {
    if (!IniDocument::Storable(theSection, theKey)) return false;
    return Rewrite(path_, [&](IniDocument& d) { d.Set(theSection, theKey, thevalue); });
}

bool CIniManager::SaveSetting(const QString& theSection, const QString& theKey, const char* thevalue) {
    return SaveSetting(theSection, theKey, QString::fromLatin1(thevalue));
}

bool CIniManager::SaveSetting(const QString& theSection, const QString& theKey, double thevalue) {
    return SaveSetting(theSection, theKey, NumberText(thevalue));
}

bool CIniManager::SaveSetting(const QString& theSection, const QString& theKey, bool thevalue) {
    return SaveSetting(theSection, theKey, BoolText(thevalue));
}

bool CIniManager::SaveSettings(const QString& theSection, const IniEntries& entries) {
    return Rewrite(path_, [&](IniDocument& d) {
        for (const IniEntry& e : entries)
            d.Set(theSection, e.first, e.second);
    });
}

bool CIniManager::Update(const std::function<void(IniDocument&)>& edit) {
    return Rewrite(path_, edit);
}

bool CIniManager::Store(const IniDocument& doc) {
    if (path_.isEmpty()) return false;
    const QFileInfo info(path_);
    if (!info.dir().exists()) return false;
    if (info.exists() && (!info.isFile() || !info.isWritable() || !info.isReadable())) return false;
    return WriteWhole(path_, doc.ToBytes());
}

bool CIniManager::GetTrueFalseSetting(const QString& theSection, const QString& theKey,
                                      bool theDefault) const {
    const QString v = GetSetting(theSection, theKey).toUpper();
    if (v.isEmpty()) return theDefault;
    static const QStringList yes = {QStringLiteral("YES"), QStringLiteral("Y"),  QStringLiteral("TRUE"),
                                    QStringLiteral("T"),   QStringLiteral("ON"), QStringLiteral("1"),
                                    QStringLiteral("-1")};
    return yes.contains(v);
}

bool CIniManager::SaveTrueFalseSetting(const QString& theSection, const QString& theKey, bool thevalue) {
    return SaveSetting(theSection, theKey, thevalue ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

int CIniManager::GetSectionEntries(const QString& theSection, IniEntries& theArray) const {
    theArray.clear();
    const IniDocument doc = IniDocument::Load(path_);
    // The section came through a block of kMaxSectionBytes: "key=value" lines each ended by a NUL and the
    // block by one more. Entries that do not fit whole are not read.
    int used = 1;
    for (const IniEntry& e : doc.Entries(theSection)) {
        used += static_cast<int>(e.first.size() + 1 + e.second.size() + 1);
        if (used > kMaxSectionBytes) break;
        QString v = TrimBlanks(e.second.left(kMaxValueLength));
        if (v.isEmpty()) v = BoolText(true);
        theArray.append({e.first, v});
    }
    return static_cast<int>(theArray.size());
}

bool CIniManager::SectExist(const QString& theSection) const {
    const QStringList names = IniDocument::Load(path_).SectionNames();
    for (const QString& n : names)
        if (n.toUpper() == theSection.toUpper()) return true;
    return false;
}

bool CIniManager::DeleteSetting(const QString& theSection, const QString& theKey) {
    if (!QFileInfo::exists(path_)) return true;
    return Rewrite(path_, [&](IniDocument& d) { d.RemoveKey(theSection, theKey); });
}

bool CIniManager::DeleteSection(const QString& theSection) {
    if (!QFileInfo::exists(path_)) return true;
    return Rewrite(path_, [&](IniDocument& d) { d.RemoveSection(theSection); });
}

QString CIniManager::StripComment(const QString& StrIn) {
    const qsizetype semi = StrIn.indexOf(QLatin1Char(';'));
    if (semi == 0) return QString();
    const QString kept = semi > 0 ? StrIn.left(semi) : StrIn;
    return TrimBlanks(kept);
}

QString CIniManager::DecodeText(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out.append(b >= 0x80 && b <= 0x9F ? QChar(kHighControls[b - 0x80]) : QChar(b));
    }
    return out;
}

QByteArray CIniManager::EncodeText(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        char byte = '?';
        for (int i = 0; i < 32; ++i)
            if (kHighControls[i] == u) {
                byte = static_cast<char>(0x80 + i);
                break;
            }
        out.append(byte);
    }
    return out;
}

bool CIniManager::CanEncode(const QString& text) {
    const QByteArray bytes = EncodeText(text);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes.at(i) == '?' && text.at(i) != QLatin1Char('?')) return false;
    return true;
}

namespace FileOps {

bool FileExists(const QString& path) {
    if (path.trimmed().isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

} // namespace FileOps
