#include "analysis/MoveOdds.h"

#include "analysis/HandValues.h"

namespace analysis {

std::optional<double> MoveOdds::value(Move move) const {
    switch (move) {
    case Move::Stand:
        return stand;
    case Move::Hit:
        return hit;
    case Move::Double:
        return dbl;
    case Move::Split:
        return split;
    case Move::Surrender:
        return surrender;
    }
    return std::nullopt;
}

std::optional<double> MoveOdds::cost(Move move) const {
    const auto v = value(move), b = value(best);
    if (!v || !b) return std::nullopt;
    return *b - *v;
}

QString MoveKey(Move move) {
    switch (move) {
    case Move::Stand:
        return QStringLiteral("stand");
    case Move::Hit:
        return QStringLiteral("hit");
    case Move::Double:
        return QStringLiteral("double");
    case Move::Split:
        return QStringLiteral("split");
    case Move::Surrender:
        return QStringLiteral("surrender");
    }
    return {};
}

std::optional<Counts> UnseenCards(int decks, const std::vector<int>& seenValues) {
    Counts c = FullShoe(decks);
    for (int v : seenValues) {
        if (v < 1 || v > 10 || --c[Index(v)] < 0) return std::nullopt;
    }
    return c;
}

std::optional<MoveOdds> ComputeOdds(const GameRules& rules, const OddsQuestion& q) {
    if (q.hand.empty() || q.up < 1 || q.up > 10 || q.hands < 1) return std::nullopt;
    // The engine's shoe is the cards unseen plus the hand's own (it takes the hand out itself).
    Counts shoe = q.unseen, hand{};
    for (int v : q.hand) {
        if (v < 1 || v > 10) return std::nullopt;
        ++shoe[Index(v)];
        ++hand[Index(v)];
    }
    for (int n : q.unseen)
        if (n < 0) return std::nullopt;
    if (CardCount(q.unseen) < 1) return std::nullopt;

    UpCardValues values(rules, shoe, q.up);
    const MoveValues m = values.Decision(hand, q.splitHand, q.splitAces, q.hands, q.sameRankTens);

    // The engine's values leave out the rounds where the dealer holds a blackjack. After a peek the
    // player knows there is none; under an unpeeked hole card a blackjack takes the original bet; without
    // a hole card the values carry the blackjack themselves.
    const double bj = values.BlackjackChance(hand);
    double scale = 1.0, shift = 0.0;
    if (rules.PeeksUnder(q.up)) {
        if (m.noBlackjack > 0.0) scale = 1.0 / m.noBlackjack;
    } else if (!values.BlackjackTakesAll()) {
        shift = -bj;
    }
    const auto shown = [&](double v) { return v * scale + shift; };

    MoveOdds o;
    o.stand = shown(m.stand);
    o.hit = shown(m.hit);
    if (m.canDouble) o.dbl = shown(m.dbl);
    if (m.canSplit) o.split = shown(m.split);
    if (m.canSurrender) o.surrender = shown(m.surrender);
    if (q.insuranceOffered && q.up == 1) o.insurance = 1.5 * bj - 0.5;

    double best = *o.stand;
    for (Move move : {Move::Hit, Move::Double, Move::Split, Move::Surrender}) {
        const auto v = o.value(move);
        if (v && *v > best + 1e-12) best = *v, o.best = move;
    }
    return o;
}

} // namespace analysis
