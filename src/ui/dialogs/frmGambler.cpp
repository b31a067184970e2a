/*
 * Runs a modal player dialog with three boxes for name, bank balance and stake. The caller sets
 * the public properties and calls exec(). FormLoad copies those properties into the boxes, or
 * fills defaults for a new player, and showEvent runs it once if the caller did not. CmdOk_Click
 * sends the box text to players::CheckGambler, writes the corrected text back, shows its notices,
 * and then either refocuses the box it names or stores the results and accepts. Each key typed in
 * the name box goes through eventFilter, which may swap the character for the one
 * players::CapitalizeKey returns.
 */
#include "ui/dialogs/frmGambler.h"

#include "players/Bank.h"
#include "settings/Settings.h"
#include "ui/dialogs/DialogHost.h"

#include "common/ErrorReport.h"
#include "ui/InputHelpers.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {} // namespace

frmGambler::frmGambler(DialogHost& host, QWidget* owner) : QDialog(owner), host_(host) {
    setObjectName(QStringLiteral("frmGambler"));
    setWindowTitle(QStringLiteral("Player"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    auto* header = new QLabel(QStringLiteral("Enter Player's Details Below..."), this);
    header->setObjectName(QStringLiteral("lblHeader"));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);

    // Each box gets a length limit, a tooltip and select-all on focus. The stake's limit of 6
    // characters fits 100000, the top of the range its tooltip gives.
    const auto makeBox = [this](const char* name, int maxLength, const char* tip) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(maxLength);
        edit->setToolTip(QString::fromUtf8(tip));
        input::InstallSelectAllOnFocus(edit);
        return edit;
    };
    txtName = makeBox("txtName", 100, "Enter your name.");
    txtBalance = makeBox("txtBalance", 7, "Enter your Starting Bank Balance.");
    txtStake =
        makeBox("txtStake", 6,
                "Enter your Playing Stake (How much money you want to bring to the table) between $1 and "
                "$100,000.");
    txtName->setMinimumWidth(220);
    // Sends the name box's key presses to eventFilter below before the box sees them.
    txtName->installEventFilter(this);
    input::InstallNumericFilter(txtBalance, false);
    input::InstallNumericFilter(txtStake, false);

    auto* grid = new QGridLayout;
    // setBuddy makes the & letter in each caption move focus to its box, so Alt+B reaches the
    // balance box.
    const auto row = [&](int r, const char* caption, QLineEdit* edit) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(edit);
        grid->addWidget(label, r, 0, Qt::AlignRight);
        grid->addWidget(edit, r, 1);
    };
    row(0, "&Name:", txtName);
    row(1, "Bank &Balance:", txtBalance);
    row(2, "Current &Stake:", txtStake);
    txtBalance->setMaximumWidth(110);
    txtStake->setMaximumWidth(110);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Makes Enter pressed in any box act as the OK button, which runs CmdOk_Click.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
    // Cancel clears OKClicked before rejecting, so the caller reads back no change.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        OKClicked = false;
        reject();
    });
}

void frmGambler::FormLoad() {
    // loaded_ stops showEvent from refilling the boxes and wiping values that the caller or an
    // earlier FormLoad put there.
    loaded_ = true;
    OKClicked = false;
    if (EditMode == players::EditMode::NewPlayer) {
        txtName->setText(QString());
        txtBalance->setText(QStringLiteral("1000"));
        txtStake->setText(QStringLiteral("100"));
    } else {
        txtName->setText(GamblersName);
        // A balance longer than the box is shown whole; the box is disabled then anyway.
        const QString balance = QString::number(Balance);
        // The limit grows to fit the balance but never drops below 7. A Balance of 12345678 has 8
        // characters, so the limit becomes 8; a Balance of 5000 keeps 7.
        txtBalance->setMaxLength(std::max<int>(7, static_cast<int>(balance.size())));
        txtBalance->setText(balance);
        txtStake->setText(QString::number(Stake));
    }
}

void frmGambler::showEvent(QShowEvent* event) {
    if (!loaded_) FormLoad();
    QDialog::showEvent(event);
    // Focus goes to the name box if it is enabled, otherwise the balance box if enabled, otherwise
    // the stake box. This runs after the base showEvent so the dialog is already on screen.
    QLineEdit* first = txtName->isEnabled() ? txtName : (txtBalance->isEnabled() ? txtBalance : txtStake);
    first->setFocus();
    input::SelectAllText(first);
}

// GamblerBox::None maps to nullptr, which CmdOk_Click uses to skip refocusing.
QLineEdit* frmGambler::box(players::GamblerBox which) const {
    switch (which) {
    case players::GamblerBox::Name:
        return txtName;
    case players::GamblerBox::Balance:
        return txtBalance;
    case players::GamblerBox::Stake:
        return txtStake;
    case players::GamblerBox::None:
        break;
    }
    return nullptr;
}

void frmGambler::CmdOk_Click() {
    // The whole check runs inside err::Guarded under the label "frmGambler.CmdOk_Click".
    err::Guarded(QStringLiteral("frmGambler.CmdOk_Click"), 0, [&] {
        players::GamblerForm form;
        form.mode = EditMode;
        form.name = txtName->text();
        form.balance = txtBalance->text();
        form.stake = txtStake->text();
        // The balance counts as editable for a new player even when its box is disabled.
        form.balanceEditable = txtBalance->isEnabled() || EditMode == players::EditMode::NewPlayer;
        form.balanceValue = Balance;
        const Settings& s = host_.settings();
        const players::GamblerCheck r = players::CheckGambler(
            form, [&s](const QString& name) { return players::PlayerExists(s, name); },
            [&s](const QString& name) { return players::UnlistedProfile(s, name); });
        // A matching existing profile closes the dialog at once with UseExisting set. Only the
        // name is taken; Balance and Stake are left as they were.
        if (r.existingProfile) {
            GamblersName = r.name;
            UseExisting = true;
            OKClicked = true;
            accept();
            return;
        }
        // The corrected text goes back into the boxes before the notices appear, so the player
        // sees the values the notices describe, even when the entry is refused.
        txtName->setText(r.name);
        txtBalance->setText(r.balanceText);
        txtStake->setText(r.stakeText);
        for (const players::GamblerNotice& n : r.notices)
            host_.Inform(this, n.warning ? QMessageBox::Warning : QMessageBox::Information, n.text);
        if (!r.accepted) {
            if (QLineEdit* edit = box(r.focus)) {
                edit->setFocus();
                input::SelectAllText(edit);
            }
            return;
        }
        GamblersName = r.name;
        Balance = r.balance;
        Stake = r.stake;
        OKClicked = true;
        accept();
    });
}

bool frmGambler::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the name box are handled here; every other object and event goes to
    // QDialog.
    if (watched != txtName || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    // Keys whose text is not exactly one character, such as arrows with empty text, and Ctrl or
    // Alt chords reach the box unchanged.
    if (typed.size() != 1 || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    // The character will land at the start of the selection if there is one, otherwise at the
    // cursor.
    const int start = txtName->hasSelectedText() ? txtName->selectionStart() : txtName->cursorPosition();
    const QChar c = players::CapitalizeKey(txtName->text(), start, typed.at(0));
    // A null result swallows the key, so nothing is typed.
    if (c.isNull()) return true;
    if (c == typed.at(0)) return false;
    // insert() replaces any selection, as a typed key would. Returning true stops the original
    // character from being inserted too.
    txtName->insert(QString(c));
    return true;
}
