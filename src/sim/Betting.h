#pragma once
// What a counting player adds to the strategy: a bet ramp by count, insurance from a count, and index
// plays that change a move when the count reaches a number. All are parsed from short texts:
//   ramp      "1:1,2:2,3:4,4:8"     at a count of 1 or more bet 1 unit, at 2 bet 2, ...; below: 1 unit
//   index     "16v10:0:S"           hard 16 against a ten: stand at a count of 0 or more
//             "A8v6:1:D", "TTv5:5:P", "15v10:0:R", "13v2:-1:S:H", "Insurance:3"
// The hand is a hard total, a soft hand "A<card>" (A7 = soft 18) or a pair "<card><card>" (TT, 88, AA);
// the up-card 2..9, T or A. Below the number the hand is played the other way: a stand hits, a hit
// stands, and a double, split or surrender is played as the strategy plays the hand without that move;
// a fourth field names that move instead. A file may also be a keyed settings file: a section
// "[Index Plays]" with "Insurance=3" and numbered plays "1=16v10:0:S".

#include "sim/CompiledStrategy.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace sim {

struct RampStep {
    int count = 0;
    int units = 1;
};

// Ascending by count. An empty ramp bets 1 unit always.
struct BetRamp {
    std::vector<RampStep> steps;
    int unitsAt(int count) const {
        int units = 1;
        for (const RampStep& step : steps)
            if (count >= step.count) units = step.units;
        return units;
    }
    int maxUnits() const {
        int most = 1;
        for (const RampStep& step : steps)
            most = std::max(most, step.units);
        return most;
    }
};

// "" when the text is a ramp, else what is wrong with it.
QString ParseRamp(const QString& text, BetRamp& ramp);

struct IndexPlay {
    HandKey hand;
    int up = 0; // 1 = Ace .. 10
    int count = 0;
    Move atOrAbove = Move::Stand;
    std::optional<Move> below; // nullopt: the other way, as described above
};

class IndexPlays {
public:
    std::vector<IndexPlay> plays;
    std::optional<int> insuranceAt;

    // Builds the lookup; call after changing plays. A hand may have a surrender index and one other.
    void prepare();
    const IndexPlay* find(HandKey key, int up, bool surrender) const {
        if (key.key >= CompiledStrategy::kKeys) return nullptr;
        const int i = slot_[static_cast<int>(key.kind)][key.key][up][surrender ? 1 : 0];
        return i < 0 ? nullptr : &plays[static_cast<size_t>(i)];
    }
    bool empty() const { return plays.empty(); }

private:
    int16_t slot_[3][CompiledStrategy::kKeys][11][2];
};

// "16" (hard), "A7" (soft 18), "TT" or "88" (pairs) as the strategy classifies the hand; nullopt when not a
// hand.
std::optional<HandKey> ParseHandText(const QString& text);
// "2".."9", "T"/"10"/"J"/"Q"/"K", "A" as a card value 1..10; 0 when not a card.
int ParseCardText(const QString& text);
// The hand as ParseHandText reads it: "16", "A7", "TT".
QString HandText(HandKey hand);
// The up-card as the files write it: "2".."9", "T", "A".
QString UpCardText(int up);

// Parses one line ("#" starts a comment; blank lines are skipped); "" when fine, else the fault.
QString ParseIndexLine(const QString& line, IndexPlays& plays);
// Reads a file of index plays, one a line. "" when read, else the fault with its line number.
QString ReadIndexFile(const QString& path, IndexPlays& plays);

// The player of a simulation: strategy, index plays and insurance by the count the simulation keeps.
class CountingPlayer {
public:
    CountingPlayer(const CompiledStrategy& strategy, const IndexPlays* indices,
                   std::optional<int> insuranceAt, bool trueCount)
        : strategy_(strategy), indices_(indices && !indices->empty() ? indices : nullptr),
          insuranceAt_(insuranceAt), trueCount_(trueCount) {}

    // The count bets, indices and insurance go by: the true count rounded down, or the running count.
    int count(const Engine& e) const {
        return trueCount_ ? static_cast<int>(std::floor(e.trueCount())) : e.runningCount();
    }
    bool insurance(const Engine& e) const { return insuranceAt_ && count(e) >= *insuranceAt_; }
    Move decide(const Engine& e, const Situation& s) const;

private:
    const CompiledStrategy& strategy_;
    const IndexPlays* indices_;
    std::optional<int> insuranceAt_;
    bool trueCount_;
};

} // namespace sim
