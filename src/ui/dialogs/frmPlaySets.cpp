/*
 * Binds four combo boxes (house rules, game options, basic strategy, counting system) to the play
 * set helpers in config and DialogHost. The constructor fills each list, selects the files of the
 * current play set and keeps any read warnings until the window is first shown. Open and Save go
 * through the host's file chooser and refill or relabel the dialog. OK checks the selections, asks
 * config::UsePlaySet to put them in use, reloads settings and accepts; Run then starts a new game,
 * so the game starts only after the dialog has closed.
 */
#include "ui/dialogs/frmPlaySets.h"

#include "settings/Settings.h"
#include "ui/InputHelpers.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/dialogs/ElidedText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using config::PlaySetPart;

frmPlaySets::frmPlaySets(DialogHost& host, QWidget* owner)
    : ConfigFileDialog(host, QStringLiteral("frmPlaySets"), QStringLiteral("Play Sets"), owner) {
    auto* header =
        new QLabel(QStringLiteral("Combine your Basic Strategy, House Rules, Game Options and Counting "
                                  "System into one convenient Play Set..."),
                   this);
    header->setObjectName(QStringLiteral("lblHeader"));
    header->setWordWrap(true);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    lblPlaySetName = new QLabel(this);
    lblPlaySetName->setObjectName(QStringLiteral("lblPlaySetName"));

    // Each list is made at least as wide as the longest expected play set name plus 40 pixels of
    // margin.
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("Golden Nugget Single Deck")) +
                           40);
        input::InstallDownOpensList(c);
        // A file name of hundreds of characters must not widen the dialog past the screen.
        ui::KeepComboWidth(c, 28);
        return c;
    };
    cboHouseRules = combo("cboHouseRules");
    cboGameOptions = combo("cboGameOptions");
    cboStrategy = combo("cboStrategy");
    cboCountingSystem = combo("cboCountingSystem");
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("House Rules:"), cboHouseRules);
    form->addRow(QStringLiteral("Game Options:"), cboGameOptions);
    form->addRow(QStringLiteral("Basic Strategy:"), cboStrategy);
    form->addRow(QStringLiteral("Counting System:"), cboCountingSystem);

    QHBoxLayout* buttons = ButtonRow({.load = "Open a Saved Play Set.",
                                      .save = "Save the Current Play Set",
                                      .ok = "Start using the Current Play Set."});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(lblPlaySetName);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    header->setMaximumWidth(460);

    // Form_Load: the four lists, then the current play set.
    const Settings& s = host_.settings();
    // Every list starts on its first entry, so a part left unmatched by ShowPlaySet still shows a
    // valid choice.
    for (PlaySetPart part : config::kPlaySetParts) {
        list(part)->addItems(config::PlaySetChoices(s, part));
        list(part)->setCurrentIndex(0);
    }
    config::PlaySetRead read = config::ReadPlaySet(host_.settings());
    // Without a play set name, the dialog shows the files that are in use now rather than the ones
    // read from a play set.
    if (s.PlaySet.isEmpty()) read.files = config::FilesInUse(s);
    ShowPlaySet(read);
    // Warnings are held rather than shown here, because the dialog is not yet on screen; showEvent
    // posts them.
    pendingWarnings_ = read.warnings;
}

bool frmPlaySets::Run(DialogHost& host, QWidget* owner) {
    frmPlaySets dialog(host, owner);
    // Anything but OK (Escape, the close box) leaves the game as it is and returns false.
    if (dialog.exec() != QDialog::Accepted) return false;
    host.StartNewGame();
    return true;
}

// Strategy, and any part not matched above, maps to cboStrategy.
QComboBox* frmPlaySets::list(PlaySetPart part) const {
    switch (part) {
    case PlaySetPart::HouseRules:
        return cboHouseRules;
    case PlaySetPart::GameOptions:
        return cboGameOptions;
    case PlaySetPart::CountingSystem:
        return cboCountingSystem;
    case PlaySetPart::Strategy:
        break;
    }
    return cboStrategy;
}

// The array is indexed by the numeric value of each part, so choices()[size_t(part)] is the text
// of that part's list.
std::array<QString, 4> frmPlaySets::choices() const {
    std::array<QString, 4> c;
    for (PlaySetPart part : config::kPlaySetParts)
        c[size_t(part)] = list(part)->currentText();
    return c;
}

void frmPlaySets::ShowPlaySet(const config::PlaySetRead& read) {
    // The name label is cut to 460 pixels, the header's maximum width, so a long name cannot widen
    // the fixed-size dialog.
    ui::SetElidedText(lblPlaySetName, config::PlaySetNameLabel(host_.settings()), 460);
    for (PlaySetPart part : {PlaySetPart::Strategy, PlaySetPart::CountingSystem, PlaySetPart::HouseRules,
                             PlaySetPart::GameOptions}) {
        QComboBox* box = list(part);
        // A component whose file is not in the list shows "None".
        if (!input::SelectListItem(box, config::ChoiceFor(read.files[part]))) box->setCurrentIndex(0);
    }
}

void frmPlaySets::Warn(const QStringList& warnings) {
    for (const QString& w : warnings)
        host_.Inform(this, QMessageBox::Warning, w);
}

void frmPlaySets::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (pendingWarnings_.isEmpty()) return;
    // The list is copied and cleared before posting, so a later show of the same dialog does not
    // warn again; the zero-delay timer lets the dialog paint before the first message box.
    const QStringList warnings = pendingWarnings_;
    pendingWarnings_.clear();
    QTimer::singleShot(0, this, [this, warnings] { Warn(warnings); });
}

void frmPlaySets::cmdOK_Click() {
    Settings& s = host_.settings();
    const config::Selection sel = config::TakeSelections(s, choices());
    if (!sel.ok) {
        host_.Inform(this, QMessageBox::Warning, sel.warning);
        return;
    }
    // A non-empty refusal keeps the dialog open with nothing changed; HandInPlay lets config
    // refuse while a hand is being played.
    const QString refusal = config::UsePlaySet(s, sel.files, host_.HandInPlay());
    if (!refusal.isEmpty()) {
        host_.Inform(this, QMessageBox::Information, refusal);
        return;
    }
    // Settings are reloaded before accept, so Run's StartNewGame sees the new play set.
    host_.ReloadSettings();
    accept();
}

void frmPlaySets::Closed() {
    host_.RulesChanged();
}

void frmPlaySets::OpenPlaySet() {
    const QString file = host_.ChooseFile(this, 1, QStringLiteral("Open Play Set"), QStringLiteral("*.SET"));
    // An empty name means the chooser was cancelled.
    if (file.isEmpty()) return;
    const config::PlaySetRead read = config::OpenPlaySetFile(host_.settings(), file);
    ShowPlaySet(read);
    // Warnings are shown at once here, since the dialog is already on screen.
    Warn(read.warnings);
}

void frmPlaySets::SavePlaySet() {
    const std::array<QString, 4> c = choices();
    // The refusal check runs first, so a set that cannot be saved never asks for a file name.
    const QString refusal = config::SavePlaySetRefusal(c);
    if (!refusal.isEmpty()) {
        host_.Inform(this, QMessageBox::Information, refusal);
        return;
    }
    Settings& s = host_.settings();
    const config::Selection sel = config::TakeSelections(s, c);
    if (!sel.ok) {
        host_.Inform(this, QMessageBox::Warning, sel.warning);
        return;
    }
    const QString file = host_.ChooseFile(this, 2, QStringLiteral("Save Play Set"), QStringLiteral("*.SET"));
    if (file.isEmpty()) return;
    const QString failure = config::SavePlaySetAs(s, file, sel.files);
    if (!failure.isEmpty()) {
        host_.Inform(this, QMessageBox::Warning, failure);
        return;
    }
    // The label is refreshed only after a successful save, from the settings SavePlaySetAs has
    // just updated.
    ui::SetElidedText(lblPlaySetName, config::PlaySetNameLabel(s), 460);
}

QString frmPlaySets::HelpText() {
    return QStringLiteral(
               "Play Sets allow you to combine all your rules and options into one convenient set. ") +
           QStringLiteral(
               "Choose your House Rules and Game Options and then select the Basic Strategy and ") +
           QStringLiteral("Card Counting System you want to use to attack the game. ") +
           QStringLiteral(
               "You should give your Play Set a descriptive name like 'Golden Nugget Single Deck'. ");
}
