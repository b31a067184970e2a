#pragma once
// The play advisor of training mode. Each move of the player is held against the current strategy: the
// strategy's move goes ahead; a wrong move is, in training mode, refused and explained once (the same
// move again goes ahead), and in logging mode carried out and written to the play-error log while the
// status panel flashes the right move.
//
// It reads the program's state and reaches the table window only through its Port, so it runs headless.

#include "training/counting/IndexPlays.h"
#include "training/strategy/Advisor.h"

#include <QString>
#include <optional>

class StrategyAdvisor : public Advisor {
public:
    // What the advisor asks of the program at each check, and what it makes happen.
    class Port {
    public:
        virtual ~Port() = default;
        // A strategy file is named (BasicStrategy); without one every move goes ahead.
        virtual bool StrategyNamed() const = 0;
        virtual bool LoggingMode() const = 0;
        // The game option Sounds is on.
        virtual bool Sounds() const = 0;
        virtual const StrategyTables& Tables() const = 0;
        // The advice box.
        virtual void ShowAdvice(const QString& text) = 0;
        // The status panel's training word shows the right move for a moment.
        virtual void SetErrorLabel(const QString& letter) = 0;
        virtual void AppendErrorLog(const QString& line) = 0;
        // Plays the error sound to its end.
        virtual void PlayErrorSound() = 0;
        virtual void Pause(int ms) = 0;
        // Every decision the advisor judged (not the quiet ones, not those let through unchecked): the
        // strategy's lookup for it, the up-card's value and whether the move was wrong.
        virtual void Judged(const StrategyAdvice& advice, int upValue, bool wrong) {
            (void)advice, (void)upValue, (void)wrong;
        }
        // Index plays to judge by, with the true count they go by; null judges by the strategy alone.
        virtual const counting::IndexSet* Indices() const { return nullptr; }
        virtual int TrueCount() const { return 0; }
        // The automatic test play's log, while it runs.
        virtual bool TestLogOpen() const { return false; }
        virtual void WriteTestLog(const QString& line) { (void)line; }
        // What playing `played` instead of `recommended` costs for the cards left, per unit of the hand's
        // bet; nullopt when it is not known (the default).
        virtual std::optional<double> MoveCost(const PlaySituation& situation, Move played,
                                               Move recommended) {
            (void)situation, (void)played, (void)recommended;
            return std::nullopt;
        }
        // A move of the player was held against the strategy: whether it matched, and what it cost.
        virtual void MoveJudged(bool matched, std::optional<double> cost) { (void)matched, (void)cost; }
    };

    explicit StrategyAdvisor(Port& port) : port_(port) {}

    bool CheckPlay(const PlaySituation& situation, Move move, bool quiet = false) override;

    // The preferred move of the last looked-up two-letter code could not be made.
    bool MoveRefused = false;

private:
    Port& port_;
    // The move refused last: repeating it overrules the advisor, another move is checked afresh.
    std::optional<Move> refused_;
};
