// The table window's training: the strategy editor, the play-error log menu, and the play advisor with
// its flash of the right move on the status panel.

#include "common/Durations.h"
#include "settings/TrainingFiles.h"
#include "table/Table.h"
#include "training/strategy/AdviceTexts.h"
#include "ui/PicturePanel.h"
#include "ui/PracticeCommands.h"
#include "ui/StrategyFitCheck.h"
#include "ui/TrainingPort.h"
#include "ui/frmDrills.h"
#include "ui/frmErrorLog.h"
#include "ui/frmMain.h"
#include "ui/frmStrategy.h"

#include <QAction>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

namespace {

// Puts a message box just below a widget, inside the screen.
void PlaceBelow(QWidget* box, const QWidget* above) {
    if (!box || !above) return;
    box->adjustSize();
    QPoint at = above->mapToGlobal(QPoint(0, above->height() + 6));
    if (const QScreen* screen = above->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - box->width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - box->height())));
    }
    box->move(at);
}

} // namespace

void frmMain::connectTrainingMenus() {
    SetDialogCommand(QStringLiteral("mnuBasicStrategies"), [this] { mnuBasicStrategies_Click(); });
    SetDialogCommand(QStringLiteral("mnuStartLogging"), [this] { mnuErrorLogging_Click(0); });
    SetDialogCommand(QStringLiteral("mnuViewLog"), [this] { mnuErrorLogging_Click(1); });
    SetDialogCommand(QStringLiteral("mnuStopLogging"), [this] { mnuErrorLogging_Click(2); });
    SetDialogCommand(QStringLiteral("mnuDrills"), [this] { openDrills(); });
}

void frmMain::openDrills() {
    frmDrills::Hooks hooks;
    hooks.dealerPlaying = [this] { return table_ && table_->DealerPlaying; };
    frmDrills* shown = nullptr;
    hooks.showMessage = [this, &shown](const QString& text) {
        // The drill's explanations open below its cards, so the hand they speak of stays in sight.
        if (shown) messages().SetPlacer([&shown](QWidget* box) { PlaceBelow(box, shown->picFelt); });
        messages().ShowTableMessage(text, shown ? static_cast<QWidget*>(shown) : this,
                                    QStringLiteral("GetAttention"));
        messages().SetPlacer([this](QWidget* window) { PlaceOffTheCards(window); });
    };
    hooks.playErrorSound = [this] { PlaySound(QStringLiteral("\\err.wav"), false); };
    hooks.ask = [&shown](const QString& text) {
        return QMessageBox::question(shown, QStringLiteral("Strategy Drills"), text) == QMessageBox::Yes;
    };
    hooks.viewErrorLog = [this, &shown] {
        frmErrorLog log(settings_.ErrorLogText, shown);
        log.exec();
    };
    if (TrainingExtras* extras = TrainingExtras::Of(*this)) {
        hooks.judged = [extras](const players::MistakeCell& cell, bool wrong) {
            extras->Judged(cell, wrong);
        };
        hooks.weakest = [extras](int n, const QList<StrategyKind>& kinds) {
            return extras->Weakest(n, kinds);
        };
    }
    if (table_) table_->DrillsOpened();
    {
        frmDrills dialog(settings_, &cards(), hooks, this);
        shown = &dialog;
        dialog.exec();
    }
    if (table_) table_->DrillsClosed();
    Repaint();
}

void frmMain::mnuBasicStrategies_Click(bool generate) {
    const bool wasTraining = settings_.TrainingMode;
    const QString strategyBefore = settings_.BasicStrategy;
    frmStrategy::Hooks hooks;
    hooks.dealerPlaying = [this] { return table_ && table_->DealerPlaying; };
    hooks.setTrainingWord = [this](const QString& word) { UpdateTrainingMode(word); };
    frmStrategy* shown = nullptr;
    hooks.showMessage = [this, &shown](const QString& text) {
        messages().ShowTableMessage(text, shown ? static_cast<QWidget*>(shown) : this,
                                    QStringLiteral("GetAttention"));
    };
    if (TrainingExtras* extras = TrainingExtras::Of(*this))
        hooks.mistakes = [extras] { return extras->Record(); };
    {
        frmStrategy dialog(settings_, hooks, this);
        shown = &dialog;
        if (generate) dialog.cmdGenerate_Click();
        dialog.exec();
    }
    Repaint();
    if (settings_.TrainingMode && (!wasTraining || settings_.BasicStrategy != strategyBefore))
        strategyFit_->Start();
}

void frmMain::mnuErrorLogging_Click(int index) {
    switch (index) {
    case 0: {
        const UseOutcome out = StartLogging(settings_);
        if (!out.used) {
            QMessageBox::information(this, QStringLiteral("Attention"), out.message);
            return;
        }
        UpdateTrainingMode(out.trainingWord);
        break;
    }
    case 1: {
        frmErrorLog log(settings_.ErrorLogText, this);
        log.exec();
        Repaint();
        WriteLoggingMode(settings_);
        break;
    }
    case 2:
        UpdateTrainingMode(StopLogging(settings_));
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- the play advisor

void frmMain::buildAdvisor() {
    trainingPort_ = std::make_unique<TrainingPort>(*this);
    advisor_ = std::make_unique<StrategyAdvisor>(*trainingPort_);
    table_->setAdvisor(advisor_.get());
    strategyFit_ = new StrategyFitCheck(settings_, this);
    strategyFit_->offer = [this](const QString& name, int differing) {
        return QMessageBox::question(this, QStringLiteral("Basic Strategy"),
                                     StrategyFitCheck::NoticeText(name, differing),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    // Opened once the notice is answered, not from inside the check's own callback.
    strategyFit_->generate = [this] {
        QTimer::singleShot(0, this, [this] { runCommand([this] { mnuBasicStrategies_Click(true); }); });
    };
    tmrError_.setSingleShot(true);
    tmrError_.setInterval(durations::kWrongMoveFlash);
    connect(&tmrError_, &QTimer::timeout, this, [this] {
        tmrError_.stop();
        UpdateTrainingMode(QStringLiteral("Error Logging"));
        lblTrainingMode.setColor(statusColor_);
        for (QLabel* label : {lblTrainingMode.front(), lblTrainingMode.shadow()}) {
            QFont font = label->font();
            font.setBold(false);
            label->setFont(font);
        }
    });
}

void frmMain::SetErrorLabel(const QString& move) {
    lblTrainingMode.setColor(Qt::red);
    for (QLabel* label : {lblTrainingMode.front(), lblTrainingMode.shadow()}) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    const QString word = advice::ErrorLabelWord(move);
    if (!word.isEmpty()) UpdateTrainingMode(word);
    lblTrainingMode.repaintNow();
    tmrError_.start();
}

bool TrainingPort::StrategyNamed() const {
    return !window_.settings().BasicStrategy.isEmpty();
}

bool TrainingPort::LoggingMode() const {
    return window_.settings().LoggingMode;
}

bool TrainingPort::Sounds() const {
    return window_.settings().Sounds == 1;
}

const StrategyTables& TrainingPort::Tables() const {
    return window_.settings().Strategy;
}

void TrainingPort::ShowAdvice(const QString& text) {
    window_.ShowTableMessage(text, QStringLiteral("GetAttention"), true);
}

void TrainingPort::SetErrorLabel(const QString& letter) {
    window_.SetErrorLabel(letter);
}

void TrainingPort::AppendErrorLog(const QString& line) {
    window_.settings().ErrorLogText += line;
}

void TrainingPort::PlayErrorSound() {
    window_.PlaySound(QStringLiteral("\\err.wav"), true);
}

void TrainingPort::Pause(int ms) {
    window_.Pause(ms);
}

bool TrainingPort::TestLogOpen() const {
    return window_.table() && window_.table()->TestLogOpen();
}

void TrainingPort::WriteTestLog(const QString& line) {
    if (window_.table()) window_.table()->WriteTestLog(line);
}

void TrainingPort::Judged(const StrategyAdvice& advice, int upValue, bool wrong) {
    if (TrainingExtras* extras = TrainingExtras::Of(window_))
        if (const auto cell = players::CellOf(advice.kind, advice.key, upValue)) extras->Judged(*cell, wrong);
}

const counting::IndexSet* TrainingPort::Indices() const {
    // Practice rounds deal from a shoe of their own: the count at the table says nothing about them.
    if (window_.table() && window_.table()->PracticeRound()) return nullptr;
    TrainingExtras* extras = TrainingExtras::Of(window_);
    return extras ? extras->Indices() : nullptr;
}

int TrainingPort::TrueCount() const {
    const TrainingExtras* extras = TrainingExtras::Of(window_);
    return extras ? extras->TableTrueCount() : 0;
}
