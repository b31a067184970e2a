#pragma once
// One seat against the dealer, round after round, on the table's rules: the same deal order, the same
// moves with the same refusals, the same dealer play and settlement, the same shuffle points. Cards are
// ranks in a fixed array, hands fixed arrays of ranks with running totals; a round allocates nothing.
//
// The player's side is a Decider with two members:
//   bool insurance(const Engine&)                  - take insurance (offered against an Ace only);
//   Move decide(const Engine&, const Situation&)   - the move for the hand being played.
// A move the rules refuse is asked again with Situation::refused set; stand is never refused.
//
// Results are in half units of the round's initial bet (a blackjack wins 3, a surrender loses 1), so
// every result of the game is a whole number.

#include "sim/Shoe.h"
#include "sim/SimRules.h"
#include "training/strategy/PlaySituation.h"

#include <array>
#include <cstdint>

namespace sim {

constexpr int ValueOf(int rank) {
    return rank >= 10 ? 10 : rank;
}

struct SimHand {
    static constexpr int kMaxCards = 24;
    uint8_t ranks[kMaxCards];
    uint8_t count = 0;
    uint8_t hard = 0; // aces as 1
    uint8_t aces = 0;
    uint8_t stake = 1; // initial bets on the hand (2 once doubled)
    bool doubled = false;
    bool settled = false;

    void reset(uint8_t bet) {
        count = hard = aces = 0;
        stake = bet;
        doubled = settled = false;
    }
    void add(uint8_t rank) {
        if (count < kMaxCards) ranks[count++] = rank;
        hard = static_cast<uint8_t>(hard + ValueOf(rank));
        aces = static_cast<uint8_t>(aces + (rank == 1));
    }
    // The table's soft total: the first ace as 11, 0 without an ace (not capped at 21).
    int soft() const { return aces ? hard + 10 : 0; }
    int best() const {
        const int s = soft();
        return (hard < s && s < 22) ? s : hard;
    }
};

// What a decider is told about the hand being played.
struct Situation {
    const SimHand* hand = nullptr;
    int up = 0; // dealer's up-card value, 1 = Ace .. 10
    bool splitHand = false;
    // The moves the table's advice counts as possible now (a split may still be refused, e.g. two
    // unlike tens when pairs split by rank).
    bool canDouble = false;
    bool canSplit = false;
    bool canSurrender = false;
    bool refused = false; // the last answer for this hand was refused
    Move refusedMove = Move::Stand;
};

class Engine {
public:
    static constexpr int kMaxHands = 8;

    explicit Engine(const SimRules& rules, uint64_t seed = 0);

    const SimRules& rules() const { return rules_; }
    Shoe& shoe() { return shoe_; }
    const Shoe& shoe() const { return shoe_; }

    // Count tags by card value (index 1 = Ace .. 10) and the count of a fresh shoe.
    void setCount(const std::array<int, 11>& tags, int startCount);
    int runningCount() const { return runningCount_; }
    // Running count per deck still in the shoe.
    double trueCount() const {
        const int left = shoe_.left();
        return left > 0 ? runningCount_ * 52.0 / left : static_cast<double>(runningCount_);
    }
    // Shuffles made so far (the first shoe included).
    long long shuffles() const { return shuffles_; }

    // Starts the next round: a fresh shoe when the shuffle point is reached. A player betting by the
    // count calls it before choosing the bet, so the first bet of a shoe sees the fresh count; playRound
    // calls it when nobody has.
    void startRound() {
        if (started_) return;
        if (rules_.shufflePoint < 0 || shoe_.left() <= rules_.shufflePoint) newShoe();
        started_ = true;
    }
    // Plays one round; returns its result in half units of the initial bet.
    template <class Decider> int playRound(Decider& decider);

    // The last round's hands, for tests and the decision log.
    int handCount() const { return handCount_; }
    const SimHand& hand(int i) const { return hands_[i]; }
    const SimHand& dealer() const { return dealer_; }

private:
    enum class Loss { Stake, Half, None };

    void newShoe();
    uint8_t deal(bool counted = true);
    void dealerTake(bool counted);
    bool dealerBlackJack() const { return dealer_.count == 2 && dealer_.soft() == 21; }

    Situation situation() const;
    template <class Decider> bool apply(Decider& decider, Move move);

    bool hit();
    void afterCard(int k);
    void moveToNextWithCard();
    bool stand();
    bool doubleDown();
    bool split();
    bool surrender();
    void playOutDealer(bool full);
    void settle(int k, int dealerTotal);
    void resolveInsurance();
    bool earlierHandAlive(int k) const;
    Loss lossAgainstBlackJack(int k) const;
    Loss bustLoss(int k) const { return dealerBJ_ ? lossAgainstBlackJack(k) : Loss::Stake; }
    void win(SimHand& h, bool blackJack) { result_ += h.stake * (blackJack ? 3 : 2); }
    void lose(SimHand& h, Loss how) {
        if (how == Loss::Stake)
            result_ -= 2 * h.stake;
        else if (how == Loss::Half)
            result_ -= h.stake;
    }
    void endEarly() {
        inPlay_ = false;
        playOutDealer(false);
    }

    SimRules rules_;
    Shoe shoe_;
    int tags_[14] = {}; // by rank
    int startCount_ = 0;
    int runningCount_ = 0;
    long long shuffles_ = 0;

    SimHand hands_[kMaxHands];
    int handCount_ = 0;
    int current_ = 0;
    SimHand dealer_;
    uint8_t hole_ = 0; // the uncounted hole card, 0 when none
    bool dealerBJ_ = false;
    bool insuranceOpen_ = false;
    bool insuranceTaken_ = false;
    bool inPlay_ = false;
    bool started_ = false;
    int result_ = 0;
    uint8_t onTable_[256];
    int onTableCount_ = 0;
};

// ------------------------------------------------------------------------------------------ round

template <class Decider> int Engine::playRound(Decider& decider) {
    startRound();
    started_ = false;
    onTableCount_ = 0;
    result_ = 0;
    handCount_ = 1;
    current_ = 0;
    hands_[0].reset(1);
    dealer_.reset(1);
    hole_ = 0;
    insuranceOpen_ = insuranceTaken_ = false;

    hands_[0].add(deal());
    dealerTake(true);
    hands_[0].add(deal());
    if (!rules_.noHoleCard) dealerTake(false);
    dealerBJ_ = dealerBlackJack();
    const int up = dealer_.ranks[0];
    const bool upAce = up == 1;

    if (rules_.insurance && upAce && decider.insurance(*this)) insuranceOpen_ = insuranceTaken_ = true;

    bool peeked = false;
    if (!rules_.noHoleCard) {
        peeked = (rules_.peekRule == config::PeekRule::Ace && upAce) ||
                 (rules_.peekRule == config::PeekRule::AceOrTen && (upAce || ValueOf(up) == 10));
        if (peeked) {
            if (dealerBJ_) {
                if (!insuranceTaken_) {
                    // The dealer turns the blackjack over and stands on it.
                    inPlay_ = false;
                    playOutDealer(true);
                    return result_;
                }
                resolveInsurance();
            } else if (insuranceOpen_) {
                resolveInsurance();
                insuranceTaken_ = false;
            }
        }
    }

    SimHand& first = hands_[0];
    if (first.soft() == 21) {
        if (rules_.noHoleCard && upAce) {
            dealerTake(true);
            dealerBJ_ = dealerBlackJack();
        }
        if (rules_.blackJackAutoWin || !dealerBJ_) win(first, true);
        endEarly();
        return result_;
    }
    if (insuranceTaken_ && peeked && dealerBJ_) {
        lose(first, Loss::Stake);
        endEarly();
        return result_;
    }

    inPlay_ = true;
    while (inPlay_) {
        Situation s = situation();
        for (int asked = 0;; ++asked) {
            const Move move = asked < 8 ? decider.decide(*this, s) : Move::Stand;
            if (apply(decider, move)) break;
            s.refused = true;
            s.refusedMove = move;
        }
    }
    return result_;
}

template <class Decider> bool Engine::apply(Decider&, Move move) {
    switch (move) {
    case Move::Hit:
        return hit();
    case Move::Stand:
        return stand();
    case Move::Double:
        return doubleDown();
    case Move::Split:
        return split();
    case Move::Surrender:
        return surrender();
    }
    return stand();
}

} // namespace sim
