/*
 * Keeps mistake tallies for each cell of the strategy tables, in memory and in the .MIS file. Read
 * turns the file's sections into a list of cells, Add applies one decision with recency decay, and
 * Weakest ranks cells for practice. RecordDecision does a single read-modify-write of one key
 * through CIniManager. A tally's file text is four comma-separated fields, parsed by ParseTally
 * and written by TallyText, and the cell index on disk maps to a row and a column by tens.
 */
#include "players/MistakeRecord.h"

#include "common/Paths.h"
#include "files/CIniManager.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace players {

namespace {

// A right answer multiplies the decayed weight by 0.8, so a weight of 2.0 falls to 1.6.
constexpr double kRightAnswerKeeps = 0.8;

// Any kind other than Soft or Pairs falls back to the Hard section name.
const QString& SectionOf(StrategyKind kind) {
    static const QString hard = QStringLiteral("Hard");
    static const QString soft = QStringLiteral("Soft");
    static const QString pairs = QStringLiteral("Pairs");
    switch (kind) {
    case StrategyKind::Soft:
        return soft;
    case StrategyKind::Pairs:
        return pairs;
    case StrategyKind::Hard:
        break;
    }
    return hard;
}

constexpr StrategyKind kKinds[] = {StrategyKind::Hard, StrategyKind::Soft, StrategyKind::Pairs};

// Needs exactly four fields. A field that does not parse, a negative count, more errors than
// attempts, or a weight that is negative or not finite rejects the whole tally. The day is not
// range-checked.
std::optional<MistakeTally> ParseTally(const QString& text) {
    const QStringList f = text.split(QLatin1Char(','));
    if (f.size() != 4) return std::nullopt;
    bool ok[4] = {};
    MistakeTally t;
    t.attempts = f[0].trimmed().toInt(&ok[0]);
    t.errors = f[1].trimmed().toInt(&ok[1]);
    t.recent = f[2].trimmed().toDouble(&ok[2]);
    t.day = f[3].trimmed().toLongLong(&ok[3]);
    if (!(ok[0] && ok[1] && ok[2] && ok[3])) return std::nullopt;
    if (t.attempts < 0 || t.errors < 0 || t.errors > t.attempts || !std::isfinite(t.recent) || t.recent < 0)
        return std::nullopt;
    return t;
}

// The weight is written with four decimals, so 1.23456 is stored as 1.2346, and later decay works
// from that rounded value.
QString TallyText(const MistakeTally& t) {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(t.attempts)
        .arg(t.errors)
        .arg(QString::number(t.recent, 'f', 4))
        .arg(t.day);
}

} // namespace

// Decays from the stored day: 28 days on, with a half-life of 14, leaves a quarter of the weight.
// A today before day counts as age 0, so the weight never grows here.
double MistakeTally::RecentOn(qint64 today) const {
    const qint64 age = std::max<qint64>(0, today - day);
    return recent * std::pow(0.5, double(age) / kHalfLifeDays);
}

// A zero from either lookup means the hand or the up-card has no cell in the tables.
std::optional<MistakeCell> CellOf(StrategyKind kind, int key, int upValue) {
    const int column = StrategyTables::Column(upValue);
    int row = 0;
    switch (kind) {
    case StrategyKind::Hard:
        row = StrategyTables::HardRow(key);
        break;
    case StrategyKind::Soft:
        row = StrategyTables::SoftRow(key);
        break;
    case StrategyKind::Pairs:
        row = StrategyTables::PairRow(key);
        break;
    }
    if (row == 0 || column == 0) return std::nullopt;
    return MistakeCell{kind, row, column};
}

// Keeps the profile's folder and base name. paths::FindEntry looks for an existing entry of the
// .MIS name, and the wanted spelling is used when it finds none.
QString MistakesPathForProfile(const QString& profilePath) {
    const QFileInfo info(profilePath);
    const QDir dir = info.dir();
    const QString wanted = info.completeBaseName() + QStringLiteral(".MIS");
    const QString found = paths::FindEntry(dir, wanted);
    return dir.filePath(found.isEmpty() ? wanted : found);
}

// Days since 1970-01-01; earlier dates give negative numbers.
qint64 DayNumber(const QDate& date) {
    return QDate(1970, 1, 1).daysTo(date);
}

// Cells are collected in the order Hard, Soft, Pairs, then file order. Keys outside 1..100 and
// tallies without attempts are skipped. Index 16 maps to row (15/10)+1 = 2 and column (15%10)+1 =
// 6.
MistakeRecord MistakeRecord::Read(const QString& path) {
    MistakeRecord record;
    const IniDocument doc = IniDocument::Load(path);
    for (StrategyKind kind : kKinds) {
        for (const IniEntry& e : doc.Entries(SectionOf(kind))) {
            bool ok = false;
            const int index = e.first.toInt(&ok);
            if (!ok || index < 1 || index > 100) continue;
            const std::optional<MistakeTally> tally = ParseTally(e.second);
            if (!tally || tally->attempts == 0) continue;
            record.cells_.append({MistakeCell{kind, (index - 1) / 10 + 1, (index - 1) % 10 + 1}, *tally});
        }
    }
    return record;
}

// Linear search; a cell not held gives a default tally.
MistakeTally MistakeRecord::Tally(const MistakeCell& cell) const {
    for (const auto& c : cells_)
        if (c.first == cell) return c.second;
    return {};
}

QList<QPair<MistakeCell, MistakeTally>> MistakeRecord::Cells() const {
    return cells_;
}

void MistakeRecord::Set(const MistakeCell& cell, const MistakeTally& tally) {
    for (auto& c : cells_)
        if (c.first == cell) {
            c.second = tally;
            return;
        }
    cells_.append({cell, tally});
}

// A new cell starts with weight 0 dated today. The stored weight is first decayed to today, and
// the day only moves forward. Example: a weight of 1.0 from 14 days ago becomes 0.5, then a wrong
// answer makes it 1.5 and a right one 0.4.
void MistakeRecord::Add(const MistakeCell& cell, bool wrong, qint64 today) {
    auto it = std::find_if(cells_.begin(), cells_.end(), [&](const auto& c) { return c.first == cell; });
    if (it == cells_.end()) {
        cells_.append({cell, MistakeTally{0, 0, 0.0, today}});
        it = cells_.end() - 1;
    }
    MistakeTally& t = it->second;
    t.recent = t.RecentOn(today);
    t.day = std::max(t.day, today);
    ++t.attempts;
    if (wrong) {
        ++t.errors;
        t.recent += 1.0;
    } else {
        t.recent *= kRightAnswerKeeps;
    }
}

// Only cells with at least one error are ranked. Weights within 1e-9 count as equal and fall
// through to errors, then attempts, and stable_sort keeps read order for full ties. An n of zero
// or less gives an empty list.
QList<MistakeCell> MistakeRecord::Weakest(int n, qint64 today, const QList<StrategyKind>& kinds) const {
    QList<QPair<MistakeCell, MistakeTally>> candidates;
    for (const auto& c : cells_)
        if (c.second.errors > 0 && (kinds.isEmpty() || kinds.contains(c.first.kind))) candidates.append(c);
    std::stable_sort(candidates.begin(), candidates.end(), [today](const auto& a, const auto& b) {
        const double ra = a.second.RecentOn(today), rb = b.second.RecentOn(today);
        if (std::abs(ra - rb) > 1e-9) return ra > rb;
        if (a.second.errors != b.second.errors) return a.second.errors > b.second.errors;
        return a.second.attempts > b.second.attempts;
    });
    QList<MistakeCell> out;
    for (const auto& c : candidates) {
        if (out.size() >= n) break;
        out.append(c.first);
    }
    return out;
}

bool RecordDecision(const QString& path, const MistakeCell& cell, bool wrong, qint64 today) {
    // An empty path, or a row or column outside 1..10, writes nothing and returns false.
    if (path.isEmpty() || cell.row < 1 || cell.row > 10 || cell.column < 1 || cell.column > 10) return false;
    CIniManager file(path);
    // Only this cell's key is read and rewritten inside the update. An old value that does not
    // parse restarts at zero attempts dated today instead of failing the write.
    return file.Update([&](IniDocument& doc) {
        MistakeTally t;
        if (const std::optional<QString> old = doc.Value(SectionOf(cell.kind), QString::number(cell.index())))
            t = ParseTally(*old).value_or(MistakeTally{0, 0, 0.0, today});
        else
            t.day = today;
        // A one-cell record reuses Add, so the file path and the in-memory path decay and count
        // the same way.
        MistakeRecord one;
        one.Set(cell, t);
        one.Add(cell, wrong, today);
        doc.Set(SectionOf(cell.kind), QString::number(cell.index()), TallyText(one.Tally(cell)));
    });
}

// The leading space lets it follow a tooltip sentence directly.
QString MistakeResetToolTipNote() {
    return QStringLiteral(" The record of mistakes per hand is cleared too.");
}

// Starts on a new line of the reset question.
QString MistakeResetQuestionNote() {
    return QStringLiteral("\nThe record of your mistakes per hand is cleared too.");
}

} // namespace players
