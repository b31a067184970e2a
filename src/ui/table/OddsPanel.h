#pragma once
// The odds of every move of the decision at hand, on the felt beside the dealer's cards: each allowed
// move's expected value per unit of the bet, the best one marked, and a note where the strategy in use
// plays another move. It takes no clicks; the table's own input passes under it.

#include "analysis/MoveOdds.h"

#include <QWidget>
#include <optional>

class OddsPanel : public QWidget {
    Q_OBJECT
public:
    explicit OddsPanel(QWidget* parent = nullptr);

    // The odds of the decision, and the strategy's move for it (when known).
    void ShowOdds(const analysis::MoveOdds& odds, std::optional<Move> strategy);
    // "Working out the odds…" while the newest request is being computed.
    void ShowWorking();
    void Clear();

    // What the panel says, line by line, for tests.
    QStringList Lines() const { return lines_; }
    bool hasNote() const { return !note_.isEmpty(); }
    // "the count favours standing here" when the best move is not the strategy's; "" otherwise.
    static QString DifferenceNote(const analysis::MoveOdds& odds, std::optional<Move> strategy);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;
    int bestLine_ = -1;
    int strategyLine_ = -1;
    QString note_;
};
