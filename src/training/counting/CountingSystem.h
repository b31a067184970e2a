#pragma once
// A counting system: a count tag per card value (index 1 = Ace, 2..9 the pips, 10 every ten-valued card)
// and the start count of a fresh shoe, and its .CSY file (section "System", keys "StartCount", "1".."10").

#include <QString>
#include <array>

class IniDocument;

struct CountingSystemValues {
    int StartCount = 0;
    std::array<int, 11> CountValues{}; // index 0 unused
    bool operator==(const CountingSystemValues&) const = default;

    static constexpr int kTagMin = -10, kTagMax = 10;
    static constexpr int kStartMin = -99, kStartMax = 99;
};

struct CountingSystemReadResult {
    bool ok = true; // false: a value outside its range stopped the reading
    QString badKey; // the key that stopped it
    int badValue = 0;
    QString badText;       // the key's value as it stands in the file
    int low = 0, high = 0; // the range the key's value must lie in
};

// Reads "StartCount" then "1".."10". A missing or blank key reads 0; a value is its leading number rounded
// halves to even. A value outside its range (tags -10..10, start -99..99) stops the reading there: the keys
// before it are taken, the rest keep what `values` held.
CountingSystemReadResult ReadCountingSystemFile(const QString& path, CountingSystemValues& values);
// The same from a document already read (bytes from anywhere).
CountingSystemReadResult ReadCountingSystemDocument(const IniDocument& doc, CountingSystemValues& values);
// Writes "StartCount" and "1".."10" in one atomic rewrite. Returns whether the file was written.
bool WriteCountingSystemFile(const QString& path, const CountingSystemValues& values);
