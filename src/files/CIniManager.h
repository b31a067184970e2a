#pragma once
// Reader and writer of the keyed settings files every data file of the program is made of: sections of
// key=value lines, CR LF line ends, Windows-1252 text. Names match without regard to case and the first
// occurrence of a key wins. A file is parsed once and its document shared by every manager bound to it; a
// read asks the file system whether the file changed since and parses it again only then. Every change is
// written at once through a temporary file and a rename, so several managers bound to one file see each
// other's writes and a crash never leaves a half-written file.

#include "files/IniDocument.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>

class CIniManager {
public:
    CIniManager() = default;
    explicit CIniManager(const QString& theInifile) : path_(theInifile) {}

    // Binds the manager to a file; the file need not exist.
    void Init(const QString& theInifile) { path_ = theInifile; }
    const QString& path() const { return path_; }

    // The value, trimmed and cut to 254 characters; "" when missing.
    QString GetSetting(const QString& theSection, const QString& theKey) const;
    // As above, but a missing or empty value gives the default as text.
    QString GetSetting(const QString& theSection, const QString& theKey, const QString& theDefault) const;
    QString GetSetting(const QString& theSection, const QString& theKey, const char* theDefault) const;
    template <typename T>
    requires std::integral<T> &&(!std::same_as<T, bool>)QString
        GetSetting(const QString& theSection, const QString& theKey, T theDefault) const {
        return GetSetting(theSection, theKey, WholeText(theDefault));
    }
    QString GetSetting(const QString& theSection, const QString& theKey, double theDefault) const;
    QString GetSetting(const QString& theSection, const QString& theKey, bool theDefault) const;

    // Writes are silent about failure (a missing folder, a read-only folder); the result says whether the
    // file now holds the value, for callers that care.
    bool SaveSetting(const QString& theSection, const QString& theKey, const QString& thevalue);
    bool SaveSetting(const QString& theSection, const QString& theKey, const char* thevalue);
    template <typename T>
    requires std::integral<T> &&(!std::same_as<T, bool>)bool SaveSetting(const QString& theSection,
                                                                         const QString& theKey, T thevalue) {
        return SaveSetting(theSection, theKey, WholeText(thevalue));
    }
    bool SaveSetting(const QString& theSection, const QString& theKey, double thevalue);
    bool SaveSetting(const QString& theSection, const QString& theKey, bool thevalue); // "True"/"False"

    // Several keys of one section in a single atomic rewrite, in the order given.
    bool SaveSettings(const QString& theSection, const IniEntries& entries);
    // Any change to the file as one atomic rewrite (a strategy file writes 300 keys in three sections).
    bool Update(const std::function<void(IniDocument&)>& edit);
    // The document becomes the whole file in one atomic rewrite, without reading the file first: for an
    // owner that keeps the file's document in memory. A file that cannot be read is not replaced.
    bool Store(const IniDocument& doc);

    // "YES", "Y", "TRUE", "T", "ON", "1", "-1" are yes; an empty or missing value gives the default.
    bool GetTrueFalseSetting(const QString& theSection, const QString& theKey, bool theDefault = false) const;
    bool SaveTrueFalseSetting(const QString& theSection, const QString& theKey,
                              bool thevalue); // "TRUE"/"FALSE"

    // Every entry of the section in file order (first occurrence of each key); an empty value reads "True".
    int GetSectionEntries(const QString& theSection, IniEntries& theArray) const;
    bool SectExist(const QString& theSection) const;
    // Why the file is not read at all (a device in its place, a file far too large for settings), naming
    // it; "" when it is read or simply missing.
    QString FileProblem() const;

    bool DeleteSetting(const QString& theSection, const QString& theKey);
    bool DeleteSection(const QString& theSection);

    // The line without its comment, trimmed.
    static QString StripComment(const QString& StrIn);

    // Windows-1252 decoding and encoding of the stored bytes.
    static QString DecodeText(const QByteArray& bytes);
    static QByteArray EncodeText(const QString& text);
    // Whether every character of the text has a byte in Windows-1252, so it reads back as written; a
    // dialog that takes a name which becomes a key or a file name can refuse the others.
    static bool CanEncode(const QString& text);

    // How many times managers have parsed a file since the program started: a file is parsed once and
    // again only after it changed.
    static quint64 Readings();

    static constexpr int kMaxValueLength = 254;
    static constexpr int kMaxSectionBytes = 8192;

private:
    template <typename T> static QString WholeText(T v) {
        if constexpr (std::is_signed_v<T>)
            return QString::number(static_cast<long long>(v));
        else
            return QString::number(static_cast<unsigned long long>(v));
    }
    QString path_;
};

namespace FileOps {
// Yes when the path names an existing file that is neither a folder nor hidden; any error gives no.
bool FileExists(const QString& path);
} // namespace FileOps
