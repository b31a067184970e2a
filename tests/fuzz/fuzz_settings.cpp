// The settings document on any bytes: parsing never fails, a document written out reads back the same,
// and a value written reads back as written.

#include "files/CIniManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool ok) {
    if (!ok) std::abort();
}

QString Trimmed(QString s) {
    for (QChar& c : s)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0)) c = QLatin1Char(' ');
    while (!s.isEmpty() && (s.front() == QLatin1Char(' ') || s.front() == QLatin1Char('\t')))
        s.remove(0, 1);
    while (!s.isEmpty() && (s.back() == QLatin1Char(' ') || s.back() == QLatin1Char('\t')))
        s.chop(1);
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    IniDocument doc = IniDocument::FromBytes(bytes);

    // Every section and key the document names can be asked for.
    const QStringList names = doc.SectionNames();
    // A few sections are enough to reach every path; all of them would make each run quadratic.
    for (const QString& section : names.mid(0, 4)) {
        Require(doc.HasSectionName(section));
        for (const IniEntry& e : doc.Entries(section)) {
            const std::optional<QString> v = doc.Value(section, e.first);
            Require(v.has_value());
            (void)doc.Setting(section, e.first.toLower());
        }
    }
    (void)doc.Setting(QStringLiteral("Options"), QStringLiteral("NumDecks"));

    // What is written out parses to the same lines again (a leading byte-order mark is the one input that
    // is read as another encoding, so it is left out of that check).
    const QByteArray out = doc.ToBytes();
    if (!bytes.startsWith("\xEF\xBB\xBF") && !out.startsWith("\xEF\xBB\xBF"))
        Require(IniDocument::FromBytes(out).ToBytes() == out);

    // A value set from the input's own text reads back as written, and leaves the other sections alone.
    const QString text = CIniManager::DecodeText(bytes.left(300));
    const QString section = names.isEmpty() ? QStringLiteral("Fuzz") : names.first();
    if (IniDocument::Storable(section, QStringLiteral("Key"))) {
        const QString before = doc.Setting(QStringLiteral("Other Section"), QStringLiteral("Key"));
        doc.Set(section, QStringLiteral("Key"), text);
        const std::optional<QString> back = doc.Value(Trimmed(section), QStringLiteral("key"));
        Require(back.has_value() && *back == Trimmed(text));
        if (Trimmed(section).compare(QStringLiteral("Other Section"), Qt::CaseInsensitive) != 0)
            Require(doc.Setting(QStringLiteral("Other Section"), QStringLiteral("Key")) == before);
        doc.RemoveKey(Trimmed(section), QStringLiteral("KEY"));
        Require(!doc.Value(Trimmed(section), QStringLiteral("Key")).has_value());
    }
    if (!names.isEmpty()) {
        doc.RemoveSection(names.first());
        Require(!doc.HasSectionName(names.first()));
    }
    return 0;
}
