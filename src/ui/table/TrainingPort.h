#pragma once
// The play advisor's way into the table window: the program's settings for what it reads, the advice
// box, the status panel's training word, the error sound and the play-error log for what it does.

#include "training/strategy/StrategyAdvisor.h"

class frmMain;

class TrainingPort : public StrategyAdvisor::Port {
public:
    explicit TrainingPort(frmMain& window) : window_(window) {}

    bool StrategyNamed() const override;
    bool LoggingMode() const override;
    bool Sounds() const override;
    const StrategyTables& Tables() const override;
    void ShowAdvice(const QString& text) override;
    void SetErrorLabel(const QString& letter) override;
    void AppendErrorLog(const QString& line) override;
    void PlayErrorSound() override;
    void Pause(int ms) override;
    void Judged(const StrategyAdvice& advice, int upValue, bool wrong) override;
    const counting::IndexSet* Indices() const override;
    int TrueCount() const override;
    bool TestLogOpen() const override;
    void WriteTestLog(const QString& line) override;
    // Answered by the training aids (TrainingAids.cpp).
    std::optional<double> MoveCost(const PlaySituation& situation, Move played, Move recommended) override;
    void MoveJudged(bool matched, std::optional<double> cost) override;

private:
    frmMain& window_;
};
