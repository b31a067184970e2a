#include "training/strategy/StrategyTables.h"

#include "files/CIniManager.h"

namespace movecode {

const QStringList& TableCodes() {
    static const QStringList codes = {QStringLiteral("S"),  QStringLiteral("H"),  QStringLiteral("Ds"),
                                      QStringLiteral("Dh"), QStringLiteral("Ps"), QStringLiteral("Ph"),
                                      QStringLiteral("Rs"), QStringLiteral("Rh")};
    return codes;
}

bool IsTableCode(const QString& code) {
    return TableCodes().contains(code);
}

} // namespace movecode

namespace {

// Section names in the order a new file is written.
struct SectionOf {
    const char* name;
    StrategyKind kind;
};
constexpr SectionOf kSections[] = {
    {"Soft", StrategyKind::Soft}, {"Pairs", StrategyKind::Pairs}, {"Hard", StrategyKind::Hard}};

} // namespace

StrategyTable& StrategyTables::table(StrategyKind kind) {
    switch (kind) {
    case StrategyKind::Soft:
        return StrategySoft;
    case StrategyKind::Pairs:
        return StrategyPairs;
    case StrategyKind::Hard:
        break;
    }
    return StrategyHard;
}

const StrategyTable& StrategyTables::table(StrategyKind kind) const {
    return const_cast<StrategyTables*>(this)->table(kind);
}

void StrategyTables::Clear() {
    for (StrategyTable* t : {&StrategyHard, &StrategySoft, &StrategyPairs})
        t->fill(QString());
}

void StrategyTables::FillStand() {
    for (StrategyTable* t : {&StrategyHard, &StrategySoft, &StrategyPairs}) {
        t->fill(movecode::Stand);
        (*t)[0].clear();
    }
}

int StrategyTables::Column(int upValue) {
    if (upValue == 1) return 10;
    if (upValue >= 2 && upValue <= 10) return upValue - 1;
    return 0;
}

int StrategyTables::HardRow(int hardTotal) {
    return hardTotal >= 8 && hardTotal <= 17 ? 18 - hardTotal : 0;
}

int StrategyTables::SoftRow(int softTotal) {
    if (softTotal == 12) return 1;
    if (softTotal >= 13 && softTotal <= 21) return 23 - softTotal;
    return 0;
}

int StrategyTables::PairRow(int cardValue) {
    if (cardValue == 1) return 1;
    if (cardValue >= 2 && cardValue <= 10) return 12 - cardValue;
    return 0;
}

const QString& StrategyTables::Cell(StrategyKind kind, int row, int column) const {
    static const QString none;
    if (row < 1 || row > 10 || column < 1 || column > 10) return none;
    return table(kind)[CellIndex(row, column)];
}

QString StrategyTables::Lookup(StrategyKind kind, int key, int upValue) const {
    const int column = Column(upValue);
    if (column == 0) return QString();
    int row = 0;
    switch (kind) {
    case StrategyKind::Hard:
        if (key >= 18) return movecode::Stand;
        if (key < 8) return movecode::Hit;
        row = HardRow(key);
        break;
    case StrategyKind::Soft:
        if (key >= 2 && key <= 11) return movecode::Hit;
        row = SoftRow(key);
        break;
    case StrategyKind::Pairs:
        row = PairRow(key);
        break;
    }
    if (row == 0) return QString();
    const QString& cell = Cell(kind, row, column);
    return cell.isEmpty() ? movecode::Stand : cell;
}

void ReadStrategyFile(const QString& path, StrategyTables& tables) {
    ReadStrategyDocument(IniDocument::Load(path), tables);
}

void ReadStrategyDocument(const IniDocument& doc, StrategyTables& tables) {
    for (const SectionOf& s : kSections) {
        StrategyTable& t = tables.table(s.kind);
        t.fill(QString());
        // One pass over the section; keys are looked up as numbers, so "007" is not key 7 but "7" is.
        for (const IniEntry& e : doc.Entries(QString::fromLatin1(s.name))) {
            bool ok = false;
            const int n = e.first.toInt(&ok);
            if (ok && n >= 1 && n <= 100 && e.first == QString::number(n))
                t[n] = e.second.left(CIniManager::kMaxValueLength).trimmed();
        }
        for (int n = 1; n <= 100; ++n)
            if (t[n].isEmpty()) t[n] = movecode::Stand;
        t[0].clear();
    }
}

bool WriteStrategyFile(const QString& path, const StrategyTables& tables) {
    CIniManager file(path);
    return file.Update([&](IniDocument& doc) {
        for (const SectionOf& s : kSections) {
            const StrategyTable& t = tables.table(s.kind);
            const QString section = QString::fromLatin1(s.name);
            for (int n = 1; n <= 100; ++n)
                doc.Set(section, QString::number(n), t[n]);
        }
    });
}
