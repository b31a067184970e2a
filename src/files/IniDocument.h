#pragma once
// One keyed settings file parsed once and held in memory: the lines as they stand, grouped by section, with
// an index of each section's keys. Reads are lookups instead of scans, and an edit touches only its own
// section, so a settings file of many megabytes or a section of thousands of keys costs no more per read or
// per key than a small one. Parsing works on bytes, so every loader built on it can be fed any input
// without a file.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

using IniEntry = QPair<QString, QString>;
using IniEntries = QList<IniEntry>;

// The bytes of a settings file, read only when the file is an ordinary file of a sane size: a device
// linked in its place (/dev/zero) or a file of gigabytes would otherwise be read until memory runs out.
struct SettingsFileBytes {
    enum class Status { Read, Missing, Unreadable, NotAFile, TooLarge };
    Status status = Status::Missing;
    QByteArray bytes;
    // Why the file was not read, for the player: names the file. "" when read or missing.
    QString problem;
};
inline constexpr qint64 kMaxSettingsFileBytes = 16 * 1024 * 1024;
SettingsFileBytes ReadSettingsFileBytes(const QString& path, qint64 maxBytes = kMaxSettingsFileBytes);

class IniDocument {
public:
    // A missing or unreadable file gives an empty document; one refused (see ReadSettingsFileBytes) says
    // why in refusal().
    static IniDocument Load(const QString& path);
    const QString& refusal() const { return refusal_; }
    void SetRefusal(const QString& why) { refusal_ = why; }
    static IniDocument FromBytes(const QByteArray& bytes);
    QByteArray ToBytes() const;

    bool existed() const { return existed_; }
    // Whether an edit changed a line since the document was read: a save that changes nothing leaves the
    // file as it is.
    bool changed() const { return changed_; }
    // The document now stands in its file as it is.
    void MarkWritten() {
        existed_ = true;
        changed_ = false;
    }

    // The value of the first occurrence of the key in the first section of that name, trimmed of blanks
    // (not cut); nullopt when missing.
    std::optional<QString> Value(const QString& section, const QString& key) const;
    // What GetSetting reads: the value cut to 254 characters and trimmed; "" when missing.
    QString Setting(const QString& section, const QString& key) const;
    // The entries of the section in file order, first occurrence of each key, values trimmed.
    IniEntries Entries(const QString& section) const;
    // Header names found the way SectExist looks for them: a header line that, with its comment stripped,
    // ends at its first ']'.
    QStringList SectionNames() const;
    bool HasSectionName(const QString& section) const;

    // A name that cannot stand in the file as itself (an empty one, a key with '=' or starting like a
    // comment or header, a section with ']') is not written: it would read back as something else.
    static bool Storable(const QString& section, const QString& key);
    void Set(const QString& section, const QString& key, const QString& value);
    void RemoveKey(const QString& section, const QString& key);
    void RemoveSection(const QString& section);

    // The key under which names that match without regard to case meet: the same folding, unit by unit,
    // as QString's case-insensitive comparison.
    static QString FoldedName(QStringView name);

private:
    struct Section {
        QString header;           // the header line as it stands in the file
        QString name;             // the text between '[' and the first ']', trimmed
        bool listed = false;      // found by SectExist
        QStringList lines;        // the lines up to the next header
        QHash<QString, int> keys; // folded key -> index in lines of its first entry
        void indexKeys();
    };
    void append(QString line);
    void indexSections();
    const Section* find(const QString& section) const;
    // The value as it stands in its line, no copy made; valid until the document changes.
    std::optional<QStringView> valueView(const QString& section, const QString& key) const;
    Section* find(const QString& section);

    QStringList preamble_; // lines before the first header: they belong to no section
    std::vector<Section> sections_;
    QHash<QString, int> firstSection_; // folded name -> index of its first section
    bool existed_ = false;
    bool changed_ = false;
    QString refusal_;
};
