#pragma once
// Where things lie on the felt, in the felt's own pixels (the window scales them on high-DPI screens).
// Table play places cards and hit-tests clicks with these; the window draws at the same places.

namespace felt {

struct Point {
    int x;
    int y;
};

// Edges included, as the clicks have always been tested.
struct Rect {
    int left;
    int top;
    int right;
    int bottom;
    constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// A card's face.
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

// The first hand's two cards; every further card of a player's hand lies one step right and down of the
// last one.
inline constexpr Point kPlayerFirstCard{30, 120};
inline constexpr Point kPlayerSecondCard{42, 132};
inline constexpr int kPlayerCardStep = 12;
// The places of split hands 2 to 5: their first card's left edge, on the first hand's row.
inline constexpr int kSplitHandLeft[] = {138, 245, 353, 461};
inline constexpr int kSplitHandTop = kPlayerFirstCard.y;

// The dealer's up-card and hole card; each card drawn lies one step right of the last.
inline constexpr Point kDealerUpCard{105, 12};
inline constexpr Point kDealerHoleCard{135, 12};
inline constexpr int kDealerCardStep = 20;

// The betting circle, in felt pixels and in pixels of the frame around the felt.
inline constexpr Rect kBettingCircle{240, 207, 305, 272};
inline constexpr Rect kBettingCircleInFrame{187, 185, 277, 275};

// The chip area's window: a card reaching over its top-left corner is drawn on it as well.
inline constexpr Point kChipArea{356, 279};

// The mouth of the shoe, where dealt cards come from.
inline constexpr Point kShoeMouth{474, 14};

} // namespace felt
