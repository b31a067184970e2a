#pragma once
// "Exact: -0.33 %": the exact expected value of the rules on screen, computed off the window thread. Each
// new set of rules cancels the analysis still running for the previous one; the label reads "Exact:
// computing…" until the figure for the latest rules arrives.

#include "analysis/GameRules.h"

#include <QLabel>
#include <QPointer>
#include <atomic>
#include <memory>

class QThread;

class ExactFigureLabel : public QLabel {
    Q_OBJECT
public:
    explicit ExactFigureLabel(QWidget* parent = nullptr);
    ~ExactFigureLabel() override;

    // Starts the analysis of these rules (nothing new when they are the rules already shown or running).
    void Show(const analysis::GameRules& rules);
    bool computing() const { return computing_; }

    static QString FigureText(double percent);

signals:
    // The figure for the latest rules is on screen.
    void figureShown(double percent);

private:
    void Arrived(quint64 job, double percent);

    analysis::GameRules rules_;
    bool hasRules_ = false;
    bool computing_ = false;
    quint64 job_ = 0;
    std::shared_ptr<std::atomic<bool>> cancel_;
    QPointer<QThread> worker_;
};
