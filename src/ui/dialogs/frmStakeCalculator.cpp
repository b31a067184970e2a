/*
 * Builds the modal Trip Stake Calculator and connects it to the stake tool. The dialog has five
 * right-aligned input boxes, two bold result labels and Calculate, Close and Help buttons, all in
 * a fixed-size layout. Calculate reads the raw box texts and checks them with stake::Validate
 * using DecimalSeparator, then passes the checked values to stake::Calculate. If either step
 * refuses, the host shows the message and focus moves to the box the tool names. On success the
 * stake is shown as currency and the chance of ruin as text. Every button does nothing while the
 * host reports the dealer playing.
 */
#include "ui/dialogs/frmStakeCalculator.h"

#include "ui/dialogs/DialogHost.h"

#include "common/ErrorReport.h"
#include "players/Bank.h"
#include "tools/StakeCalculator.h"
#include "ui/InputHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

frmStakeCalculator::frmStakeCalculator(DialogHost& host, QWidget* owner) : QDialog(owner), host_(host) {
    setObjectName(QStringLiteral("frmStakeCalculator"));
    setWindowTitle(QStringLiteral("Trip Stake Calculator"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    const QString separator = input::UserDecimalSeparator();
    // An empty separator from the user's settings falls back to '.', so Validate always gets a
    // real character.
    DecimalSeparator = separator.isEmpty() ? QLatin1Char('.') : separator.at(0);

    auto* heading = new QLabel(QStringLiteral("Calculate your Trip Stake.  For a detailed explanation see "
                                              "\"Trip Stake Calculator\" in Help."),
                               this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setWordWrap(true);

    // Each box gets its length limit, right alignment, an 80-pixel width and select-all on focus,
    // so typing replaces the old value. For example, txtHours with length 2 takes at most 99.
    const auto makeBox = [this](const char* name, int maxLength, const char* tip) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(maxLength);
        edit->setToolTip(QString::fromUtf8(tip));
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(80);
        input::InstallSelectAllOnFocus(edit);
        return edit;
    };
    txtHours = makeBox("txtHours", 2, "Enter how many hours per day you will play.");
    txtDays = makeBox("txtDays", 3, "Enter the number of days in your trip.");
    txtMaxBet =
        makeBox("txtMaxBet", 5, "If you plan on betting between $5 and $25 per hand, enter $25 here.");
    txtMaxBetPercentage =
        makeBox("txtMaxBetPercentage", 5, "Enter the percentage as a whole number.  e.g. 40%");
    txtExpectation = makeBox("txtExpectation", 5, "Enter Players Expectation here. eg 1.67%");
    // Whole numbers for hours, days and the bet; two decimals for the percentages.
    for (QLineEdit* box : {txtHours, txtDays, txtMaxBet})
        input::InstallNumericFilter(box, false);
    // The two percentage boxes accept up to two decimals, such as 1.67; the other three take whole
    // numbers only.
    for (QLineEdit* box : {txtMaxBetPercentage, txtExpectation})
        input::InstallNumericFilter(box, true, 2);

    auto* grid = new QGridLayout;
    int row = 0;
    // row is captured by reference, so each call fills the next grid row. Only line edits become
    // the caption's buddy, so the & mnemonic moves focus into the box; the result rows get plain
    // captions.
    const auto addRow = [&](const char* caption, QWidget* field) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        if (auto* edit = qobject_cast<QLineEdit*>(field)) label->setBuddy(edit);
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(field, row, 1, Qt::AlignLeft);
        ++row;
    };
    addRow("&Hours Per Day of Play:", txtHours);
    addRow("Number of &Days:", txtDays);
    addRow("&Maximum Bet:", txtMaxBet);
    addRow("Max Bet &Percentage:", txtMaxBetPercentage);
    addRow("&Expectation:", txtExpectation);
    // An 8-pixel empty row separates the inputs from the results, and the post-increment makes the
    // result rows follow it.
    grid->setRowMinimumHeight(row++, 8);

    QFont resultFont = font();
    resultFont.setBold(true);
    lblRuin = new QLabel(QStringLiteral("0%"), this);
    lblRuin->setObjectName(QStringLiteral("lblRuin"));
    lblRuin->setFont(resultFont);
    lblStake = new QLabel(QStringLiteral("$0"), this);
    lblStake->setObjectName(QStringLiteral("lblStake"));
    lblStake->setFont(resultFont);
    addRow("Your Chance of Ruin is:", lblRuin);
    addRow("Playing Stake Required:", lblStake);
    // Gives the ruin label room for text wider than its starting "0%", since the fixed-size dialog
    // sizes itself from its widgets.
    lblRuin->setMinimumWidth(130);

    cmdCalculate = new QPushButton(QStringLiteral("C&alculate"), this);
    cmdCalculate->setObjectName(QStringLiteral("cmdCalculate"));
    // As the default button, Calculate runs when Enter is pressed in any box.
    cmdCalculate->setDefault(true);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdHelp = new QToolButton(this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setText(QStringLiteral("?"));
    cmdHelp->setToolTip(QStringLiteral("Help"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdCalculate);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addSpacing(4);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // A fixed width lets the wrapping heading set the dialog's width instead of its unwrapped
    // length.
    heading->setFixedWidth(340);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The host is asked at every click, not once at construction.
    const auto busy = [this] { return host_.DealerPlaying(); };
    connect(cmdCalculate, &QPushButton::clicked, this, [this, busy] {
        if (!busy()) Calculate();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this, busy] {
        if (!busy()) accept();
    });
    connect(cmdHelp, &QToolButton::clicked, this, [this] { ShowHelp(); });
}

void frmStakeCalculator::Calculate() {
    // The whole calculation runs inside err::Guarded under this place name.
    err::Guarded(QStringLiteral("frmStakeCalculator.Calculate"), 0, [&] {
        const stake::Inputs in{txtHours->text(), txtDays->text(), txtMaxBet->text(),
                               txtMaxBetPercentage->text(), txtExpectation->text()};
        // Maps the box the tool blames to its line edit. Box::None gives nullptr, so the refusal
        // then only shows the message.
        const auto boxOf = [this](stake::Box b) -> QLineEdit* {
            switch (b) {
            case stake::Box::Hours:
                return txtHours;
            case stake::Box::Days:
                return txtDays;
            case stake::Box::MaxBet:
                return txtMaxBet;
            case stake::Box::MaxBetPercentage:
                return txtMaxBetPercentage;
            case stake::Box::Expectation:
                return txtExpectation;
            case stake::Box::None:
                break;
            }
            return nullptr;
        };
        const stake::Checked checked = stake::Validate(in, DecimalSeparator);
        // Shows the message first, then clears the named box only when asked to, and puts focus in
        // it.
        const auto refuse = [&](const QString& text, stake::Box which, bool clear) {
            host_.Inform(this, QMessageBox::Information, text);
            if (QLineEdit* edit = boxOf(which)) {
                if (clear) edit->clear();
                edit->setFocus();
            }
        };
        if (!checked.ok) {
            refuse(checked.message, checked.focus, checked.clearBox);
            return;
        }
        const stake::Result r = stake::Calculate(checked);
        if (!r.ok) {
            // A refusal from the calculation itself never clears a box; it only moves focus to it.
            refuse(r.message, r.focus, false);
            return;
        }
        // When no CurrencyLocale is set, the system locale formats the stake.
        lblStake->setText(
            players::FormatCurrency(r.stake, CurrencyLocale ? *CurrencyLocale : QLocale::system()));
        lblRuin->setText(stake::RuinText(r.ruin));
    });
}

void frmStakeCalculator::ShowHelp() {
    // Help is also skipped while the dealer plays.
    if (host_.DealerPlaying()) return;
    const QString text =
        QStringLiteral("Want to know how much money to take on that weekend trip to Vegas? ") +
        QStringLiteral("The Trip Stake Calculator can tell you. ") +
        QStringLiteral("For a detailed description see 'Stake Calculator' in Help.");
    host_.Tell(this, text);
}
