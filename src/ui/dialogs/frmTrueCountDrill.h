#pragma once
// "True Count Drill": a running count and a picture of the discard tray, drawn to scale for the game's
// decks; the player estimates the decks left in the shoe and the true count. A run of ten questions is
// timed and scored, and a run answered all right keeps its time in the player's profile as the best time
// for that many decks.

#include "training/counting/TrueCountDrill.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <optional>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class Table;
struct Settings;

// The discard tray: room for the shoe's decks, the dealt cards stacked in it to scale.
class DiscardTray : public QWidget {
    Q_OBJECT
public:
    explicit DiscardTray(QWidget* parent = nullptr);
    void setShoe(int decks, int cardsDealt);
    void setMarks(bool on);
    QSize sizeHint() const override { return {130, 230}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int decks_ = 6;
    int dealt_ = 0;
    bool marks_ = false;
};

class frmTrueCountDrill : public QDialog {
    Q_OBJECT
public:
    // table may be null; the best time goes through its record of the player when it holds one.
    frmTrueCountDrill(Settings& settings, Table* table, QWidget* owner = nullptr);

    // Starts a run of questions (the button "&Start").
    void Start();
    // Shows this question (tests set it).
    void Ask(const counting::TrueCountQuestion& question);
    // Judges the answer in the two boxes; the next question follows, or the run's end.
    void Answer();
    const counting::TrueCountRun& run() const { return run_; }
    const std::optional<counting::TrueCountQuestion>& question() const { return question_; }
    int decks() const { return decks_; }

    QLabel* lblRunningCount = nullptr;
    QLabel* lblShoe = nullptr;
    QLabel* lblVerdict = nullptr;
    QLabel* lblProgress = nullptr;
    QLabel* lblBest = nullptr;
    QDoubleSpinBox* txtDecksLeft = nullptr;
    QSpinBox* txtTrueCount = nullptr;
    QCheckBox* chkMarks = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdAnswer = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;
    DiscardTray* picTray = nullptr;

private:
    void finishRun();
    void showBest();
    void tick();

    Settings& settings_;
    Table* table_;
    int decks_ = 6;
    counting::TrueCountRun run_;
    std::optional<counting::TrueCountQuestion> question_;
    QElapsedTimer clock_;
    QTimer ticker_;
    bool running_ = false;
};
