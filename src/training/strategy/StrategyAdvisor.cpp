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
        RecommendedPlay = a.move ? MoveLetter(*a.move) : a.code;
        MoveRefused = !a.preferredPossible;
        line = 50;
        // What the wrong move costs, said with the refusal and the log line.
        QString costText;
        if (a.move && !quiet) {
            const bool matched = *a.move == move;
            const std::optional<double> cost =
                matched ? std::optional<double>() : port_.MoveCost(s, move, *a.move);
            if (cost) costText = advice::CostText(move, *cost);
            port_.MoveJudged(matched, cost);
        }
        if (!a.move || *a.move == move) {
            // A cell that holds no move gives no advice to go against.
            verdict = true;
        } else if (port_.LoggingMode()) {
            line = 60;
            // The move goes ahead; nothing is skipped afterwards, so the next wrong move is logged too. A
            // quiet check only asks what the strategy says (the automatic tester): no move was made, so
            // there is nothing to log.
            verdict = true;
            if (!quiet) {
                QString logLine = advice::ErrorLogLine(s, move, RecommendedPlay);
                if (!costText.isEmpty()) logLine.insert(logLine.size() - 1, QLatin1Char(' ') + costText);
                port_.AppendErrorLog(logLine);
                port_.SetErrorLabel(RecommendedPlay);
                if (port_.Sounds()) port_.PlayErrorSound();
                if (a.kind != StrategyKind::Hard) port_.Pause(durations::kWrongMoveHold);
            }
        } else {
            line = 70;
            const advice::WrongMoveText text = advice::ExplainWrongMove(s, a, move, port_.Tables());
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
