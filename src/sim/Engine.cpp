#include "sim/Engine.h"

namespace sim {

Engine::Engine(const SimRules& rules, uint64_t seed) : rules_(rules), shoe_(rules.decks, seed) {
    newShoe();
}

void Engine::setCount(const std::array<int, 11>& tags, int startCount) {
    for (int rank = 1; rank <= 13; ++rank)
        tags_[rank] = tags[ValueOf(rank)];
    startCount_ = startCount;
    runningCount_ = startCount;
}

void Engine::newShoe() {
    shoe_.shuffle();
    runningCount_ = startCount_;
    ++shuffles_;
}

uint8_t Engine::deal(bool counted) {
    if (shoe_.empty()) {
        // Run out in the middle of a round: a new shoe of every card not on the table.
        shoe_.shuffleWithout(onTable_, onTableCount_);
        runningCount_ = startCount_;
        ++shuffles_;
    }
    const uint8_t card = shoe_.draw();
    if (onTableCount_ < static_cast<int>(sizeof onTable_)) onTable_[onTableCount_++] = card;
    if (counted) runningCount_ += tags_[card];
    return card;
}

void Engine::dealerTake(bool counted) {
    const uint8_t card = deal(counted);
    if (!counted) hole_ = card;
    dealer_.add(card);
}

Situation Engine::situation() const {
    const SimHand& h = hands_[current_];
    Situation s;
    s.hand = &h;
    s.up = ValueOf(dealer_.ranks[0]);
    s.splitHand = handCount_ > 1;

    bool canDouble = true;
    if (rules_.doubleRule == config::DoubleRule::NineToEleven && (h.hard < 9 || h.hard > 11))
        canDouble = false;
    if (rules_.doubleRule == config::DoubleRule::TenOrEleven && h.hard != 10 && h.hard != 11)
        canDouble = false;
    if (!rules_.doubleAnyNumber && h.count > 2) canDouble = false;
    if (!rules_.doubleAfterSplit && handCount_ > 1) canDouble = false;
    if (!rules_.doubleSoft && h.aces) canDouble = false;
    s.canDouble = canDouble;

    s.canSplit = h.count >= 2 && ValueOf(h.ranks[0]) == ValueOf(h.ranks[1]) &&
                 handCount_ <= rules_.numSplits &&
                 !(!rules_.resplitAces && handCount_ > 1 && h.ranks[0] == 1);
    s.canSurrender = rules_.surrender && handCount_ == 1 && h.count <= 2;
    return s;
}

// ------------------------------------------------------------------------------------------ moves

bool Engine::hit() {
    SimHand& h = hands_[current_];
    if (!rules_.drawToSplitAce && handCount_ > 1 && h.count >= 2 && h.ranks[0] == 1) return false;
    h.add(deal());
    afterCard(current_);
    return true;
}

void Engine::afterCard(int k) {
    SimHand& h = hands_[k];
    const bool last = k >= handCount_ - 1;
    if (rules_.sixCardWin && h.count == 6 && h.hard <= 21) {
        win(h, false);
        h.settled = true;
        if (handCount_ == 1) {
            endEarly();
        } else if (!last) {
            ++current_;
        } else if (earlierHandAlive(k)) {
            playOutDealer(true);
        } else {
            endEarly();
        }
        return;
    }
    if (h.soft() == 21) {
        if (handCount_ == 1 || last)
            playOutDealer(true);
        else
            moveToNextWithCard();
        return;
    }
    if (h.hard > 21) {
        lose(h, bustLoss(k));
        h.settled = true;
        if (handCount_ == 1) {
            endEarly();
        } else if (last) {
            if (earlierHandAlive(k))
                playOutDealer(true);
            else
                endEarly();
        } else {
            moveToNextWithCard();
        }
        return;
    }
    if (h.hard == 21) {
        if (handCount_ == 1 || last)
            playOutDealer(true);
        else
            ++current_; // the next hand waits for its second card until the player asks
    }
}

void Engine::moveToNextWithCard() {
    ++current_;
    hit();
}

bool Engine::stand() {
    if (handCount_ <= 1 || current_ >= handCount_ - 1)
        playOutDealer(true);
    else
        moveToNextWithCard();
    return true;
}

bool Engine::doubleDown() {
    const int k = current_;
    SimHand& h = hands_[k];
    if (rules_.doubleRule == config::DoubleRule::NineToEleven && (h.hard < 9 || h.hard > 11)) return false;
    if (rules_.doubleRule == config::DoubleRule::TenOrEleven && h.hard != 10 && h.hard != 11) return false;
    if (!rules_.doubleAnyNumber && h.count >= 3) return false;
    if (!rules_.doubleAfterSplit && handCount_ >= 2) return false;
    if (!rules_.doubleSoft && h.aces) return false;
    if (!rules_.drawToSplitAce && handCount_ >= 2 && hands_[1].count >= 2 && h.ranks[0] == 1) return false;

    h.stake = static_cast<uint8_t>(h.stake * 2);
    h.add(deal());
    h.doubled = true;
    const bool bust = h.hard > 21;
    if (bust) {
        lose(h, bustLoss(k));
        h.settled = true;
    }
    if (k < handCount_ - 1)
        moveToNextWithCard();
    else if (!bust || earlierHandAlive(k))
        playOutDealer(true);
    else
        endEarly();
    return true;
}

bool Engine::split() {
    SimHand& h = hands_[current_];
    if (handCount_ > rules_.numSplits || handCount_ >= kMaxHands) return false;
    if (h.count != 2) return false;
    if (rules_.splitByRank ? h.ranks[0] != h.ranks[1] : ValueOf(h.ranks[0]) != ValueOf(h.ranks[1]))
        return false;
    if (!rules_.resplitAces && handCount_ > 1 && h.ranks[0] == 1) return false;

    const int r = current_;
    const int added = handCount_++;
    SimHand& a = hands_[added];
    a.reset(h.stake);
    a.add(h.ranks[1]);
    const uint8_t kept = h.ranks[0];
    const uint8_t stake = h.stake;
    h.reset(stake);
    h.add(kept);

    hit();
    if (inPlay_ && hands_[r].soft() < 21) current_ = r;
    if (inPlay_ && !rules_.drawToSplitAce && hands_[current_].ranks[0] == 1 && hands_[added].ranks[0] == 1) {
        // Split aces take one card each and the round goes to the dealer.
        current_ = handCount_ - 1;
        if (hands_[current_].count < 2) hit();
        if (inPlay_) playOutDealer(true);
    }
    return true;
}

bool Engine::surrender() {
    SimHand& h = hands_[current_];
    if (!rules_.surrender || handCount_ > 1 || h.count > 2) return false;
    if (rules_.noHoleCard) {
        if (dealer_.count == 1) {
            dealerTake(true);
            dealerBJ_ = dealerBlackJack();
        }
    } else if (hole_) {
        runningCount_ += tags_[hole_];
        hole_ = 0;
    }
    if (insuranceOpen_) resolveInsurance();
    // A surrender gives up half the bet against a hand that may still be beaten; a dealer blackjack
    // nobody had checked for takes the whole bet, as it does from a hand that stood.
    if (dealerBJ_)
        lose(h, lossAgainstBlackJack(0));
    else
        result_ -= h.stake;
    h.settled = true;
    inPlay_ = false;
    return true;
}

// ------------------------------------------------------------------------------------------ dealer

void Engine::playOutDealer(bool full) {
    inPlay_ = false;
    if (!rules_.noHoleCard) {
        if (hole_) {
            runningCount_ += tags_[hole_];
            hole_ = 0;
        }
    } else if (dealer_.count == 1 && (full || insuranceOpen_)) {
        dealerTake(true);
    }
    if (dealer_.count == 2) dealerBJ_ = dealerBlackJack();
    if (insuranceOpen_ && dealer_.count >= 2) resolveInsurance();
    if (!full) return;

    while (dealer_.hard < 21) {
        const int soft = dealer_.soft();
        const int hard = dealer_.hard;
        bool draw;
        if (soft > 16 && hard > 11)
            draw = hard <= 16;
        else if (soft >= 17 && soft <= 21)
            draw = soft == 17 && rules_.hitSoft17;
        else
            draw = hard <= 16;
        if (!draw) break;
        dealerTake(true);
    }
    const int d = dealer_.best();
    for (int k = 0; k < handCount_; ++k)
        if (!hands_[k].settled) {
            settle(k, d);
            hands_[k].settled = true;
        }
}

void Engine::settle(int k, int d) {
    SimHand& h = hands_[k];
    const int p = h.best();
    const bool natural = p == 21 && h.count == 2 && handCount_ == 1;
    if (p > 21) {
        lose(h, d <= 21 && dealerBJ_ ? lossAgainstBlackJack(k) : Loss::Stake);
    } else if (d > 21) {
        win(h, natural);
    } else if (p < d) {
        lose(h, dealerBJ_ ? lossAgainstBlackJack(k) : Loss::Stake);
    } else if (p == d) {
        if (p == 21) {
            if (dealerBJ_) {
                if (natural) {
                    if (rules_.blackJackAutoWin) win(h, true);
                } else {
                    lose(h, lossAgainstBlackJack(k));
                }
            } else if (natural) {
                win(h, true);
            }
        } else if (rules_.playerLosesTie) {
            lose(h, Loss::Stake);
        }
    } else {
        win(h, natural);
    }
}

void Engine::resolveInsurance() {
    // Half the initial bet at 2 to 1.
    result_ += dealerBJ_ ? 2 : -1;
    insuranceOpen_ = false;
}

bool Engine::earlierHandAlive(int k) const {
    for (int j = 0; j < k; ++j)
        if (!hands_[j].settled && hands_[j].hard <= 21) return true;
    return false;
}

Engine::Loss Engine::lossAgainstBlackJack(int k) const {
    // Against a blackjack only the original bet is lost where the hole card hid it: a doubled first hand
    // gets its doubling back, later split hands their whole stakes. Without a hole card all is lost.
    if (k == 0) return hands_[0].doubled && !rules_.noHoleCard ? Loss::Half : Loss::Stake;
    return rules_.noHoleCard ? Loss::Stake : Loss::None;
}

} // namespace sim
