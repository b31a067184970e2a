#include "ui/dialogs/ExactFigureLabel.h"

#include "analysis/ExactAnalysis.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <cmath>

ExactFigureLabel::ExactFigureLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("lblExact"));
    setToolTip(QStringLiteral("The exact expected value of these rules for a player who follows the basic "
                              "strategy computed for them. To see how it differs from the advantage, see "
                              "House Rules in Help."));
}

ExactFigureLabel::~ExactFigureLabel() {
    // A cancelled analysis stops within a few milliseconds; waiting for it means no work outlives the
    // window that asked for it.
    if (cancel_) cancel_->store(true);
    if (worker_) worker_->wait();
}

QString ExactFigureLabel::FigureText(double percent) {
    // Never "-0.00": a figure that rounds to nothing has no sign.
    const double rounded = std::round(percent * 100.0) / 100.0;
    return QStringLiteral("Exact: %1%2 %")
        .arg(rounded > 0 ? "+" : "")
        .arg(rounded == 0 ? 0.0 : rounded, 0, 'f', 2);
}

void ExactFigureLabel::Show(const analysis::GameRules& rules) {
    if (hasRules_ && rules == rules_) return;
    rules_ = rules;
    hasRules_ = true;
    if (cancel_) cancel_->store(true);
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    computing_ = true;
    setText(QStringLiteral("Exact: computing…"));

    const quint64 job = ++job_;
    QPointer<ExactFigureLabel> self(this);
    auto cancel = cancel_;
    QThread* worker = QThread::create([self, cancel, rules, job] {
        const std::optional<analysis::ExactResult> result = analysis::Analyse(rules, nullptr, cancel.get());
        if (!result || cancel->load()) return;
        const double percent = result->evPercent;
        // Back on the window thread; a label closed meanwhile drops the figure.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [self, job, percent] {
                    if (self) self->Arrived(job, percent);
                },
                Qt::QueuedConnection);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker_ = worker;
    worker->start(QThread::LowPriority);
}

void ExactFigureLabel::Arrived(quint64 job, double percent) {
    if (job != job_) return; // the rules changed while it ran
    computing_ = false;
    setText(FigureText(percent));
    emit figureShown(percent);
}
