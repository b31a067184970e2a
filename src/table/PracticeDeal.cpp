#include "table/PracticeDeal.h"

#include "common/Random.h"

namespace practice {

namespace {

QString NameOf(int value, RandomSource& random) {
    if (value == 1) return QStringLiteral("Ace");
    if (value == 10) {
        static const char* const tens[] = {"10", "Jack", "Queen", "King"};
        return QString::fromLatin1(tens[random.pick(0, 3)]);
    }
    return QString::number(value);
}

// The up-card value of a column: 1..8 are 2..9, 9 a ten, 10 the Ace.
int UpValue(int column) {
    return column == 10 ? 1 : column + 1;
}

} // namespace

QString ModeCaption(Mode mode) {
    switch (mode) {
    case Mode::Hard:
        return QStringLiteral("Hard totals");
    case Mode::Soft:
        return QStringLiteral("Soft hands");
    case Mode::Pairs:
        return QStringLiteral("Pairs");
    case Mode::Weakest:
        return QStringLiteral("My weakest hands");
    case Mode::Off:
        break;
    }
    return QStringLiteral("Off");
}

std::optional<StartCards> CardsFor(const players::MistakeCell& cell, RandomSource& random, bool withUp) {
    if (cell.row < 1 || cell.row > 10 || cell.column < 1 || cell.column > 10) return std::nullopt;
    StartCards out;
    switch (cell.kind) {
    case StrategyKind::Hard: {
        // Two different cards without an ace (a pair would be looked up among the pairs).
        const int total = 18 - cell.row;
        QList<int> lows;
        for (int a = 2; a <= 10; ++a)
            if (const int b = total - a; b > a && b <= 10) lows.append(a);
        if (lows.isEmpty()) return std::nullopt;
        const int a = lows.at(random.pick(0, int(lows.size()) - 1));
        out.first = NameOf(a, random);
        out.second = NameOf(total - a, random);
        if (random.pick(0, 1) == 1) std::swap(out.first, out.second);
        break;
    }
    case StrategyKind::Soft: {
        const int other = 23 - cell.row - 11; // soft 13..20: an ace and a 2..9
        if (cell.row < 3 || other < 2 || other > 9) return std::nullopt;
        out.first = QStringLiteral("Ace");
        out.second = QString::number(other);
        if (random.pick(0, 1) == 1) std::swap(out.first, out.second);
        break;
    }
    case StrategyKind::Pairs: {
        const int value = cell.row == 1 ? 1 : 12 - cell.row;
        out.first = NameOf(value, random);
        out.second = out.first; // same name: a pair under either split rule
        break;
    }
    }
    if (withUp) out.up = NameOf(UpValue(cell.column), random);
    return out;
}

std::optional<StartCards> Pick(Mode mode, RandomSource& random, const QList<players::MistakeCell>& weakest) {
    switch (mode) {
    case Mode::Off:
        return std::nullopt;
    case Mode::Hard:
        return CardsFor({StrategyKind::Hard, random.pick(1, 10), 1}, random, false);
    case Mode::Soft:
        return CardsFor({StrategyKind::Soft, random.pick(3, 10), 1}, random, false);
    case Mode::Pairs:
        return CardsFor({StrategyKind::Pairs, random.pick(1, 10), 1}, random, false);
    case Mode::Weakest: {
        QList<players::MistakeCell> reachable;
        for (const players::MistakeCell& c : weakest)
            if (c.kind != StrategyKind::Soft || c.row >= 3) reachable.append(c);
        if (!reachable.isEmpty())
            return CardsFor(reachable.at(random.pick(0, int(reachable.size()) - 1)), random, true);
        const Mode any[] = {Mode::Hard, Mode::Soft, Mode::Pairs};
        return Pick(any[random.pick(0, 2)], random, {});
    }
    }
    return std::nullopt;
}

} // namespace practice
