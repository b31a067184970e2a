#pragma once
// The player's balance after each round, drawn from the history beside the profile, with a dashed line
// where each session (a game begun at the table) started.

#include "players/BalanceHistory.h"

#include <QtCharts/QChartView>

class QLabel;

class BalanceChart : public QChartView {
    Q_OBJECT
public:
    explicit BalanceChart(QWidget* parent = nullptr);

    void SetHistory(const players::BalanceHistory& history);
    void Clear();

    // What is drawn, for tests: points of the balance line and the session marks.
    int PointCount() const { return pointCount_; }
    int SessionCount() const { return sessionCount_; }

    // More session lines than this would hide the balance; the sessions are then dots on the line.
    static constexpr int kMaxSessionLines = 40;

private:
    QLabel* empty_ = nullptr;
    int pointCount_ = 0;
    int sessionCount_ = 0;
};
