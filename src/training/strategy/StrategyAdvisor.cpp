#include "training/strategy/StrategyAdvisor.h"

#include "common/Durations.h"
#include "common/ErrorReport.h"
#include "training/strategy/AdviceTexts.h"
#include "training/strategy/HintTexts.h"

bool StrategyAdvisor::CheckPlay(const PlaySituation& s, Move move, bool quiet) {
    bool verdict = false;
    int line = 10;
    // A failure is reported with the step it happened in; the move then goes ahead only if the check had
    // already allowed it.
    try {
        RecommendedPlay.clear();
        line = 20;
        if (SkipNextCheck) {
            SkipNextCheck = false;
            // Shift, or the refused move once more: the player overrules the advisor.
            const bool overruled = !refused_ || *refused_ == move;
            refused_.reset();
            if (overruled) return true;
        }
        refused_.reset();
        line = 30;
        if (!port_.StrategyNamed()) return true;
        line = 40;
        const StrategyAdvice a = AdviseMove(s, port_.Tables());
        // With index plays the count may change the move: the sentence then says why.
        std::optional<Move> recommended = a.move;
        const counting::IndexPlay* index = nullptr;
        bool reached = false;
        int trueCount = 0;
        if (const counting::IndexSet* set = port_.Indices(); set && !set->empty()) {
            trueCount = port_.TrueCount();
            const counting::IndexAdvice byCount = counting::AdviseByCount(s, port_.Tables(), *set, trueCount);
            recommended = byCount.move;
            index = byCount.play;
            reached = byCount.reached;
        }
        RecommendedPlay = recommended ? MoveLetter(*recommended) : a.code;
        MoveRefused = !a.preferredPossible;
        line = 50;
        // What the wrong move costs, said with the refusal and the log line: against the move the count
        // asks for when an index decides it.
        QString costText;
        if (recommended && !quiet) {
            const bool matched = *recommended == move;
            const std::optional<double> cost =
                matched ? std::optional<double>() : port_.MoveCost(s, move, *recommended);
            if (cost) costText = advice::CostText(move, *cost);
            port_.MoveJudged(matched, cost);
        }
        if (!recommended || *recommended == move) {
            // A cell that holds no move gives no advice to go against.
            verdict = true;
            if (recommended && !quiet) port_.Judged(a, s.up.value, false);
        } else if (port_.LoggingMode()) {
            line = 60;
            // The move goes ahead; nothing is skipped afterwards, so the next wrong move is logged too. A
            // quiet check only asks what the strategy says (the automatic tester): no move was made, so
            // there is nothing to log.
            verdict = true;
            if (!quiet) {
                port_.Judged(a, s.up.value, true);
                QString logLine = advice::ErrorLogLine(s, move, RecommendedPlay);
                if (!costText.isEmpty()) logLine.insert(logLine.size() - 1, QLatin1Char(' ') + costText);
                port_.AppendErrorLog(logLine);
                port_.SetErrorLabel(RecommendedPlay);
                if (port_.Sounds()) port_.PlayErrorSound();
                if (a.kind != StrategyKind::Hard) port_.Pause(durations::kWrongMoveHold);
            }
        } else {
            line = 70;
            advice::WrongMoveText text;
            if (index) {
                text.shown = counting::IndexSentence(*index, reached, *recommended, trueCount);
            } else {
                text = advice::ExplainWrongMove(s, a, move, port_.Tables());
            }
            if (!quiet) port_.Judged(a, s.up.value, !text.allowed);
            if (text.allowed) {
                verdict = true;
            } else {
                if (!quiet) {
                    port_.ShowAdvice(costText.isEmpty() ? text.shown
                                                        : text.shown + QLatin1Char('\n') + costText);
                    if (port_.Sounds()) port_.PlayErrorSound();
                }
                SkipNextCheck = true;
                refused_ = move;
            }
        }
        line = 80;
        if (port_.TestLogOpen()) port_.WriteTestLog(advice::TestLogLine(s));
    } catch (const std::exception& e) {
        err::ReportError(QStringLiteral("frmMain.CheckPlay"), line, e);
    }
    MoveRefused = false;
    return verdict;
}
