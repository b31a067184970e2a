#include "ui/table/ChipStacks.h"

namespace chipstacks {

namespace {
constexpr int kOrder[] = {10000, 1000, 100, 25, 5, 1};
constexpr int kRise = 3;
} // namespace

QPoint BasePosition(Kind kind, int denomination) {
    const bool bet = kind == Kind::Bet;
    switch (denomination) {
    case 1:
        return bet ? QPoint(256, 245) : QPoint(250, 110);
    case 5:
        return bet ? QPoint(276, 246) : QPoint(286, 110);
    case 25:
        return bet ? QPoint(247, 230) : QPoint(268, 110);
    case 100:
        return bet ? QPoint(266, 231) : QPoint(231, 110);
    case 1000:
        return bet ? QPoint(284, 230) : QPoint(305, 110);
    case 10000:
        return bet ? QPoint(266, 217) : QPoint(323, 110);
    default:
        return {};
    }
}

QList<Placement> Layout(Kind kind, const QList<int32_t>& chips) {
    QList<Placement> out;
    for (const int denomination : kOrder) {
        const QPoint base = BasePosition(kind, denomination);
        int k = 0;
        for (const int32_t chip : chips)
            if (chip == denomination) out.append({denomination, base - QPoint(0, kRise * k++)});
    }
    return out;
}

} // namespace chipstacks
