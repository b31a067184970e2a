#pragma once
// The small "Player" dialog: a new player's name, bank balance and stake, or a change of stake (and of
// the balance of a player who broke the bank). The caller sets the properties, runs exec() and reads
// them back when OKClicked is set.

#include "players/PlayerNames.h"

#include <QDialog>
#include <cstdint>
#include <functional>

class QLineEdit;
class QPushButton;

class DialogHost;

class frmGambler : public QDialog {
    Q_OBJECT
public:
    explicit frmGambler(DialogHost& host, QWidget* owner = nullptr);

    // Set before exec().
    players::EditMode EditMode = players::EditMode::NewPlayer;
    QString GamblersName;
    int32_t Balance = 0;
    int32_t Stake = 0;
    // After closing.
    bool OKClicked = false;
    bool UseExisting = false;

    // Fills the boxes from the properties (the dialog's load); exec() calls it when it was not called.
    void FormLoad();
    void CmdOk_Click();

    QLineEdit* txtName = nullptr;
    QLineEdit* txtBalance = nullptr;
    QLineEdit* txtStake = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box(players::GamblerBox which) const;
    DialogHost& host_;
    bool loaded_ = false;
};
