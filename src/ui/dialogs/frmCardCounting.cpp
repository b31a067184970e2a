#include "ui/dialogs/frmCardCounting.h"

#include "ui/dialogs/DialogHost.h"

#include "common/Vb.h"
#include "settings/IndexFiles.h"
#include "settings/Settings.h"
#include "settings/TrainingFiles.h"
#include "table/Table.h"
#include "ui/dialogs/frmFileDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const char* const kRankNames[11] = {
    "", "Ace:", "Two:", "Three:", "Four:", "Five:", "Six:", "Seven:", "Eight:", "Nine:", "Ten:"};

QScrollBar* MakeBar(QWidget* parent, const QString& name, int low, int high, int page) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(low, high);
    bar->setSingleStep(1);
    bar->setPageStep(page);
    bar->setValue(0);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setMinimumWidth(170);
    return bar;
}

QLabel* MakeValueLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("-99")) + 6);
    return label;
}

} // namespace

frmCardCounting::frmCardCounting(DialogHost& host, QWidget* owner)
    : QDialog(owner), host_(host), settings_(host.settings()), table_(host.table()) {
    setObjectName(QStringLiteral("frmCardCounting"));
    setWindowTitle(QStringLiteral("Card Counting Systems"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    for (int i = 1; i <= 10; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(kRankNames[i]), this);
        hsb1[size_t(i)] = MakeBar(this, QStringLiteral("hsb1_%1").arg(i), CountingSystemValues::kTagMin,
                                  CountingSystemValues::kTagMax, 2);
        lblValue[size_t(i)] = MakeValueLabel(this, QStringLiteral("lblValue_%1").arg(i));
        caption->setBuddy(hsb1[size_t(i)]);
        grid->addWidget(caption, i - 1, 0);
        grid->addWidget(hsb1[size_t(i)], i - 1, 1);
        grid->addWidget(lblValue[size_t(i)], i - 1, 2);
        QLabel* value = lblValue[size_t(i)];
        connect(hsb1[size_t(i)], &QScrollBar::valueChanged, value,
                [value](int v) { value->setText(QString::number(v)); });
    }
    auto* startCaption = new QLabel(QStringLiteral("Start Count:"), this);
    hsb2 = MakeBar(this, QStringLiteral("hsb2"), CountingSystemValues::kStartMin,
                   CountingSystemValues::kStartMax, 10);
    lblStartCount = MakeValueLabel(this, QStringLiteral("lblStartCount"));
    startCaption->setBuddy(hsb2);
    connect(hsb2, &QScrollBar::valueChanged, lblStartCount,
            [this](int v) { lblStartCount->setText(QString::number(v)); });
    grid->setRowMinimumHeight(10, 8);
    grid->addWidget(startCaption, 11, 0);
    grid->addWidget(hsb2, 11, 1);
    grid->addWidget(lblStartCount, 11, 2);

    lblSystem = new QLabel(QStringLiteral("User Defined"), this);
    lblSystem->setObjectName(QStringLiteral("lblSystem"));
    lblSystem->setFrameShape(QFrame::StyledPanel);
    lblSystem->setMargin(3);
    grid->addWidget(lblSystem, 12, 0, 1, 3);
    auto* indexCaption = new QLabel(QStringLiteral("&Index plays:"), this);
    cboIndexFile = new QComboBox(this);
    cboIndexFile->setObjectName(QStringLiteral("cboIndexFile"));
    cboIndexFile->setToolTip(QStringLiteral("The index plays the advisor and the index drills use with this "
                                            "system. Use keeps the choice."));
    cboIndexFile->addItem(indexfiles::kNone);
    cboIndexFile->addItems(indexfiles::Available(settings_));
    indexCaption->setBuddy(cboIndexFile);
    grid->addWidget(indexCaption, 13, 0);
    grid->addWidget(cboIndexFile, 13, 1, 1, 2);

    auto button = [this](const char* name, const char* caption, const char* tip) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        if (*tip) b->setToolTip(QString::fromUtf8(tip));
        return b;
    };
    cmdOpen = button("cmdOpen", "&Open", "Load a Saved Counting System.");
    cmdSave = button("cmdSave", "&Save as...", "Save the Current Counting System.");
    cmdUse = button("cmdUse", "&Use", "Start Counting Mode.");
    cmdDontUse = button("cmdDontUse", "S&top Using", "Stop Counting Mode.");
    cmdCancel = button("cmdCancel", "&Cancel", "");
    cmdHelp = button("cmdHelp", "&Help", "");
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdOpen, cmdSave, cmdUse, cmdDontUse, cmdCancel})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdHelp);

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(12, 12, 12, 12);
    columns->setSpacing(16);
    columns->addLayout(grid, 1);
    columns->addLayout(buttons, 0);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOpen, &QPushButton::clicked, this, [this] { LoadCountingSystem(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { SaveCountingSystem(); });
    connect(cmdUse, &QPushButton::clicked, this, [this] { Use(); });
    connect(cmdDontUse, &QPushButton::clicked, this, [this] { cmdDontUse_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (!busy()) reject();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { Help(); });

    // While a system is in force the dialog shows it; otherwise the player starts from a blank one.
    if (settings_.CountingMode) LoadCountingSystem(settings_.CountingSystem);
    hsb1[1]->setFocus();
}

bool frmCardCounting::busy() const {
    return host_.DealerPlaying();
}

CountingSystemValues frmCardCounting::values() const {
    CountingSystemValues v;
    v.StartCount = hsb2->value();
    for (int i = 1; i <= 10; ++i)
        v.CountValues[size_t(i)] = hsb1[size_t(i)]->value();
    return v;
}

void frmCardCounting::setValues(const CountingSystemValues& v) {
    hsb2->setValue(v.StartCount);
    for (int i = 1; i <= 10; ++i)
        hsb1[size_t(i)]->setValue(v.CountValues[size_t(i)]);
}

void frmCardCounting::LoadCountingSystem(const QString& file) {
    if (busy()) return;
    const QString chosen = file.isEmpty() ? host_.ChooseFile(this, 1, QStringLiteral("Open Counting System"),
                                                             QStringLiteral("*.CSY"))
                                          : file;
    // A file that stops on a bad value is reported and leaves the dialog as it was, so Use cannot put a
    // half-read system in force.
    CountingSystemValues read = values();
    const std::optional<QString> label = ::LoadCountingSystem(settings_, chosen, read);
    if (!label) return;
    setValues(read);
    lblSystem->setText(*label);
    showIndexChoice(vb::FileBaseName(chosen));
}

void frmCardCounting::SaveCountingSystem() {
    if (busy()) return;
    const QString file =
        host_.ChooseFile(this, 2, QStringLiteral("Save Counting System"), QStringLiteral("*.CSY"));
    const std::optional<QString> label = ::SaveCountingSystem(settings_, file, values());
    if (label) lblSystem->setText(*label);
}

void frmCardCounting::Use() {
    if (busy()) return;
    const UseOutcome outcome = UseCountingSystem(settings_, values());
    if (!outcome.used) {
        if (!outcome.message.isEmpty()) host_.Tell(this, outcome.message);
        return;
    }
    if (!indexfiles::SaveChoice(settings_, vb::FileBaseName(settings_.CountingSystem),
                                cboIndexFile->currentText()))
        host_.Tell(this, QStringLiteral("The choice of index plays could not be saved in the settings file "
                                        "(TBX.DAT); the earlier choice stays."));
    if (table_) table_->CountingSystemChanged();
    host_.SetTrainingWord(outcome.trainingWord);
    accept();
}

void frmCardCounting::cmdDontUse_Click() {
    if (busy()) return;
    const QString word = StopUsingCountingSystem(settings_);
    if (table_) table_->CountingSystemChanged();
    accept();
    host_.SetTrainingWord(word);
}

QString frmCardCounting::HelpText() {
    // The tags run from -10 to +10 (the start count alone reaches -99 to +99).
    return QStringLiteral(
        "Here's where you define a Card Counting System or open an included Counting System. \n"
        "You can assign values for each card from -10 to +10. "
        "Once you have defined your Counting System you need to save it and give it a name. "
        "When you're ready to begin Counting Mode, click the 'Use' button. "
        "If you want to turn Counting Mode off, just click the 'Stop Using' button. ");
}

void frmCardCounting::Help() {
    if (busy()) return;
    host_.Tell(this, HelpText());
}

void frmCardCounting::showIndexChoice(const QString& systemName) {
    const QString chosen = indexfiles::ChosenFor(settings_, systemName);
    const int at = chosen.isEmpty() ? 0 : cboIndexFile->findText(chosen, Qt::MatchFixedString);
    cboIndexFile->setCurrentIndex(at < 0 ? 0 : at);
}
