#pragma once
// "Bank/Player Statistics": the players list, New / Delete / Stakes... / Reset Player, the statistics of
// the selected player and the chart of their balance. Selecting a player makes that player current at
// once; closing after a change starts a new game at the table (the caller runs Finish() after exec()).
// The rules about the game at the table live in BankDesk; this binds the widgets to them.

#include "players/Bank.h"
#include "table/BankDesk.h"
#include "ui/ShadowLabel.h"

#include <QDialog>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <functional>

class QListWidget;
class QPushButton;
class QToolButton;
class BalanceChart;
class DialogHost;
class frmGambler;
class Table;

class frmBank : public QDialog {
    Q_OBJECT
public:
    // The host's game (host.table()) must exist.
    explicit frmBank(DialogHost& host, QWidget* owner = nullptr);

    // Runs the player dialog; tests answer it without showing it. The default shows it modally.
    std::function<void(frmGambler& dialog)> RunGambler;
    // The colour of the statistics' texts (the table's status colour).
    void SetStatusColor(const QColor& color);
    QLocale Locale = QLocale::system();

    void Form_Load();
    void lstNames_Click();
    void cmdNew_Click();
    void cmdStake_Click();
    void cmdDelete_Click();
    void cmdReset_Click();
    void ShowHelp();
    // Starts the new game that closing decided on; call after exec() returns.
    void Finish();

    // What Reset Player does beyond the statistics, for its tool tip and its question.
    static QString ResetAlsoText();

    BankDesk& desk() { return desk_; }
    // A statistics label's text by control name ("lblWins").
    QString statText(const QString& name) const;

    QListWidget* lstNames = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdStake = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdOK = nullptr;
    QToolButton* imgHelp = nullptr;
    BalanceChart* chtBalance = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void GetPlayerStats();
    void ClearStats();
    void showStats(const players::StatsTexts& t);
    QString selectedName() const;
    // Selects the row without running lstNames_Click; -1 clears the selection.
    void selectRow(int row);
    bool busy() const;
    bool refusedInHand(BankDesk::Outcome outcome);
    bool notWritten(BankDesk::Outcome outcome);
    void say(QMessageBox::Icon icon, const QString& text);
    bool askYesNo(const QString& text);
    bool Form_QueryUnload();

    DialogHost& host_;
    Table& table_;
    BankDesk desk_;
    QMap<QString, ShadowLabel> labels_;
    QWidget* statsPanel_ = nullptr;
    bool loaded_ = false;
    bool selecting_ = false;
    BankDesk::Closing closing_ = BankDesk::Closing::Close;
};
