/*
 * Builds true-count drill questions and grades both answers: the decks-left estimate within half a
 * counter's step, and the true count as running count over decks left, floored. TrueCountRight
 * accepts a count floored from the exact decks left or from the player's accepted estimate, and
 * TrueCountRun keeps the tallies.
 */
#include "training/counting/TrueCountDrill.h"

#include "common/Random.h"

#include <algorithm>
#include <cmath>

namespace counting {

TrueCountQuestion MakeTrueCountQuestion(int decks, RandomSource& random) {
    TrueCountQuestion q;
    q.decks = std::clamp(decks, 1, 8);
    const int total = q.decks * 52;
    q.cardsDealt = random.pick(13, total - 26);
    const int trueCount = random.pick(-6, 8);
    const int noise = random.pick(-1, 1);
    // Rounding and the noise of -1 to +1 let the floored count differ from the one picked: 6
    // decks, 156 dealt, picked 4, noise -1 gives 11, which floors to 3 over 3 decks.
    q.runningCount = int(std::lround(trueCount * q.decksLeft())) + noise;
    return q;
}

double DeckEstimateStep(double decksLeft) {
    if (decksLeft < 2.0) return 0.25;
    if (decksLeft <= 6.0) return 0.5;
    return 1.0;
}

bool DecksLeftRight(const TrueCountQuestion& q, double answer) {
    const double exact = q.decksLeft();
    return answer > 0 && std::abs(answer - exact) <= DeckEstimateStep(exact) / 2 + 1e-9;
}

int FlooredTrueCount(int runningCount, double decksLeft) {
    if (decksLeft <= 0) return runningCount;
    // The tiny addition keeps a quotient that should be whole from dropping a step; -5 over 2
    // decks is -2.5 and floors to -3.
    return int(std::floor(runningCount / decksLeft + 1e-9));
}

int ExpectedTrueCount(const TrueCountQuestion& q) {
    return FlooredTrueCount(q.runningCount, q.decksLeft());
}

bool TrueCountRight(const TrueCountQuestion& q, double decksAnswer, int trueCountAnswer) {
    if (trueCountAnswer == ExpectedTrueCount(q)) return true;
    return DecksLeftRight(q, decksAnswer) && trueCountAnswer == FlooredTrueCount(q.runningCount, decksAnswer);
}

QString TrueCountRun::ScoreText() const {
    return QStringLiteral("%1 of %2 right").arg(right_).arg(answered_);
}

} // namespace counting
