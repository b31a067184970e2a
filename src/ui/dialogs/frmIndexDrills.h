#pragma once
// "Index Drills": a hand, the dealer's up-card and a true count; the player answers with a move, judged by
// the counting system's index plays over the current basic strategy under the current house rules. A
// wrong answer is explained beside the cards and the hand waits for the right one; at the end the missed
// hands can be drilled again.

#include "training/counting/IndexDrill.h"
#include "training/strategy/Drills.h"

#include <QDialog>
#include <QRandomGenerator>
#include <array>
#include <optional>

class CardImages;
class PicturePanel;
class QLabel;
class QPushButton;
struct Settings;

class frmIndexDrills : public QDialog {
    Q_OBJECT
public:
    frmIndexDrills(Settings& settings, counting::IndexSet set, CardImages* cards, QWidget* owner = nullptr);

    // 0 Deal, 1 Hit, 2 Stand, 3 Double, 4 Split, 5 Surrender.
    void cmdAction_Click(int index);
    const drills::Score& score() const { return score_; }
    int questionsLeft() const { return int(questions_.size()); }
    const std::optional<counting::IndexQuestion>& current() const { return current_; }
    // The move the index plays give for the hand shown.
    std::optional<Move> expected() const;
    // Deals the given question next (tests choose the count).
    void DealQuestion(const counting::IndexQuestion& question);

    std::array<QPushButton*, 6> cmdAction{};
    QLabel* lblTrueCount = nullptr;
    QLabel* lblHand = nullptr;
    QLabel* lblVerdict = nullptr;
    QLabel* lblScore = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;
    PicturePanel* picFelt = nullptr;

private:
    void next();
    void answer(Move move);
    void draw();
    void refresh();

    Settings& settings_;
    counting::IndexSet set_;
    CardImages* cards_;
    QRandomGenerator random_;
    QList<counting::IndexQuestion> questions_;
    QList<counting::IndexQuestion> missed_;
    std::optional<counting::IndexQuestion> current_;
    std::optional<drills::DrillHand> hand_;
    bool currentMissed_ = false;
    drills::Score score_;
};
