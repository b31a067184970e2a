#pragma once
// The player's balance after each round, drawn from the history beside the profile, with a dashed line
// where each session (a game begun at the table) started.

#include "charts/ChartDescription.h"
#include "players/BalanceHistory.h"

#include <QWidget>

class ChartBox;
class QLabel;
class QStackedLayout;

class BalanceChart : public QWidget {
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

    // The chart of a history (empty: none to draw), and the number of sessions it marks.
    static charts::Chart Describe(const players::BalanceHistory& history, int* sessions = nullptr);

private:
    QStackedLayout* pages_ = nullptr;
    QLabel* empty_ = nullptr;
    ChartBox* chart_ = nullptr; // made with the first history to draw: a player without one opens no charts
    int pointCount_ = 0;
    int sessionCount_ = 0;
};
