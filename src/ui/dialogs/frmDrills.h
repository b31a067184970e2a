#pragma once
// "Strategy Drills": the 540 two-card hands dealt one at a time against the current strategy under the
// current house rules. A right answer deals the next hand, a wrong one is explained (or logged) and the
// hand waits for another answer; the tally shows the player's moves against the strategy's. What is not
// drawing lives in the core (drills::).

#include "players/MistakeRecord.h"
#include "training/strategy/Drills.h"

#include <QDialog>
#include <QRandomGenerator>
#include <array>
#include <functional>
#include <optional>

class CardImages;
class QCheckBox;
class PicturePanel;
class QLabel;
class QPushButton;
class QRadioButton;
struct Settings;
class DialogHost;

class frmDrills : public QDialog {
    Q_OBJECT
public:
    // cards null: no card pictures (tests). Every judged answer goes to the player's mistake record and
    // "Drill my weakest hands" is offered when the host has the table's training extras.
    frmDrills(DialogHost& host, CardImages* cards, QWidget* owner = nullptr);

    // How many of the weakest cells "Drill my weakest hands" deals.
    static constexpr int kWeakestCells = 20;

    // The kinds of hand to drill; the pass starts again with the hands of those kinds (before the first
    // Deal only). False when no kind is chosen (the pass stays as it was).
    bool SetKinds(bool hard, bool soft, bool pairs);
    // The pass becomes the player's weakest hands of the chosen kinds; false (with the reason shown) when
    // the record holds none.
    bool DrillWeakest();

    // cmdAction: 0 Deal, 1 Hit, 2 Stand, 3 Double, 4 Split, 5 Surrender.
    void cmdAction_Click(int index);
    void Deal();

    const drills::Score& score() const { return score_; }
    int handsLeft() const { return static_cast<int>(table_.size()); }
    const std::optional<drills::DrillHand>& currentHand() const { return hand_; }
    QString drillPlay() const { return drillPlay_; }
    // The hands answered wrong at least once in this pass, which may be drilled again.
    const QList<drills::DrillHand>& missed() const { return missed_; }
    bool drillingMissed() const { return retrying_; }

    std::array<QPushButton*, 6> cmdAction{};
    QRadioButton* optOrdered = nullptr;
    QRadioButton* optRandom = nullptr;
    QLabel* lblHandsPlayed = nullptr;
    QLabel* lblAccuracy = nullptr;
    QLabel* lblKindAccuracy = nullptr; // hard, soft and pair hands apart
    QLabel* lblMissed = nullptr;       // shown while the missed hands are drilled again
    QLabel* lblStrategy = nullptr;
    std::array<std::array<QLabel*, 5>, 5> lblCounts{}; // [player move][strategy move], H S D P R
    QCheckBox* chkHard = nullptr;
    QCheckBox* chkSoft = nullptr;
    QCheckBox* chkPairs = nullptr;
    QPushButton* cmdWeakest = nullptr;
    QPushButton* cmdViewLog = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;
    PicturePanel* picFelt = nullptr;

private:
    void answer(Move move);
    void refresh();
    void drawHand();
    bool waiting() const;
    void tell(const QString& text);
    // Offers to drill the missed hands again; true when the player took it up and the first is dealt.
    bool offerMissed();
    void closeDrill();
    QList<StrategyKind> chosenKinds() const;
    void startPass(const QList<drills::DrillHand>& hands, const QString& note);

    DialogHost& host_;
    Settings& settings_;
    CardImages* cards_;
    QRandomGenerator random_;
    QList<drills::DrillHand> table_;
    std::optional<drills::DrillHand> hand_;
    drills::Score score_;
    QString drillPlay_;
    drills::HandKind kind_ = drills::HandKind::Hard;
    QList<drills::DrillHand> missed_;
    bool handMissed_ = false; // the hand shown is already among the missed
    bool retrying_ = false;
    bool fullPass_ = true; // the pass holds all 540 hands
};
