#pragma once
// The play advisor's entry point as table play sees it. With training mode on, every move the player
// makes is put to the advisor before it is carried out; a move the advisor refuses is abandoned (the
// advisor has already told the player why). Moves the program makes by itself (the second card of a
// freshly split hand) are never put to it.
//
// The advisor needs no table: the table describes the hand being played as a PlaySituation, and the
// advisor asks AdviseMove for the strategy's move. The default advisor lets every move pass.

#include "training/strategy/PlaySituation.h"

#include <QString>

class Advisor {
public:
    virtual ~Advisor() = default;
    // The move the player chose for the situation. quiet: show no advice (the automatic tester asks this
    // way). True when the move may go ahead.
    virtual bool CheckPlay(const PlaySituation& situation, Move move, bool quiet = false) {
        (void)situation, (void)move, (void)quiet;
        return true;
    }

    // The strategy's move at the last check ("S", "H", "D", "P", "R"; a cell's own text when it is none
    // of the codes); "" when the check did not look (the default advisor never looks).
    QString RecommendedPlay;

    // The next check lets the move pass unchecked: set by a move made with Shift held, and by the
    // advisor after it told the player of a wrong move, so that repeating the move overrules it.
    bool SkipNextCheck = false;
};
