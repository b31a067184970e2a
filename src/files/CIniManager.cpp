#include "files/CIniManager.h"

#include "files/SafeWrite.h"
#include "files/TrimBlanks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <array>
#include <ctime>
#include <memory>
#include <sys/stat.h>

namespace {

// Windows-1252 at 0x80..0x9F. The five bytes the code page leaves unassigned read as the code point of the
// same number, so every byte survives a read and a write unchanged.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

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
// The documents of the files in use, shared by every manager bound to the same path.

namespace {

// What the file system tells of a file: a rename gives a new inode, a write in place a new size or time.
struct Stamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> StampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec,
                 st.st_ctim.tv_sec * 1'000'000'000LL + st.st_ctim.tv_nsec};
}

// File times move in steps of the kernel's clock tick (and of two seconds on some file systems): a file
// rewritten in place twice within one step at the same size keeps its stamp. A document read that soon
// after the file's last change is compared with the file's bytes at each use until the change is older.
constexpr qint64 kRacyNs = 2'500'000'000LL;

bool Racy(const Stamp& s) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec - s.mtimeNs < kRacyNs;
}

class DocumentCache {
public:
    static DocumentCache& Instance() {
        static DocumentCache cache;
        return cache;
    }

    std::shared_ptr<const IniDocument> Get(const QString& path) {
        QMutexLocker lock(&mutex_);
        const std::optional<Stamp> stamp = StampOf(path);
        if (!stamp) {
            entries_.remove(path);
            return std::make_shared<const IniDocument>(IniDocument::Load(path));
        }
        const auto it = entries_.find(path);
        if (it != entries_.end() && it->stamp == *stamp) {
            it->used = ++clock_;
            if (!it->racy) return it->doc;
            const SettingsFileBytes now = ReadSettingsFileBytes(path);
            if (now.status == SettingsFileBytes::Status::Read && now.bytes == it->bytes &&
                StampOf(path) == stamp) {
                if (!Racy(*stamp)) {
                    it->racy = false;
                    it->bytes.clear();
                }
                return it->doc;
            }
        }
        SettingsFileBytes read = ReadSettingsFileBytes(path);
        if (read.status != SettingsFileBytes::Status::Read) {
            entries_.remove(path);
            auto refused = std::make_shared<IniDocument>();
            refused->SetRefusal(read.problem);
            return refused;
        }
        const QByteArray bytes = std::move(read.bytes);
        auto doc = std::make_shared<IniDocument>(IniDocument::FromBytes(bytes));
        ++readings_;
        doc->MarkWritten();
        // A file that changed while it was read is not kept: the next read looks again.
        if (StampOf(path) == stamp)
            keep(path, *stamp, doc, bytes);
        else
            entries_.remove(path);
        return doc;
    }

    // The document as just written to the file.
    void Written(const QString& path, std::shared_ptr<const IniDocument> doc, const QByteArray& bytes) {
        QMutexLocker lock(&mutex_);
        const std::optional<Stamp> stamp = StampOf(path);
        if (stamp)
            keep(path, *stamp, std::move(doc), bytes);
        else
            entries_.remove(path);
    }

    quint64 Readings() {
        QMutexLocker lock(&mutex_);
        return readings_;
    }

    // One writer at a time, so no change is built on a document another writer is replacing.
    QMutex& WriteMutex() { return writeMutex_; }

private:
    struct Cached {
        Stamp stamp;
        std::shared_ptr<const IniDocument> doc;
        QByteArray bytes; // kept only while racy
        bool racy = false;
        quint64 used = 0;
    };
    static constexpr int kMaxFiles = 64;

    void keep(const QString& path, const Stamp& stamp, std::shared_ptr<const IniDocument> doc,
              const QByteArray& bytes) {
        Cached c;
        c.stamp = stamp;
        c.doc = std::move(doc);
        c.racy = Racy(stamp);
        if (c.racy) c.bytes = bytes;
        c.used = ++clock_;
        entries_.insert(path, std::move(c));
        if (entries_.size() <= kMaxFiles) return;
        auto oldest = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->used < oldest->used) oldest = it;
        entries_.erase(oldest);
    }

    QMutex mutex_;
    QMutex writeMutex_;
    QHash<QString, Cached> entries_;
    quint64 clock_ = 0;
    quint64 readings_ = 0;
};

std::shared_ptr<const IniDocument> DocumentOf(const QString& path) {
    if (path.isEmpty()) return std::make_shared<const IniDocument>();
    return DocumentCache::Instance().Get(path);
}

// The document becomes the file through a temporary file in the same folder renamed over the old one, so
// readers see the old or the new file, never a part; the managers then read it from memory.
bool WriteDocument(const QString& path, std::shared_ptr<IniDocument> doc) {
    const QByteArray after = doc->ToBytes();
    // A full disk is seen before the rename: the old file stays whole and the document is not taken
    // as written, so the next read still finds what the file holds.
    if (!files::ReplaceFile(path, after)) return false;
    doc->MarkWritten();
    DocumentCache::Instance().Written(path, std::move(doc), after);
    return true;
}

// Changes the document and writes it back in one step.
template <typename Edit> bool Rewrite(const QString& path, const Edit& edit) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    if (!info.dir().exists()) return false;
    if (info.exists() && (!info.isFile() || !info.isWritable())) return false;
    DocumentCache& cache = DocumentCache::Instance();
    QMutexLocker lock(&cache.WriteMutex());
    const std::shared_ptr<const IniDocument> current = cache.Get(path);
    // A file that is there but cannot be read must not be replaced by the one key being written.
    if (info.exists() && !current->existed()) return false;
    auto doc = std::make_shared<IniDocument>(*current);
    edit(*doc);
    // Nothing changed; a file that was not in canonical form is still left as it is.
    if (doc->existed() && !doc->changed()) return true;
    return WriteDocument(path, std::move(doc));
}

} // namespace

QString CIniManager::GetSetting(const QString& theSection, const QString& theKey) const {
    return DocumentOf(path_)->Setting(theSection, theKey);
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
    QMutexLocker lock(&DocumentCache::Instance().WriteMutex());
    return WriteDocument(path_, std::make_shared<IniDocument>(doc));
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
    const std::shared_ptr<const IniDocument> doc = DocumentOf(path_);
    // The section came through a block of kMaxSectionBytes: "key=value" lines each ended by a NUL and the
    // block by one more. Entries that do not fit whole are not read.
    int used = 1;
    for (const IniEntry& e : doc->Entries(theSection)) {
        used += static_cast<int>(e.first.size() + 1 + e.second.size() + 1);
        if (used > kMaxSectionBytes) break;
        QString v = TrimBlanks(QStringView(e.second).left(kMaxValueLength)).toString();
        if (v.isEmpty()) v = BoolText(true);
        theArray.append({e.first, v});
    }
    return static_cast<int>(theArray.size());
}

QString CIniManager::FileProblem() const {
    return DocumentOf(path_)->refusal();
}

bool CIniManager::SectExist(const QString& theSection) const {
    return DocumentOf(path_)->HasSectionName(theSection);
}

bool CIniManager::DeleteSetting(const QString& theSection, const QString& theKey) {
    if (!QFileInfo::exists(path_)) return true;
    return Rewrite(path_, [&](IniDocument& d) { d.RemoveKey(theSection, theKey); });
}

bool CIniManager::DeleteSection(const QString& theSection) {
    if (!QFileInfo::exists(path_)) return true;
    return Rewrite(path_, [&](IniDocument& d) { d.RemoveSection(theSection); });
}

quint64 CIniManager::Readings() {
    return DocumentCache::Instance().Readings();
}

QString CIniManager::StripComment(const QString& StrIn) {
    const qsizetype semi = StrIn.indexOf(QLatin1Char(';'));
    if (semi == 0) return QString();
    const QString kept = semi > 0 ? StrIn.left(semi) : StrIn;
    return TrimBlanks(kept).toString();
}

QString CIniManager::DecodeText(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *to++ = b >= 0x80 && b <= 0x9F ? QChar(kHighControls[b - 0x80]) : QChar(b);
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
