#pragma once
// The Game Options dialog: decks, speed, limits, shuffle point, the card back (drawn with the real backs),
// the table's behaviour between hands, sounds, music and the master volume. Its logic lives in
// config/GameOptionsForm; this window binds widgets to it.

#include "audio/MasterVolume.h"
#include "ui/dialogs/ConfigFileDialog.h"

#include <array>

class DialogHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

// The six card backs side by side, each above its option button; a click on a back chooses it too.
class CardBackPicker : public QWidget {
    Q_OBJECT
public:
    explicit CardBackPicker(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    static int BackX(int back) { return 16 + 83 * (back - 1); }
    static constexpr int kBackY = 16;
    std::array<QRadioButton*, 7> optBacks{}; // 1..6

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class frmGameOptions : public ConfigFileDialog {
    Q_OBJECT
public:
    explicit frmGameOptions(DialogHost& host, QWidget* owner = nullptr);

    QLabel* lblGameOptionName = nullptr;
    QComboBox* cboNumDecks = nullptr;
    QComboBox* cboDealSpeed = nullptr;
    QComboBox* cboShufflePoint = nullptr;
    QComboBox* cboMidi = nullptr;
    QLineEdit* txtMin = nullptr;
    QLineEdit* txtMax = nullptr;
    QLineEdit* txtBetIncrement = nullptr;
    QCheckBox* chkLetItRide = nullptr;
    QCheckBox* chkLeaveCardsOnTable = nullptr;
    QCheckBox* chkMidi = nullptr;
    QCheckBox* chkRandomize = nullptr;
    QCheckBox* chkHandTotals = nullptr;
    QCheckBox* chkSounds = nullptr;
    QCheckBox* chkWinLoseSounds = nullptr;
    QCheckBox* chkToughHands = nullptr;
    QCheckBox* chkBlackJackMessages = nullptr;
    QSlider* hsMusicVolume = nullptr;
    QSlider* hsCharacterVolume = nullptr;
    QLabel* lblCharacterVolume = nullptr;
    CardBackPicker* picCardBacks = nullptr;

    void cmdOK_Click() override;
    void cmdCancel_Click() override;
    void OpenGameOptions();
    void SaveGameOptions();
    void chkMidi_Click();
    void optBacks_Click(int back);

    static QString HelpText();

protected:
    void OpenFile() override { OpenGameOptions(); }
    void SaveFile() override { SaveGameOptions(); }
    QString helpText() const override { return HelpText(); }

private:
    void Form_Load();
    void LoadList();
    void ShowValues();
    // The OK checks; false (and the player told) when a box must be corrected.
    bool CheckLimits();
    void TakeValues();
    void PrepareVolume();

    bool Loading = false;
    VolumeScale volumeScale_;
    long volumeFound_ = -1; // the speaker volume when the dialog opened; -1 without a mixer
};
