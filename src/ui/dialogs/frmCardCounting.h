#pragma once
// "Card Counting Systems": a tag from -10 to +10 per card rank and the start count of a fresh shoe, opened
// from and saved to counting-system files; Use puts the system in force at the table, Stop Using ends
// counting mode. The file work and the settings written live in settings/TrainingFiles; the table retags
// its shoe through Table::CountingSystemChanged.

#include "training/counting/CountingSystem.h"

#include <QDialog>
#include <array>
#include <cstdint>

class DialogHost;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class Table;
struct Settings;

class frmCardCounting : public QDialog {
    Q_OBJECT
public:
    // The game at the table (host.table(), may be null) is retagged when the system in use changes.
    explicit frmCardCounting(DialogHost& host, QWidget* owner = nullptr);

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

    DialogHost& host_;
    Settings& settings_;
    Table* table_;
};
