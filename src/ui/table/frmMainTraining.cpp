// The table window's training: the strategy editor, the play-error log menu, and the play advisor with
// its flash of the right move on the status panel.

#include "common/Durations.h"
#include "settings/TrainingFiles.h"
#include "table/Table.h"
#include "training/strategy/AdviceTexts.h"
#include "ui/PicturePanel.h"
#include "ui/dialogs/frmErrorLog.h"
#include "ui/dialogs/frmStrategy.h"
#include "ui/table/PracticeCommands.h"
#include "ui/table/StrategyFitCheck.h"
#include "ui/table/TrainingPort.h"
#include "ui/table/frmMain.h"

#include <QAction>
#include <QMessageBox>

void frmMain::mnuBasicStrategies_Click(bool generate) {
    const bool wasTraining = settings_.TrainingMode;
    const QString strategyBefore = settings_.BasicStrategy;
    {
        frmStrategy dialog(dialogHost(), this);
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
        frmErrorLog log(dialogHost(), this);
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
