/*
 * Parses the counting player's texts and files and plays by them. ParseRamp turns a bet ramp into
 * ordered steps, and ParseIndexLine turns one line into an IndexPlay or an insurance count.
 * ReadIndexFile feeds a file through ParseIndexLine line by line, then calls IndexPlays::prepare
 * to build the slot lookup. CountingPlayer::decide asks that lookup by the hand's kind and key,
 * the up-card and whether the play is a surrender, and falls back to the compiled strategy. Each
 * parser returns an empty text when all is well, else the error to show.
 */
#include "sim/Betting.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>

namespace sim {

// Each step must be COUNT:UNITS with units 1..1000, counts strictly rising and units never
// falling. For example, "1:1,2:2,3:4" gives three steps, while "2:2,1:1" stops at the second step
// with the order error. When an error is returned, the ramp keeps the steps accepted before it.
QString ParseRamp(const QString& text, BetRamp& ramp) {
    // Cleared first, so steps from a ramp read before are never mixed into this one.
    ramp.steps.clear();
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QStringLiteral("the bet ramp is empty; write it as COUNT:UNITS,... e.g. 1:1,2:2,3:4");
    for (const QString& part : parts) {
        const QStringList pair = part.trimmed().split(QLatin1Char(':'));
        bool countOk = false;
        bool unitsOk = false;
        // value() yields an empty text for a missing side, and its toInt fails, so "3" or "3:" is
        // refused like "a:b". "1:2:3" passes both numbers but fails the size test.
        const int count = pair.value(0).trimmed().toInt(&countOk);
        const int units = pair.value(1).trimmed().toInt(&unitsOk);
        if (pair.size() != 2 || !countOk || !unitsOk)
            return QStringLiteral("'%1' in the bet ramp is not COUNT:UNITS").arg(part.trimmed());
        if (units < 1 || units > 1000)
            return QStringLiteral("'%1' in the bet ramp: a bet is 1 to 1000 units").arg(part.trimmed());
        // Steps are written from the lowest count up and bets never fall as the count rises: anything
        // else is a typing slip that sorting would turn into a different ramp.
        if (!ramp.steps.empty()) {
            const RampStep& last = ramp.steps.back();
            if (count == last.count)
                return QStringLiteral("the count %1 appears twice in the bet ramp").arg(count);
            if (count < last.count)
                return QStringLiteral(
                           "'%1' in the bet ramp comes after the count %2; write the steps from the "
                           "lowest count up")
                    .arg(part.trimmed())
                    .arg(last.count);
            if (units < last.units)
                return QStringLiteral("'%1' in the bet ramp bets less than %2 units at a lower count; a ramp "
                                      "never falls as the count rises")
                    .arg(part.trimmed())
                    .arg(last.units);
        }
        ramp.steps.push_back({count, units});
    }
    return {};
}

namespace {

// "2".."9", "T"/"10"/"J"/"Q"/"K", "A"/"1" -> value; 0 when not a card.
int CardValue(const QString& text) {
    // "10" is matched as a ten before toInt, so the numeric branch only has 2..9 left to accept.
    // "0", "11" or "JACK" give 0.
    const QString t = text.toUpper();
    if (t == QLatin1String("A") || t == QLatin1String("1")) return 1;
    if (t == QLatin1String("T") || t == QLatin1String("10") || t == QLatin1String("J") ||
        t == QLatin1String("Q") || t == QLatin1String("K"))
        return 10;
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok && v >= 2 && v <= 9 ? v : 0;
}

// Tries in order: a repeated digit as a pair, a plain number as a hard total 4..21, then two card
// letters as a pair or an ace-led soft hand. "TT" and "KK" give pairs of 10, but "JQ" is refused
// because the letters differ. "7A" is refused because the ace must come first, and "AK" is soft 21
// (11 + 10).
std::optional<HandKey> ParseHand(const QString& text) {
    const QString t = text.trimmed().toUpper();
    // "22".."99" are pairs, as no hard total is written so; "11" stays hard 11 (aces are "AA").
    if (t.size() == 2 && t[0] == t[1] && t[0] >= QLatin1Char('2') && t[0] <= QLatin1Char('9'))
        return HandKey{StrategyKind::Pairs, t[0].digitValue()};
    bool ok = false;
    const int total = t.toInt(&ok);
    if (ok) {
        if (total >= 4 && total <= 21) return HandKey{StrategyKind::Hard, total};
        // Any other number, such as "3" or "30", is no hand.
        return std::nullopt;
    }
    if (t.size() == 2) {
        const int a = CardValue(t.left(1));
        const int b = CardValue(t.mid(1));
        if (a == 0 || b == 0) return std::nullopt;
        if (t[0] == t[1]) return HandKey{StrategyKind::Pairs, a};
        // A second card of 1 ("A1") is refused. "AA" was already taken as a pair of 1 on the line
        // above.
        if (a == 1 && b >= 2 && b <= 10) return HandKey{StrategyKind::Soft, 11 + b};
    }
    return std::nullopt;
}

std::optional<Move> ParseMove(const QString& text) {
    return MoveFromLetter(text.trimmed().toUpper());
}

} // namespace

std::optional<HandKey> ParseHandText(const QString& text) {
    return ParseHand(text);
}

int ParseCardText(const QString& text) {
    return CardValue(text.trimmed());
}

// Ace is 1 and every ten-valued card is 10, as CardValue reads them, so UpCardText(CardValue("K"))
// is "T".
QString UpCardText(int up) {
    return up == 1 ? QStringLiteral("A") : up == 10 ? QStringLiteral("T") : QString::number(up);
}

// Written so ParseHand reads it back to the same key: soft 18 gives "A7" (18 − 11), pairs of 10
// give "TT", pairs of aces "AA", and hard 11 gives "11".
QString HandText(HandKey hand) {
    switch (hand.kind) {
    case StrategyKind::Soft:
        return QStringLiteral("A") + UpCardText(hand.key - 11);
    case StrategyKind::Pairs:
        return UpCardText(hand.key) + UpCardText(hand.key);
    case StrategyKind::Hard:
        break;
    }
    return QString::number(hand.key);
}

// Rewrites keyed lines into the plain form, then reads either an insurance count or a
// HANDvUP:COUNT:MOVE[:BELOW] play and appends it. The lookup is not rebuilt here; ReadIndexFile
// calls prepare once every line is in.
QString ParseIndexLine(const QString& raw, IndexPlays& plays) {
    QString line = raw;
    const int hash = line.indexOf(QLatin1Char('#'));
    if (hash >= 0) line.truncate(hash);
    line = line.trimmed();
    // The shipped files are keyed settings files: "[Index Plays]", "; notes", "Insurance=3", "1=16v10:0:S".
    if (line.isEmpty() || line.startsWith(QLatin1Char('[')) || line.startsWith(QLatin1Char(';'))) return {};
    // A numeric key is a play number and is dropped ("1=16v10:0:S" becomes "16v10:0:S"). Any other
    // key is kept as the first field ("Insurance=3" becomes "Insurance:3"). A line starting with
    // '=' is left as it stands.
    if (const int eq = line.indexOf(QLatin1Char('=')); eq > 0) {
        const QString key = line.left(eq).trimmed();
        bool numbered = false;
        key.toInt(&numbered);
        line = numbered ? line.mid(eq + 1).trimmed() : key + QLatin1Char(':') + line.mid(eq + 1).trimmed();
    }
    const QStringList f = line.split(QLatin1Char(':'));
    bool ok = false;
    // Only a two-field line can be the insurance count, and a second count is refused rather than
    // replacing the first.
    if (f.size() == 2 && (f[0].trimmed().compare(QLatin1String("Insurance"), Qt::CaseInsensitive) == 0 ||
                          f[0].trimmed().compare(QLatin1String("ins"), Qt::CaseInsensitive) == 0)) {
        const int at = f[1].trimmed().toInt(&ok);
        if (!ok) return QStringLiteral("'%1': the insurance count is not a whole number").arg(line);
        if (plays.insuranceAt)
            return QStringLiteral("'%1': the insurance count is given twice (%2 before)")
                .arg(line)
                .arg(*plays.insuranceAt);
        plays.insuranceAt = at;
        return {};
    }
    if (f.size() < 3 || f.size() > 4) return QStringLiteral("'%1' is not HANDvUP:COUNT:MOVE").arg(line);
    // Hand texts hold no 'v', so the first 'v' splits hand from up-card: "16v10" gives "16" and
    // "10". A 'v' at position 0 leaves no hand and is refused.
    const int v = f[0].indexOf(QLatin1Char('v'), 0, Qt::CaseInsensitive);
    if (v <= 0) return QStringLiteral("'%1' is not HANDvUP:COUNT:MOVE").arg(line);
    const std::optional<HandKey> hand = ParseHand(f[0].left(v));
    if (!hand) return QStringLiteral("'%1': '%2' is not a hand (16, A7, TT)").arg(line, f[0].left(v));
    // Any card text is an up-card, so "16vK", "16vT" and "16v10" are the same play.
    const int up = CardValue(f[0].mid(v + 1).trimmed());
    if (up == 0)
        return QStringLiteral("'%1': '%2' is not an up-card (2..9, T, A)").arg(line, f[0].mid(v + 1));
    const int count = f[1].trimmed().toInt(&ok);
    if (!ok) return QStringLiteral("'%1': the count is not a whole number").arg(line);
    IndexPlay play;
    play.hand = *hand;
    play.up = up;
    play.count = count;
    const std::optional<Move> move = ParseMove(f[2]);
    if (!move) return QStringLiteral("'%1': '%2' is not a move (S, H, D, P, R)").arg(line, f[2].trimmed());
    play.atOrAbove = *move;
    // With a fourth field, the move below the count is that one. Without it, below stays empty and
    // decide works out the other way.
    if (f.size() == 4) {
        play.below = ParseMove(f[3]);
        if (!play.below)
            return QStringLiteral("'%1': '%2' is not a move (S, H, D, P, R)").arg(line, f[3].trimmed());
    }
    // A second play for the same hand would silently override the first; a hand has at most one surrender
    // index and one other.
    const bool surrender = play.atOrAbove == Move::Surrender;
    // Compares kind, key, up-card and whether each is a surrender play. So "15v10:0:R" and
    // "15v10:4:S" may both be kept, matching the two slots prepare fills.
    for (const IndexPlay& p : plays.plays)
        if (p.hand.kind == play.hand.kind && p.hand.key == play.hand.key && p.up == play.up &&
            (p.atOrAbove == Move::Surrender) == surrender)
            return QStringLiteral("'%1': the hand already has %2 index play")
                .arg(line, surrender ? "a surrender" : "an");
    plays.plays.push_back(play);
    return {};
}

// Lines are added to whatever plays already holds, so duplicates are checked against earlier plays
// as well. The first bad line stops the read with its path and line number, and prepare runs only
// after every line is read.
QString ReadIndexFile(const QString& path, IndexPlays& plays) {
    // A device or a file of gigabytes is no index file: refused before a line is read.
    const QFileInfo info(path);
    // A missing path passes these checks and is refused by the open below, with Qt's error text.
    if (info.exists() && !info.isFile()) return QStringLiteral("%1 is not a regular file").arg(path);
    if (info.size() > 16 * 1024 * 1024)
        return QStringLiteral("%1 is too large for an index plays file").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("cannot read the index plays file %1: %2").arg(path, file.errorString());
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        ++number;
        const QString text = in.readLine();
        if (text.contains(QChar(0)))
            return QStringLiteral("%1: not an index plays file (it holds binary data)").arg(path);
        const QString fault = ParseIndexLine(text, plays);
        if (!fault.isEmpty()) return QStringLiteral("%1 line %2: %3").arg(path).arg(number).arg(fault);
    }
    // Refused when neither a play nor an insurance count is held afterwards; an insurance count
    // alone is enough.
    if (plays.plays.empty() && !plays.insuranceAt) return QStringLiteral("%1 holds no index plays").arg(path);
    plays.prepare();
    return {};
}

// Clears every slot to -1 (no play), then records each play's position in plays under its hand
// kind, key, up-card and surrender flag, so find is one array read. A play outside key 0..kKeys-1
// or up-card 1..10 gets no slot and is never found. The slots hold positions into plays, so they
// go stale if plays changes without another call.
void IndexPlays::prepare() {
    for (auto& kind : slot_)
        for (auto& key : kind)
            for (auto& up : key)
                up[0] = up[1] = -1;
    for (size_t i = 0; i < plays.size(); ++i) {
        const IndexPlay& p = plays[i];
        if (p.hand.key >= 0 && p.hand.key < CompiledStrategy::kKeys && p.up >= 1 && p.up <= 10)
            slot_[static_cast<int>(p.hand.kind)][p.hand.key][p.up][p.atOrAbove == Move::Surrender ? 1 : 0] =
                static_cast<int16_t>(i);
    }
}

Move CountingPlayer::decide(const Engine& e, const Situation& s) const {
    const HandKey key = ClassifyHand(*s.hand, strategy_.pairsByValue());
    if (s.refused) {
        // A conditional move the rules refused after all: the hand's plain hit or stand.
        const Move plain = strategy_.lookup(key, s.up, 0);
        // The strategy is asked with no conditional move possible. For example, a refused double
        // on hard 11 becomes the hit the table gives. When the refused move was itself a hit, the
        // hand stands.
        return plain == Move::Hit && s.refusedMove != Move::Hit ? Move::Hit : Move::Stand;
    }
    if (s.hand->count == 1) return Move::Hit; // a split hand waiting for its second card
    int possible = PossibleMask(s);
    // indices_ is null when no plays were given or the set was empty, so the count is never read
    // here.
    if (!indices_) return strategy_.lookup(key, s.up, possible);

    const int c = count(e);
    // Surrender is decided first: by its index where there is one, else as the strategy says.
    if (const IndexPlay* r = indices_->find(key, s.up, true)) {
        if (s.canSurrender && c >= r->count) return Move::Surrender;
        // Below the surrender index the surrender bit is cleared, so neither the lookups below nor
        // a fourth-field 'R' can surrender.
        possible &= ~4;
    } else if (s.canSurrender && strategy_.lookup(key, s.up, possible) == Move::Surrender) {
        return Move::Surrender;
    }
    if (const IndexPlay* play = indices_->find(key, s.up, false)) {
        // For example, "16v10:0:S" stands at a count of 0 or more. At -1, with no fourth field,
        // move is empty and is worked out below as a hit.
        std::optional<Move> move = c >= play->count ? std::optional<Move>(play->atOrAbove) : play->below;
        if (!move) {
            switch (play->atOrAbove) {
            case Move::Stand:
                move = Move::Hit;
                break;
            case Move::Hit:
                move = Move::Stand;
                break;
            case Move::Double:
                // "A8v6:1:D" below a count of 1 plays A8 against a 6 as the strategy does with
                // doubling taken away.
                move = strategy_.lookup(key, s.up, possible & ~1);
                break;
            case Move::Split:
                move = strategy_.lookup(key, s.up, possible & ~2);
                break;
            case Move::Surrender:
                break;
            }
        }
        // A double, split or surrender whose bit in possible is clear is dropped, and the strategy
        // decides instead. Hit and stand are always allowed.
        const bool can = !move                      ? false
                         : *move == Move::Double    ? (possible & 1) != 0
                         : *move == Move::Split     ? (possible & 2) != 0
                         : *move == Move::Surrender ? (possible & 4) != 0
                                                    : true;
        if (can) return *move;
    }
    // Reached with no index for the hand, or with an index move that is not possible; the
    // surrender bit may have been cleared above.
    return strategy_.lookup(key, s.up, possible);
}

} // namespace sim
