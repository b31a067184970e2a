#pragma once
// The true-count drill: a running count and a discard tray holding part of a shoe; the player estimates
// the decks left in the shoe and the true count. A decks-left answer is right within half the step a
// counter estimates in (quarter decks below two decks left, half decks up to six, whole decks above); the
// true count is the running count per deck left rounded down, as the simulator rounds it (-2.5 is -3),
// from the exact decks left or from the player's own accepted estimate.

#include <QString>

class RandomSource;

namespace counting {

struct TrueCountQuestion {
    int decks = 6;      // decks in the shoe
    int cardsDealt = 0; // in the discard tray
    int runningCount = 0;
    int cardsLeft() const { return decks * 52 - cardsDealt; }
    double decksLeft() const { return cardsLeft() / 52.0; }
    double decksDealt() const { return cardsDealt / 52.0; }
};

// A question for a shoe of `decks` decks (1..8): at least a quarter deck dealt and half a deck left, and
// a running count that gives a true count from about -6 to +8.
TrueCountQuestion MakeTrueCountQuestion(int decks, RandomSource& random);

// The step of a counter's estimate with this many decks left: 0.25, 0.5 or 1.
double DeckEstimateStep(double decksLeft);
bool DecksLeftRight(const TrueCountQuestion& q, double answer);
// Running count / decks left, rounded down.
int FlooredTrueCount(int runningCount, double decksLeft);
// The true count the drill expects from the exact decks left.
int ExpectedTrueCount(const TrueCountQuestion& q);
// Right when it is the floored true count of the exact decks left, or of the player's decks answer when
// that answer was right.
bool TrueCountRight(const TrueCountQuestion& q, double decksAnswer, int trueCountAnswer);

// One timed run of questions.
class TrueCountRun {
public:
    static constexpr int kQuestions = 10;
    // Records an answer; both parts right makes the question right.
    void Answer(bool decksRight, bool countRight) {
        ++answered_;
        if (decksRight) ++decksRight_;
        if (countRight) ++countRight_;
        if (decksRight && countRight) ++right_;
    }
    int answered() const { return answered_; }
    int right() const { return right_; }
    int decksRight() const { return decksRight_; }
    int countRight() const { return countRight_; }
    bool finished() const { return answered_ >= kQuestions; }
    // Every question of the run right: only such a run's time may become the best time.
    bool perfect() const { return finished() && right_ == kQuestions; }
    // "7 of 10 right".
    QString ScoreText() const;

private:
    int answered_ = 0;
    int right_ = 0;
    int decksRight_ = 0;
    int countRight_ = 0;
};

} // namespace counting
