#pragma once
// "Basic Strategy": the three strategy tables shown as a 10 x 10 grid of move codes, one view at a time
// (hard totals, soft totals, pairs). A left click steps a cell forward through the eight codes, any other
// button backward; the change is in force at once. Open and Save as... go through the program's file
// dialog; Use and Stop Using switch training mode. What is not drawing lives in the core
// (strategyeditor::, LoadStrategy, SaveStrategy, UseStrategy, StopUsingStrategy).

#include "players/MistakeRecord.h"
#include "training/strategy/StrategyTables.h"

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QPushButton;
class QThread;
class QWidget;
class ShadowLabel;
struct Settings;
class DialogHost;

// One cell of the grid: the code in its colours.
class StrategyCell : public QLabel {
    Q_OBJECT
public:
    StrategyCell(int number, QWidget* parent);
    int number() const { return number_; }
    void setCode(const QString& code);
    // The "My mistakes" view: a text in colours of its own.
    void setHeat(const QString& text, const QColor& background, const QColor& foreground);

signals:
    // The button was released over the cell: forward for the left button.
    void clicked(int number, bool forward);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int number_;
};

class frmStrategy : public QDialog {
    Q_OBJECT
public:
    // The "My mistakes" view is offered when the host has the table's training extras.
    explicit frmStrategy(DialogHost& host, QWidget* owner = nullptr);
    ~frmStrategy() override;

    // The colours a code is shown in; a text that is none of the eight codes has none (invalid colours).
    static QColor CellColor(const QString& code);
    static QColor TextColor(const QString& code);

    // The operations of the buttons.
    void LoadStrategy(const QString& file = QString());
    void SaveStrategy();
    void SetTable();
    void SetView(StrategyKind view);
    // The grid shows the player's error rate per cell (a heat map) instead of the codes; cells cannot be
    // edited meanwhile.
    void ShowMistakes(bool on);
    bool MistakesShown() const { return mistakesView_; }
    // The colour of an error rate from 0 (white) to 1 (deep red).
    static QColor HeatColor(double rate);
    StrategyKind View() const { return view_; }
    void cmdUse_Click();
    void cmdDontUse_Click();
    // Fills the three tables with the basic strategy computed for the house rules and decks in force; the
    // work runs off the window thread and the button waits meanwhile.
    void cmdGenerate_Click();
    void Help_Click();
    // The tables were computed by Generate and are in no file yet: Use asks to save them first.
    bool Unsaved() const { return unsaved_; }
    static QString UnsavedName() { return QStringLiteral("Name: Computed for these rules \u2014 not saved"); }

    // Controls by their names.
    std::array<StrategyCell*, 101> lblChoice{}; // 1..100
    std::array<QLabel*, 11> lblHand{};          // 1..10, label 10 on the top row
    QLabel* lblStrategyName = nullptr;
    QLabel* lblTitle = nullptr;
    QWidget* picTable = nullptr;
    QPushButton* cmdHardTotals = nullptr;
    QPushButton* cmdSoftTotals = nullptr;
    QPushButton* cmdPairs = nullptr;
    QPushButton* cmdMistakes = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdUse = nullptr;
    QPushButton* cmdDontUse = nullptr;
    QPushButton* cmdGenerate = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* imgHelp = nullptr;

private:
    void buildTableArea();
    void buildButtons();
    void Form_Load();
    void cell_Click(int number, bool forward);
    bool dealerPlaying() const;
    QMessageBox::StandardButton askUnsaved(const QString& text, QMessageBox::StandardButtons buttons);
    void setName(const QString& text);

    DialogHost& host_;
    Settings& settings_;
    StrategyKind view_ = StrategyKind::Hard;
    bool mistakesView_ = false;
    players::MistakeRecord record_;
    ShadowLabel* footnote_ = nullptr;
    ShadowLabel* heatCaption_ = nullptr;
    std::vector<QLabel*> heatScale_;
    std::vector<std::unique_ptr<ShadowLabel>> shadowed_;
    ShadowLabel* title_ = nullptr;
    std::array<ShadowLabel*, 11> hands_{};
    QPointer<QThread> generator_;
    std::shared_ptr<std::atomic<bool>> cancelGenerate_;
    bool unsaved_ = false;
};
