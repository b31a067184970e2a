#pragma once
// The small "Player" dialog: a new player's name, bank balance and stake, or a change of stake (and of
// the balance of a player who broke the bank). The caller sets the properties, runs exec() and reads
// them back when OKClicked is set.

#include "players/PlayerNames.h"
#include "ui/DialogAsker.h"

#include <QDialog>
#include <cstdint>
#include <functional>

class QLineEdit;
class QPushButton;

class frmGambler : public QDialog {
    Q_OBJECT
public:
    explicit frmGambler(QWidget* owner = nullptr);

    // Set before exec().
    players::EditMode EditMode = players::EditMode::NewPlayer;
    QString GamblersName;
    int32_t Balance = 0;
    int32_t Stake = 0;
    // Whether a player of a name is known already (for a new player).
    std::function<bool(const QString&)> PlayerExists;
    // Whether a profile of a name is in the data folder though the players list lost it (for a new
    // player): OK then closes with UseExisting set instead of refusing the name.
    std::function<bool(const QString&)> UnlistedProfile;
    // After closing.
    bool OKClicked = false;
    bool UseExisting = false;

    void SetAsker(DialogAsker asker) { ask_ = std::move(asker); }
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
    DialogAsker ask_;
    bool loaded_ = false;
};
