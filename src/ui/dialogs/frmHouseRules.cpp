/*
 * Shows six radio-button groups and a column of rule check boxes. Each click is applied to the
 * settings at once through config::ClickRuleGroup or config::ClickRuleCheck, and then ShowValues
 * redraws every control from the settings so that whatever the click changed is shown. inForce_
 * holds a copy of the rules taken each time the file is read, opened, saved or written, and Cancel
 * restores that copy. The advantage label and the exact figure are recomputed on every redraw.
 * While a hand is in play, the hole-card and side-bet controls are disabled and opening a rules
 * file is refused.
 */
#include "ui/dialogs/frmHouseRules.h"

#include "config/Advantage.h"
#include "config/RulesAndOptions.h"
#include "settings/Settings.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/dialogs/ElidedText.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using config::RuleGroup;

namespace {

// The widest the file name beside the title may be: a long name is shortened, not the dialog widened.
constexpr int kNameWidth = 320;

// Caption i belongs to the box whose clicks pass index i to ClickRuleCheck, so the order has to
// follow config's numbering of the checks.
const char* const kCheckCaptions[config::kRuleCheckCount] = {
    "Allow Double Down after splitting",
    "Allow Double Down on Soft Hands",
    "Allow Double Down on any number of cards",
    "Dealer Hits Soft 17",
    "Allow Resplitting of Aces",
    "Allow Drawing to Split Aces",
    "Six Cards Automatic Win",
    "Player Loses Ties",
    "Player Automatically Wins on BlackJack",
    "Insurance",
    "No Hole Card",
};

} // namespace

frmHouseRules::frmHouseRules(DialogHost& host, QWidget* owner)
    : ConfigFileDialog(host, QStringLiteral("frmHouseRules"), QStringLiteral("House Rules"), owner) {
    auto* header = new QLabel(QStringLiteral("House Rules"), this);
    header->setObjectName(QStringLiteral("lblHeader"));
    QFont big = header->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    header->setFont(big);
    lblStrategyName = new QLabel(QStringLiteral("Name: User Defined"), this);
    lblStrategyName->setObjectName(QStringLiteral("lblStrategyName"));
    lblStrategyName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    using config::FileValue;
    QGroupBox* doubleDown =
        buildGroup(RuleGroup::DoubleDown, QStringLiteral("Double Down"), QStringLiteral("optDoubleDown"),
                   {{FileValue(config::DoubleRule::AnyTotal), "Any Value"},
                    {FileValue(config::DoubleRule::NineToEleven), "On 9, 10 or 11"},
                    {FileValue(config::DoubleRule::TenOrEleven), "On 10 or 11"}});
    QGroupBox* splits =
        buildGroup(RuleGroup::NumSplits, QStringLiteral("N&umber of Splits"), QStringLiteral("OptNumSplits"),
                   {{1, "One"}, {2, "Two"}, {3, "Three"}, {4, "Four"}});
    QGroupBox* splitBase =
        buildGroup(RuleGroup::SplitBase, QStringLiteral("Split Base"), QStringLiteral("optSplitBase"),
                   {{FileValue(config::SplitRule::ByValue), "Based on Value"},
                    {FileValue(config::SplitRule::ByRank), "Based on Index"}});
    QGroupBox* peeks =
        buildGroup(RuleGroup::DealerPeeks, QStringLiteral("Dealer Peeks"), QStringLiteral("optDealerPeeks"),
                   {{FileValue(config::PeekRule::Never), "Never"},
                    {FileValue(config::PeekRule::Ace), "Under Ace"},
                    {FileValue(config::PeekRule::AceOrTen), "Under Ace and 10"}});
    QGroupBox* surrender =
        buildGroup(RuleGroup::Surrender, QStringLiteral("Surrender"), QStringLiteral("optSurrender"),
                   {{FileValue(config::SurrenderRule::NotAllowed), "Never"},
                    {FileValue(config::SurrenderRule::Allowed), "Late"}});
    QGroupBox* sideBets =
        buildGroup(RuleGroup::Sidebet, QStringLiteral("Side Bets"), QStringLiteral("OptSideBet"),
                   {{FileValue(config::SideBetRule::None), "Off"},
                    {FileValue(config::SideBetRule::SuperSevens), "Super 7's"},
                    {FileValue(config::SideBetRule::OverUnder), "Over/Under 13"}});

    auto* general = new QGroupBox(QStringLiteral("&General Rules"), this);
    general->setObjectName(QStringLiteral("fraGeneralRules"));
    auto* generalLayout = new QVBoxLayout(general);
    for (int i = 0; i < config::kRuleCheckCount; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(kCheckCaptions[i]), general);
        box->setObjectName(QStringLiteral("chkOptions_%1").arg(i));
        chkOptions[size_t(i)] = box;
        generalLayout->addWidget(box);
        // The index and the new checked state go to config, and then every control is redrawn from
        // the settings.
        connect(box, &QCheckBox::clicked, this, [this, i](bool checked) {
            config::ClickRuleCheck(host_.settings(), i, checked);
            ShowValues();
        });
    }
    generalLayout->addStretch(1);
    lblAdvantage = new QLabel(general);
    lblAdvantage->setObjectName(QStringLiteral("lblAdvantage"));
    lblAdvantage->setToolTip(
        QStringLiteral("To see how this figure is calculated, see House Rules in Help."));
    QFont bold = lblAdvantage->font();
    bold.setBold(true);
    lblAdvantage->setFont(bold);
    lblAdvantage->setAlignment(Qt::AlignCenter);
    lblAdvantage->setFrameShape(QFrame::StyledPanel);
    // Reserves two lines of height so a two-line figure does not resize the fixed-size dialog.
    lblAdvantage->setMinimumHeight(lblAdvantage->fontMetrics().height() * 2);
    generalLayout->addWidget(lblAdvantage);
    lblExact = new ExactFigureLabel(general);
    lblExact->setObjectName(QStringLiteral("lblExact"));
    lblExact->setToolTip(QStringLiteral("The exact expected value of these rules played by a basic strategy "
                                        "computed for them"));
    lblExact->setAlignment(Qt::AlignCenter);
    generalLayout->addWidget(lblExact);

    QHBoxLayout* buttons =
        ButtonRow({.load = "Load Saved House Rules.", .save = "Save Current House Rules", .ok = nullptr});

    auto* top = new QHBoxLayout;
    top->addWidget(header);
    top->addStretch(1);
    top->addWidget(lblStrategyName);

    auto* left = new QVBoxLayout;
    left->addWidget(doubleDown);
    left->addWidget(splits);
    left->addWidget(splitBase);
    left->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(peeks);
    middle->addWidget(surrender);
    middle->addWidget(sideBets);
    middle->addStretch(1);
    auto* groups = new QHBoxLayout;
    groups->addLayout(left);
    groups->addLayout(middle);
    groups->addWidget(general, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Form_Load();
}

QGroupBox* frmHouseRules::buildGroup(RuleGroup group, const QString& title, const QString& name,
                                     const std::vector<std::pair<int16_t, const char*>>& choices) {
    auto* box = new QGroupBox(title, this);
    // The frame's name swaps the first three letters of the button prefix for "fra", so
    // "optDoubleDown" becomes "fraDoubleDown" and "OptNumSplits" becomes "fraNumSplits".
    box->setObjectName(QStringLiteral("fra") + name.mid(3));
    auto* layout = new QVBoxLayout(box);
    std::vector<QRadioButton*>& buttons = groupButtons[size_t(group)];
    // There is one slot per value from 0 to the group's highest. Values with no choice keep a null
    // slot, such as slot 0 in the splits group, whose choices start at 1.
    buttons.assign(size_t(config::GroupHigh(group)) + 1, nullptr);
    for (const auto& [value, caption] : choices) {
        auto* b = new QRadioButton(QString::fromLatin1(caption), box);
        b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(value));
        buttons[size_t(value)] = b;
        layout->addWidget(b);
        // The binding's value is copied into the lambda so each button reports its own value.
        connect(b, &QRadioButton::clicked, this, [this, group, value = value] {
            config::ClickRuleGroup(host_.settings(), group, value);
            ShowValues();
        });
    }
    return box;
}

void frmHouseRules::Form_Load() {
    LoadValues();
    // A round already dealt was dealt under its hole-card rule; it is not changed under it, nor is the
    // side bet whose stake may be on the felt.
    if (host_.HandInPlay()) {
        // Form_Load runs from the constructor, so this locks the controls for the whole time the
        // dialog is open.
        chkOptions[config::chkNoHoleCard]->setEnabled(false);
        for (QRadioButton* b : groupButtons[size_t(RuleGroup::DealerPeeks)])
            if (b) b->setEnabled(false);
        for (QRadioButton* b : groupButtons[size_t(RuleGroup::Sidebet)])
            if (b) b->setEnabled(false);
    }
}

void frmHouseRules::LoadValues() {
    Settings& s = host_.settings();
    const QList<config::ValueProblem> problems = config::ReadHouseRules(s);
    // The copy is taken before any click, so Cancel returns to the values just read from the file.
    inForce_ = config::CaptureHouseRules(s);
    ui::SetElidedText(lblStrategyName, config::HouseRulesNameLabel(s), kNameWidth);
    ShowValues();
    if (!problems.isEmpty())
        host_.Inform(this, QMessageBox::Information,
                     config::DescribeProblems(QFileInfo(s.HouseRulesIni.path()).fileName(), problems));
}

void frmHouseRules::ShowValues() {
    const Settings& s = host_.settings();
    for (int g = 0; g < config::kRuleGroupCount; ++g) {
        const int16_t value = config::GroupValue(s, RuleGroup(g));
        for (size_t v = 0; v < groupButtons[size_t(g)].size(); ++v)
            if (QRadioButton* b = groupButtons[size_t(g)][v]) {
                // Exclusive groups cannot be emptied by unchecking one button; switch it off for a moment.
                b->setAutoExclusive(false);
                // The button whose index equals the group's value is checked and the rest are
                // cleared. A value with no button leaves the whole group unchecked.
                b->setChecked(int(v) == value);
                b->setAutoExclusive(true);
            }
    }
    for (int i = 0; i < config::kRuleCheckCount; ++i)
        chkOptions[size_t(i)]->setChecked(config::CheckValue(s, i) != 0);
    RefreshAdvantage();
}

// Both figures are worked out from the current settings, so they follow every click.
void frmHouseRules::RefreshAdvantage() {
    lblAdvantage->setText(config::AdvantageLabel(host_.settings()));
    lblExact->Show(analysis::GameRules::FromValues(host_.settings()));
}

void frmHouseRules::cmdOK_Click() {
    Settings& s = host_.settings();
    // If the write fails, the player is warned and the dialog stays open with inForce_ unchanged.
    if (!config::WriteCurrentHouseRules(s)) {
        host_.Inform(this, QMessageBox::Warning,
                     config::SaveFailedMessage(QStringLiteral("House Rules"), s.HouseRulesIni.path()));
        return;
    }
    // The written rules become the ones Cancel would restore.
    inForce_ = config::CaptureHouseRules(s);
    RefreshAdvantage();
    accept();
}

void frmHouseRules::cmdCancel_Click() {
    // The clicks since the last file was read or written are taken back.
    config::RestoreHouseRules(host_.settings(), inForce_);
    QDialog::reject();
}

void frmHouseRules::Closed() {
    // Tells the host the rules may have changed.
    host_.RulesChanged();
}

void frmHouseRules::OpenHouseRules() {
    Settings& s = host_.settings();
    // A hand in play refuses the open before the file chooser appears.
    if (host_.HandInPlay()) {
        host_.Inform(this, QMessageBox::Information, config::kRulesLockedMessage);
        return;
    }
    const QString file =
        host_.ChooseFile(this, 1, QStringLiteral("Open House Rules"), QStringLiteral("*.HRL"));
    if (file.isEmpty()) return;
    // The open function is also given the in-play state and may refuse with its own message; an
    // empty refusal shows nothing.
    const config::OpenOutcome out = config::OpenHouseRulesFile(s, file, host_.HandInPlay());
    if (!out.opened) {
        if (!out.refusal.isEmpty()) host_.Inform(this, QMessageBox::Information, out.refusal);
        return;
    }
    // The rules just opened become the ones Cancel would restore.
    inForce_ = config::CaptureHouseRules(s);
    ui::SetElidedText(lblStrategyName, config::HouseRulesNameLabel(s), kNameWidth);
    ShowValues();
    if (!out.problems.isEmpty())
        host_.Inform(this, QMessageBox::Information,
                     config::DescribeProblems(QFileInfo(file).fileName(), out.problems));
}

void frmHouseRules::SaveHouseRules() {
    Settings& s = host_.settings();
    const QString file =
        host_.ChooseFile(this, 2, QStringLiteral("Save House Rules"), QStringLiteral("*.HRL"));
    if (file.isEmpty()) return;
    const QString failure = config::SaveHouseRulesAs(s, file);
    if (!failure.isEmpty()) {
        host_.Inform(this, QMessageBox::Warning, failure);
        return;
    }
    // Saving makes the saved rules the ones Cancel would restore, and the name label shows the new
    // file.
    inForce_ = config::CaptureHouseRules(s);
    ui::SetElidedText(lblStrategyName, config::HouseRulesNameLabel(s), kNameWidth);
    RefreshAdvantage();
}

QString frmHouseRules::HelpText() {
    return QStringLiteral("Changes in House Rules greatly affect the advantage you have over the House. ") +
           QStringLiteral("As you make changes to the House Rules, watch how your advantage changes. ") +
           QStringLiteral("The higher the number, the better it is for you as a player. ") +
           QStringLiteral("If you want to see how the advantage is calculated please see the 'House Rules' "
                          "section of Help.");
}
