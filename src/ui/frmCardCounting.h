#pragma once
// "Card Counting Systems": a tag from -10 to +10 per card rank and the start count of a fresh shoe, opened
// from and saved to counting-system files; Use puts the system in force at the table, Stop Using ends
// counting mode. The file work and the settings written live in settings/TrainingFiles; the table retags
// its shoe through Table::CountingSystemChanged.

#include "training/counting/CountingSystem.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class Table;
struct Settings;

class frmCardCounting : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        // The file chooser: mode 1 open, 2 save; gives a full path or "" when cancelled.
        std::function<QString(int16_t mode, const QString& title, const QString& filter)> choose;
        // The program's message box.
        std::function<void(const QString& text)> message;
        // The word after "Training:" on the status panel.
        std::function<void(const QString& word)> trainingWord;
    };

    // table may be null (no game yet). Hooks left empty use the program's file dialog and message boxes.
    frmCardCounting(Settings& settings, Table* table, Hooks hooks = {}, QWidget* owner = nullptr);

    CountingSystemValues values() const;
    void setValues(const CountingSystemValues& values);

    // The dialog's commands (the buttons call these).
    void LoadCountingSystem(const QString& file = QString());
    void SaveCountingSystem();
    void Use();
    void cmdDontUse_Click();
    void Help();

    static QString HelpText();

    std::array<QScrollBar*, 11> hsb1{}; // 1 = Ace .. 10 = tens; [0] unused
    std::array<QLabel*, 11> lblValue{};
    QScrollBar* hsb2 = nullptr;
    QLabel* lblStartCount = nullptr;
    QLabel* lblSystem = nullptr;
    // The index plays the advisor and the index drills use with this system ("None" or an .IDX file).
    QComboBox* cboIndexFile = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdUse = nullptr;
    QPushButton* cmdDontUse = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    // The dealer's play and settlement run to their end before any button here acts.
    bool busy() const;
    // Selects the index file chosen for the system of that name.
    void showIndexChoice(const QString& systemName);

    Settings& settings_;
    Table* table_;
    Hooks hooks_;
};
