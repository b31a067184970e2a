#pragma once
// Every duration of the program in one place, in milliseconds. The pauses of table play scale with the
// deal speed the player picks; a pause of 0 is instant (tests and benchmarks play that way).

namespace durations {

// The three pauses of table play for one deal speed: long (a result shown, the dealer's turn), medium
// (a side bet's result, the dealer's cards) and short (between the cards of a deal).
struct DealPauses {
    int longMs;
    int mediumMs;
    int shortMs;
};
inline constexpr DealPauses kSlow{2000, 1000, 200};
inline constexpr DealPauses kNormal{1000, 500, 100};
inline constexpr DealPauses kFast{500, 250, 50};

// Between the settlements of split hands, so the player can read each hand's result.
inline constexpr int kBetweenSplitHands = 1500;

// A dealt card's glide from the shoe to its place (none while the deal pauses are 0).
inline constexpr int kDealGlide = 140;

// The "start a new game" notice blinks on and off at this pace.
inline constexpr int kNoticeBlink = 600;

// After a logged wrong move the status panel shows the right move this long; a soft or pair hand's
// move also holds the table a moment so the word can be read.
inline constexpr int kWrongMoveFlash = 1000;
inline constexpr int kWrongMoveHold = 500;

// The flash-card drill's fixed paces run from one step to six steps between flips; it starts at two.
inline constexpr int kFlashSpeedStep = 500;
inline constexpr int kFlashFirstInterval = 2 * kFlashSpeedStep;

// Automatic test play plays in slices of this length, then lets the window answer its events.
inline constexpr int kTestPlaySlice = 25;

// How often the music loop checks whether the track has ended.
inline constexpr int kMusicLoopCheck = 1000;

} // namespace durations
