/*
 * CardBackPicker paints six card backs in a row with a radio button under each, and a mouse
 * release over a back clicks that back's button. frmGameOptions builds the table, play, sound and
 * card-back groups, fills its lists, and reads the game options file in Form_Load. ShowValues then
 * copies the settings into the widgets while the Loading flag keeps the change handlers quiet. The
 * card back, music on/off and master volume take effect as soon as they change. OK checks the
 * limits with config::CheckTableLimits, copies the widgets into the settings with TakeValues, and
 * writes the file. Cancel puts back the speaker volume found when the dialog opened.
 */
#include "ui/dialogs/frmGameOptions.h"

#include "config/GameOptionsForm.h"
#include "settings/ConfigFiles.h"
#include "settings/LoadRulesAndOptions.h"
#include "settings/Settings.h"
#include "ui/CardImages.h"
#include "ui/InputHelpers.h"
#include "ui/dialogs/DialogHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kBackWidth = CardImages::kCardWidth;
constexpr int kBackHeight = CardImages::kCardHeight;
// The option buttons sit 6 pixels below the bottom edge of the backs.
constexpr int kButtonTop = CardBackPicker::kBackY + kBackHeight + 6;

} // namespace

// The buttons are placed with move() rather than a layout. Slot 0 of optBacks stays null, so back
// n uses slot n and takes its caption from names[n - 1].
CardBackPicker::CardBackPicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picCardBacks"));
    const QStringList names = config::CardBackNames();
    for (int n = 1; n <= 6; ++n) {
        auto* b = new QRadioButton(names[n - 1], this);
        b->setObjectName(QStringLiteral("optBacks_%1").arg(n));
        b->adjustSize();
        b->move(BackX(n), kButtonTop);
        optBacks[size_t(n)] = b;
    }
    setCursor(Qt::PointingHandCursor);
}

// There is no layout here, so the widget works out its own size. The width runs to the right edge
// of back 6 plus a 16-pixel margin; BackX(6) is 16 + 83 * 5 = 431. The height is the button row's
// top plus the tallest button plus 8.
QSize CardBackPicker::sizeHint() const {
    int buttons = 0;
    for (int n = 1; n <= 6; ++n)
        buttons = std::max(buttons, optBacks[size_t(n)]->sizeHint().height());
    return {BackX(6) + kBackWidth + 16, kButtonTop + buttons + 8};
}

void CardBackPicker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Painted at the screen's pixel ratio, so the backs stay sharp on a high-density screen.
    const qreal dpr = devicePixelRatioF();
    for (int n = 1; n <= 6; ++n)
        p.drawPixmap(BackX(n), kBackY, PaintCardBack(n, dpr));
}

void CardBackPicker::mouseReleaseEvent(QMouseEvent* event) {
    for (int n = 1; n <= 6; ++n) {
        // The backs are tested from 1 to 6 and the first rectangle holding the point wins. click()
        // emits clicked, which the dialog connects to optBacks_Click, so clicking a back acts like
        // clicking its button.
        if (QRect(BackX(n), kBackY, kBackWidth, kBackHeight).contains(event->position().toPoint())) {
            optBacks[size_t(n)]->click();
            return;
        }
    }
    // A release outside every back falls through to QWidget.
    QWidget::mouseReleaseEvent(event);
}

frmGameOptions::frmGameOptions(DialogHost& host, QWidget* owner)
    : ConfigFileDialog(host, QStringLiteral("frmGameOptions"), QStringLiteral("Game Options"), owner) {
    // Sets a widget's object name and returns the same pointer with its type, so creation and
    // naming fit on one line.
    auto named = [this](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    auto* header = new QLabel(QStringLiteral("Game Options:"), this);
    QFont big = header->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    header->setFont(big);
    lblGameOptionName = named(new QLabel(this), "lblGameOptionName");

    cboNumDecks = named(new QComboBox(this), "cboNumDecks");
    cboNumDecks->setToolTip(QStringLiteral("Change takes place when you start a New Game"));
    cboDealSpeed = named(new QComboBox(this), "cboDealSpeed");
    cboShufflePoint = named(new QComboBox(this), "cboShufflePoint");
    cboShufflePoint->setToolTip(QStringLiteral("Point in the Pack where the Dealer shuffles."));
    cboMidi = named(new QComboBox(this), "cboMidi");
    txtMin = named(new QLineEdit(this), "txtMin");
    txtMin->setMaxLength(4);
    txtMin->setToolTip(QStringLiteral("Minimum of $1."));
    txtMax = named(new QLineEdit(this), "txtMax");
    txtMax->setMaxLength(6);
    txtMax->setToolTip(QStringLiteral("Maximum of $100,000."));
    txtBetIncrement = named(new QLineEdit(this), "txtBetIncrement");
    txtBetIncrement->setMaxLength(4);
    txtBetIncrement->setToolTip(QStringLiteral("Set the Bet Increment when using +/- buttons."));
    for (QLineEdit* box : {txtMin, txtMax, txtBetIncrement}) {
        input::InstallNumericFilter(box, false);
        input::InstallSelectAllOnFocus(box);
        // Each box is limited to the width of seven zeros plus 12 pixels.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    }
    for (QComboBox* list : {cboNumDecks, cboDealSpeed, cboShufflePoint, cboMidi})
        input::InstallDownOpensList(list);

    auto check = [&](const char* name, const char* tip) {
        auto* box = named(new QCheckBox(this), name);
        box->setToolTip(QString::fromLatin1(tip));
        return box;
    };
    chkLetItRide = check("chkLetItRide", "Bet is not automatically removed from table after every hand.");
    chkLeaveCardsOnTable =
        check("chkLeaveCardsOnTable", "Leave the cards on the table until the start of the next hand.");
    chkMidi = check("chkMidi", "Toggle Music On/Off.");
    chkRandomize = check("chkRandomize", "Play all tracks in Random Order.");
    chkHandTotals = check("chkHandTotals", "You must start a new game for this option to become active");
    chkSounds = check("chkSounds", "Background sounds...Card flips, chips etc.");
    chkWinLoseSounds = check("chkWinLoseSounds", "Sounds played after winning or losing a Hand.");
    chkToughHands = check("chkToughHands", "Deals only Pairs or Soft Hands.");
    chkBlackJackMessages =
        check("chkBlackJackMessages", "Don't show alerts when dealer or player has a Blackjack");

    // The character-volume slider and its label are built so the layout holds them, but Form_Load
    // hides both.
    hsMusicVolume = named(new QSlider(Qt::Horizontal, this), "hsMusicVolume");
    hsCharacterVolume = named(new QSlider(Qt::Horizontal, this), "hsCharacterVolume");
    lblCharacterVolume = new QLabel(QStringLiteral("Character Volume:"), this);

    auto* table = new QGroupBox(QStringLiteral("Table"), this);
    auto* tableForm = new QFormLayout(table);
    tableForm->addRow(QStringLiteral("Decks:"), cboNumDecks);
    tableForm->addRow(QStringLiteral("Play Speed:"), cboDealSpeed);
    tableForm->addRow(QStringLiteral("Penetration:"), cboShufflePoint);
    tableForm->addRow(QStringLiteral("Table Min:"), txtMin);
    tableForm->addRow(QStringLiteral("Table Max:"), txtMax);
    tableForm->addRow(QStringLiteral("Bet Increment:"), txtBetIncrement);

    auto* play = new QGroupBox(QStringLiteral("Play"), this);
    auto* playForm = new QFormLayout(play);
    playForm->addRow(QStringLiteral("Let Bet Ride:"), chkLetItRide);
    playForm->addRow(QStringLiteral("Leave Cards on Table:"), chkLeaveCardsOnTable);
    playForm->addRow(QStringLiteral("Show Hand Totals:"), chkHandTotals);
    playForm->addRow(QStringLiteral("Tough Hands:"), chkToughHands);
    playForm->addRow(QStringLiteral("Hide BJ Messages:"), chkBlackJackMessages);

    auto* sound = new QGroupBox(QStringLiteral("Sound"), this);
    auto* soundForm = new QFormLayout(sound);
    soundForm->addRow(QStringLiteral("Game Sounds:"), chkSounds);
    soundForm->addRow(QStringLiteral("Win/Lose Sounds:"), chkWinLoseSounds);
    soundForm->addRow(QStringLiteral("Music On/Off:"), chkMidi);
    soundForm->addRow(QStringLiteral("Music Track:"), cboMidi);
    soundForm->addRow(QStringLiteral("Randomize Tracks:"), chkRandomize);
    soundForm->addRow(QStringLiteral("Master Volume:"), hsMusicVolume);
    soundForm->addRow(lblCharacterVolume, hsCharacterVolume);

    auto* backs = new QGroupBox(QStringLiteral("Card Backs"), this);
    auto* backsLayout = new QVBoxLayout(backs);
    picCardBacks = new CardBackPicker(backs);
    backsLayout->addWidget(picCardBacks);

    QHBoxLayout* buttons = ButtonRow({.load = "Load a Saved Game Options Set.",
                                      .save = "Save the Current Game Options Set.",
                                      .ok = nullptr});

    auto* top = new QHBoxLayout;
    top->addWidget(header);
    top->addWidget(lblGameOptionName, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(table);
    middle->addWidget(play);
    middle->addWidget(sound);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(backs);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // clicked fires only on a user click, not on setChecked, so ShowValues can set the box without
    // starting or stopping the music.
    connect(chkMidi, &QCheckBox::clicked, this, [this] { chkMidi_Click(); });
    for (int n = 1; n <= 6; ++n)
        connect(picCardBacks->optBacks[size_t(n)], &QRadioButton::clicked, this,
                [this, n] { optBacks_Click(n); });
    // valueChanged also fires when code calls setValue, so the Loading check stops PrepareVolume's
    // own setValue from being sent back to the mixer. A user drag is mapped through volumeScale_
    // into the mixer's range and applied at once.
    connect(hsMusicVolume, &QSlider::valueChanged, this, [this](int value) {
        VolumeControl* volume = host_.Volume();
        if (Loading || !volume || !volume->isAvailable()) return;
        volume->setVolume(MixerValue(volumeScale_, value, volume->minimum(), volume->maximum()));
    });

    // Runs last in the constructor, after every widget exists and every connection is made.
    Form_Load();
}

void frmGameOptions::Form_Load() {
    // Loading stays true from here until the values are shown, so the slider and list changes made
    // while loading reach no handler.
    lblCharacterVolume->hide();
    hsCharacterVolume->hide();
    Loading = true;
    // The lists are filled before ShowValues because SelectListItem can only pick an item that
    // already exists.
    cboNumDecks->addItems(config::DeckChoices());
    cboShufflePoint->addItems(config::ShufflePoints());
    LoadList();
    cboDealSpeed->addItems(config::DealSpeeds());
    PrepareVolume();
    const QList<config::ValueProblem> problems = config::ReadGameOptions(host_.settings());
    ShowValues();
    Loading = false;
    // Any problems found while reading the file are reported only after the values are on screen,
    // under the file's name without its folder.
    if (!problems.isEmpty())
        host_.Inform(
            this, QMessageBox::Information,
            config::DescribeProblems(QFileInfo(host_.settings().GameOptionsIni.path()).fileName(), problems));
}

void frmGameOptions::LoadList() {
    cboMidi->clear();
    QStringList names = LoadMusicList(host_.settings());
    // The sort ignores case, so "alpha" comes before "Beta".
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // "None" always sits at index 0. ShowValues selects it for an empty MusicFile and falls back
    // to it when a track name is not found.
    cboMidi->addItem(QStringLiteral("None"));
    cboMidi->addItems(names);
    cboMidi->setCurrentIndex(0);
}

void frmGameOptions::PrepareVolume() {
    VolumeControl* volume = host_.Volume();
    // Without a mixer the slider is disabled and volumeFound_ stays -1, so Cancel restores
    // nothing.
    if (!volume || !volume->isAvailable()) {
        hsMusicVolume->setEnabled(false);
        hsMusicVolume->setToolTip(QStringLiteral("No sound mixer was found."));
        return;
    }
    volumeScale_ = ScaleFor(volume->minimum(), volume->maximum());
    hsMusicVolume->setRange(volumeScale_.sliderMin, volumeScale_.sliderMax);
    hsMusicVolume->setSingleStep(volumeScale_.smallStep);
    // The page step equals the small step, so Page Up moves the slider no further than an arrow
    // key does.
    hsMusicVolume->setPageStep(volumeScale_.smallStep);
    // Stores the volume at opening so that cmdCancel_Click can put it back.
    volumeFound_ = volume->volume();
    hsMusicVolume->setValue(SliderValue(volumeScale_, volumeFound_));
}

void frmGameOptions::ShowValues() {
    const Settings& s = host_.settings();
    // The earlier flag is saved and restored, so this works inside Form_Load, where Loading is
    // already true, and from OpenGameOptions, where it is false.
    const bool wasLoading = Loading;
    Loading = true;
    lblGameOptionName->setText(config::GameOptionsNameLabel(s));
    // A DeckBack outside 1..6 leaves the back buttons as they were.
    if (s.DeckBack >= 1 && s.DeckBack <= 6) picCardBacks->optBacks[size_t(s.DeckBack)]->setChecked(true);
    input::SelectListItem(cboNumDecks, QString::number(s.NumDecks));
    input::SelectListItem(cboDealSpeed, s.DealSpeed);
    input::SelectListItem(cboShufflePoint, s.ShufflePointText);
    txtMin->setText(QString::number(s.TableMin));
    txtMax->setText(QString::number(s.TableMax));
    txtBetIncrement->setText(QString::number(s.BetIncrement));
    chkLetItRide->setChecked(s.LetItRide != 0);
    chkLeaveCardsOnTable->setChecked(s.LeaveCardsOnTable != 0);
    chkMidi->setChecked(s.Music != 0);
    chkHandTotals->setChecked(s.ShowHandTotals != 0);
    chkSounds->setChecked(s.Sounds != 0);
    chkWinLoseSounds->setChecked(s.WinLoseSounds != 0);
    chkToughHands->setChecked(s.ToughHands != 0);
    chkBlackJackMessages->setChecked(s.HideBlackJackMessages != 0);
    if (cboMidi->count() > 0) {
        const QString track =
            s.MusicFile.isEmpty() ? QStringLiteral("None") : config::DisplayName(s.MusicFile);
        if (!input::SelectListItem(cboMidi, track)) cboMidi->setCurrentIndex(0);
    }
    chkRandomize->setChecked(s.RandomizeTracks != 0);
    // The track list and Randomize can be used only while music is on.
    cboMidi->setEnabled(chkMidi->isChecked());
    chkRandomize->setEnabled(chkMidi->isChecked());
    Loading = wasLoading;
}

// The back takes effect at once, both in the settings and on the table; cmdCancel_Click below does
// not reset it.
void frmGameOptions::optBacks_Click(int back) {
    host_.settings().DeckBack = int16_t(back);
    host_.SetCardBack(back);
}

// Turning music off stops it and locks the track controls. Turning it on records the selected
// track in MusicFile and starts playing, with Randomize as currently checked.
void frmGameOptions::chkMidi_Click() {
    if (Loading) return;
    Settings& s = host_.settings();
    if (!chkMidi->isChecked()) {
        s.Music = 0;
        host_.StopMusic();
        cboMidi->setEnabled(false);
        chkRandomize->setEnabled(false);
        return;
    }
    if (cboMidi->currentIndex() < 0) return;
    cboMidi->setEnabled(true);
    chkRandomize->setEnabled(true);
    s.Music = 1;
    s.MusicFile = config::MusicFileForTrack(s, cboMidi->currentText());
    host_.StartMusic(chkRandomize->isChecked(), s.MusicFile);
}

bool frmGameOptions::CheckLimits() {
    const config::LimitCheck r =
        config::CheckTableLimits(txtMin->text(), txtMax->text(), txtBetIncrement->text());
    if (r.ok) return true;
    // The failing field picks the box: Min or Max, with any other field falling to the bet
    // increment box.
    QLineEdit* box = r.focus == config::LimitCheck::Field::Min   ? txtMin
                     : r.focus == config::LimitCheck::Field::Max ? txtMax
                                                                 : txtBetIncrement;
    host_.Inform(this, QMessageBox::Information, r.message);
    // The check may supply replacement text for the box, which the player then sees selected.
    if (r.replace) box->setText(r.replaceText);
    box->setFocus();
    input::SelectAllText(box);
    return false;
}

void frmGameOptions::TakeValues() {
    Settings& s = host_.settings();
    // CheckTableLimits runs again here to get the parsed numbers. Callers run CheckLimits first,
    // so the text has already passed.
    const config::LimitCheck r =
        config::CheckTableLimits(txtMin->text(), txtMax->text(), txtBetIncrement->text());
    // The chosen deck count is snapped with NearestDeckCount before it is stored.
    s.NumDecks = config::NearestDeckCount(cboNumDecks->currentText().toInt());
    // A list with no current item keeps the setting it had.
    if (cboDealSpeed->currentIndex() >= 0) s.DealSpeed = cboDealSpeed->currentText();
    s.TableMin = r.tableMin;
    s.TableMax = r.tableMax;
    s.BetIncrement = r.betIncrement;
    s.LetItRide = chkLetItRide->isChecked();
    s.LeaveCardsOnTable = chkLeaveCardsOnTable->isChecked();
    s.Music = chkMidi->isChecked();
    s.RandomizeTracks = chkRandomize->isChecked();
    s.ShowHandTotals = chkHandTotals->isChecked();
    s.Sounds = chkSounds->isChecked();
    s.WinLoseSounds = chkWinLoseSounds->isChecked();
    s.ToughHands = chkToughHands->isChecked();
    s.HideBlackJackMessages = chkBlackJackMessages->isChecked();
    if (cboShufflePoint->currentIndex() >= 0) s.ShufflePointText = cboShufflePoint->currentText();
    s.MusicFile = config::MusicFileForTrack(s, cboMidi->currentText());
}

// The steps run in order: check, copy into the settings, then write. If the write fails, the
// player is warned and the dialog stays open.
void frmGameOptions::cmdOK_Click() {
    if (!CheckLimits()) return;
    TakeValues();
    Settings& s = host_.settings();
    if (!config::WriteCurrentGameOptions(s)) {
        host_.Inform(this, QMessageBox::Warning,
                     config::SaveFailedMessage(QStringLiteral("Game Options"), s.GameOptionsIni.path()));
        return;
    }
    accept();
}

void frmGameOptions::cmdCancel_Click() {
    VolumeControl* volume = host_.Volume();
    // Only the volume is put back, and only when a mixer was found at opening; other settings
    // changed by clicks stay as they are.
    if (volume && volume->isAvailable() && volumeFound_ >= 0) volume->setVolume(volumeFound_);
    QDialog::reject();
}

void frmGameOptions::OpenGameOptions() {
    const QString file =
        host_.ChooseFile(this, 1, QStringLiteral("Open Game Options"), QStringLiteral("*.OPT"));
    // An empty name means the file chooser was cancelled.
    if (file.isEmpty()) return;
    Settings& s = host_.settings();
    // The music state is noted before the file is read, so a change made by the file can be
    // spotted after ShowValues.
    const bool musicBefore = chkMidi->isChecked();
    const QList<config::ValueProblem> problems = config::OpenGameOptionsFile(s, file);
    ShowValues();
    // The opened file's music setting acts as a click of the box would.
    if (chkMidi->isChecked() != musicBefore) chkMidi_Click();
    if (!problems.isEmpty())
        host_.Inform(this, QMessageBox::Information,
                     config::DescribeProblems(QFileInfo(file).fileName(), problems));
}

void frmGameOptions::SaveGameOptions() {
    // What is saved must be what OK would accept.
    if (!CheckLimits()) return;
    // The file is chosen only after the limits pass, and TakeValues runs only after a name is
    // chosen, so cancelling the chooser leaves the settings untouched.
    const QString file =
        host_.ChooseFile(this, 2, QStringLiteral("Save Game Options"), QStringLiteral("*.OPT"));
    if (file.isEmpty()) return;
    TakeValues();
    const QString failure = config::SaveGameOptionsAs(host_.settings(), file);
    if (!failure.isEmpty()) {
        host_.Inform(this, QMessageBox::Warning, failure);
        return;
    }
    // After a successful save, the header shows the name of the newly saved options set.
    lblGameOptionName->setText(config::GameOptionsNameLabel(host_.settings()));
}

QString frmGameOptions::HelpText() {
    return QStringLiteral(
               "Don't forget, the number of Decks you select greatly affects your Basic Strategy. ") +
           QStringLiteral(
               "If you're playing in Training Mode you might want to change your Basic Strategy to "
               "match the number of Decks. ") +
           QStringLiteral("If you're Counting Cards, penetration is very important. ") +
           QStringLiteral("The deeper into the pack that the Dealer shuffles the better. ");
}
