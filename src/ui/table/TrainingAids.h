#pragma once
// The trainer's aids before a move: the Hint command (the strategy's move for the hand waiting, without
// making it), the odds panel (Show the Odds: every move's value for the cards left, worked out off the
// window thread), the strategy chart window beside the table, and what the advisor needs of the odds (the
// cost of a wrong move) with the session's record of moves held against the strategy.
//
// It follows the game through the table window's notifications (hand totals, the hand pointer, the felt
// cleared), never through the round's own steps.

#include "analysis/GameRules.h"
#include "analysis/MoveOdds.h"
#include "training/strategy/StrategyTables.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class frmMain;
class frmStrategyChart;
class OddsPanel;
class OddsWorker;
class QAction;
class QMenu;
class QThread;

class TrainingAids : public QObject {
    Q_OBJECT
public:
    // Hint, Show the Odds and Strategy Chart are rows of the table's commands (TableCommands.cpp); they
    // call Hint, SetShowOdds and OpenChart. Made once the menus are built.
    explicit TrainingAids(frmMain& window);
    ~TrainingAids() override;

    // Something on the table changed: the decision at hand is looked at again once the window is idle.
    void TableChanged();

    void Hint();
    void SetShowOdds(bool on);
    bool showOdds() const { return showOdds_; }
    void OpenChart();

    // The advisor's questions (see StrategyAdvisor::Port).
    std::optional<double> MoveCost(const PlaySituation& situation, Move played, Move recommended);
    void MoveJudged(bool matched, std::optional<double> cost);

    // This session's moves held against the strategy, the matching ones, and what the others cost in all
    // (in units of a bet).
    int sessionMoves() const { return sessionMoves_; }
    int sessionMatched() const { return sessionMatched_; }
    double sessionCost() const { return sessionCost_; }
    // "18 of 20 moves as the strategy plays them (90 %); the others cost 0.31 bets in all."
    QString SessionSummary() const;

    OddsPanel* oddsPanel() const { return panel_; }
    frmStrategyChart* chart() const;
    OddsWorker& worker() const { return *worker_; }
    // The odds shown last (for the decision at hand), if any.
    const std::optional<analysis::MoveOdds>& shownOdds() const { return shownOdds_; }

private:
    struct Decision {
        PlaySituation situation;
        analysis::GameRules rules;
        analysis::OddsQuestion question;
        bool operator==(const Decision& o) const;
    };
    std::optional<Decision> CurrentDecision() const;
    // The strategy advice is held against: the training strategy in use, else the basic strategy computed
    // for the rules in force (null while it is being computed, unless `wait`).
    const StrategyTables* StrategyInUse(QString* source, bool wait);
    void ComputeStrategy(const analysis::GameRules& rules);
    void Refresh();
    void ReadShowOdds();
    void PlacePanel();
    void ShowSessionRecord();

    frmMain& window_;
    QTimer refresh_;
    OddsPanel* panel_ = nullptr;
    QPointer<frmStrategyChart> chart_;
    std::unique_ptr<OddsWorker> worker_;
    QAction* showOddsAction_ = nullptr;
    bool showOdds_ = false;
    bool showOddsRead_ = false;

    std::optional<Decision> asked_;    // the decision of the newest odds question
    std::optional<Decision> shownFor_; // the decision the shown odds belong to
    std::optional<analysis::MoveOdds> shownOdds_;

    // The basic strategy computed for the rules in force, for play outside training.
    std::optional<analysis::GameRules> computedFor_;
    std::optional<StrategyTables> computed_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    QPointer<QThread> strategyThread_;
    quint64 strategyJob_ = 0;

    int sessionMoves_ = 0;
    int sessionMatched_ = 0;
    double sessionCost_ = 0.0;
};
