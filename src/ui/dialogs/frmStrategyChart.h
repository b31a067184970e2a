#pragma once
// The strategy chart beside the table: the three tables of the strategy in use (hard totals, soft totals,
// pairs), switched by itself to the table of the hand being played, with that hand's cell lit. It stays
// open while the game goes on and follows each hand, split hands too. F1 opens its help page.

#include "training/strategy/PlaySituation.h"
#include "training/strategy/StrategyTables.h"

#include <QWidget>

class QLabel;
class QTabBar;
class QTableWidget;

class frmStrategyChart : public QWidget {
    Q_OBJECT
public:
    explicit frmStrategyChart(QWidget* parent = nullptr);

    // The strategy shown and where it comes from ("Single Deck", "computed for the rules in force").
    void SetStrategy(const StrategyTables& tables, const QString& source);
    // The hand being played: its table is shown and its cell lit. Without one nothing is lit.
    void ShowHand(const StrategyAdvice& advice, int upValue);
    void ClearHand();

    // For tests: the table shown, and the lit cell (row, column from 1; 0, 0 when none).
    StrategyKind shownKind() const { return kind_; }
    QPoint litCell() const { return lit_; }
    QTableWidget* grid() const { return grid_; }

private:
    void Fill();
    void ShowKind(StrategyKind kind);

    QTabBar* tabs_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLabel* source_ = nullptr;
    QLabel* hand_ = nullptr;
    StrategyTables tables_;
    StrategyKind kind_ = StrategyKind::Hard;
    QPoint lit_;
};
