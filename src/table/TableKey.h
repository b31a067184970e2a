#pragma once
// The table's keys in the game's terms. The window decodes the keyboard (which key, which layout) and hands
// the table one of these; a key that means nothing at the table is None, which still counts as a key
// press (it clears the advice box).

enum class TableKey {
    None,
    Hit,         // H: hit, or deal between rounds
    Stand,       // S
    Double,      // D
    Split,       // P
    Surrender,   // R
    PlaceBet,    // B
    TakeBetBack, // V
    BetUp,       // + or =
    BetDown,     // -
    SideBetUp,   // Left or ,
    SideBetDown, // Right or .
    Over,        // O: choose Over 13
    Under,       // U: choose Under 13
};
