#pragma once
// Where the chips of a bet or an insurance lie on the felt: one stack per denomination, each growing
// upward 3 pixels per chip from its base position; later denominations lie over earlier ones.

#include <QList>
#include <QPoint>
#include <cstdint>

namespace chipstacks {

enum class Kind { Bet, Insurance };

struct Placement {
    int denomination;
    QPoint topLeft; // felt pixels of the chip's 13 x 13 picture
};

// Base position (lowest chip) of a denomination's stack; (0, 0) for an unknown denomination.
QPoint BasePosition(Kind kind, int denomination);

// The pictures to draw, bottom first, for the chips of a stack given as their values in any order.
// Drawing order is 10000, 1000, 100, 25, 5, 1, each stack from its base upward.
QList<Placement> Layout(Kind kind, const QList<int32_t>& chips);

} // namespace chipstacks
