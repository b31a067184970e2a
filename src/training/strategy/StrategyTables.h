#pragma once
// The current basic strategy: three tables of move codes (hard totals, soft totals, pairs) by player hand
// and dealer up-card, and the .BST file that stores them. A cell is indexed 1 to 100 as
// (row - 1) * 10 + column; column 1..8 are the up-cards 2..9, column 9 any ten, column 10 the Ace.

#include <QString>
#include <QStringList>
#include <array>

class CIniManager;
class IniDocument;

// The eight table codes and the five moves they resolve into.
namespace movecode {
inline const QString Stand = QStringLiteral("S");
inline const QString Hit = QStringLiteral("H");
inline const QString Double = QStringLiteral("D");
inline const QString Split = QStringLiteral("P");
inline const QString Surrender = QStringLiteral("R");
// "S", "H", "Ds", "Dh", "Ps", "Ph", "Rs", "Rh" - exact case.
bool IsTableCode(const QString& code);
const QStringList& TableCodes();
} // namespace movecode

using StrategyTable = std::array<QString, 101>; // index 0 unused

enum class StrategyKind { Hard = 0, Soft = 1, Pairs = 2 };

struct StrategyTables {
    StrategyTable StrategyHard;
    StrategyTable StrategySoft;
    StrategyTable StrategyPairs;

    StrategyTable& table(StrategyKind kind);
    const StrategyTable& table(StrategyKind kind) const;

    // Every cell empty (what Stop Using leaves behind); an empty cell is shown and looked up as "S".
    void Clear();
    // Every cell "S" (what a missing file reads as).
    void FillStand();
    bool operator==(const StrategyTables&) const = default;

    static int CellIndex(int row, int column) { return (row - 1) * 10 + column; }
    // Column of a dealer up-card by its value (1 = Ace, 10 = any ten-valued card); 0 when out of range.
    static int Column(int upValue);
    // Row of a hand in each table; 0 when the hand has no row (hard 18+ or below 8, soft 2..11, ...).
    static int HardRow(int hardTotal);
    static int SoftRow(int softTotal);
    static int PairRow(int cardValue);

    // The stored cell text at (kind, row, column); "" when empty.
    const QString& Cell(StrategyKind kind, int row, int column) const;
    // The code the strategy gives for a hand: the table cell ("S" for an empty cell), or the fixed answers
    // of hands without a row - hard 18 or more stands, hard below 8 and soft 2..11 hit.
    // `key` is the hard total, the soft total, or the pair's card value (1 = Aces).
    QString Lookup(StrategyKind kind, int key, int upValue) const;
};

// The .BST file: sections "Soft", "Pairs", "Hard", keys "1".."100". Missing or blank values read "S".
// A missing or unreadable file therefore reads as "S" everywhere; reading never fails.
void ReadStrategyFile(const QString& path, StrategyTables& tables);
// The same from a document already read (bytes from anywhere).
void ReadStrategyDocument(const IniDocument& doc, StrategyTables& tables);
// Writes the 300 values (Soft, Pairs, Hard, ascending keys) in one atomic rewrite, replacing them in place
// in an existing file. Returns whether the file was written.
bool WriteStrategyFile(const QString& path, const StrategyTables& tables);
