#include "ui/table/PracticeCommands.h"

#include "common/Vb.h"
#include "players/Bank.h"
#include "settings/IndexFiles.h"
#include "table/Table.h"
#include "training/counting/CountTracking.h"
#include "ui/PicturePanel.h"
#include "ui/dialogs/frmIndexDrills.h"
#include "ui/dialogs/frmTrueCountDrill.h"
#include "ui/table/frmMain.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>

TrainingExtras::TrainingExtras(frmMain& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("TrainingExtras"));
}

QLabel* TrainingExtras::practiceBanner() {
    // Made when practice first starts: its style sheet would cost every start a part of a millisecond
    // for a plate most sessions never show.
    if (banner_ || !window_.picStatus) return banner_;
    banner_ = new QLabel(window_.picStatus);
    banner_->setObjectName(QStringLiteral("lblPractice"));
    // Over the shoe gauge: a practice round deals from a shoe of its own, and the real shoe does not
    // move until practice ends.
    banner_->setGeometry(11, 115, 142, 21);
    banner_->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setBold(true);
    banner_->setFont(font);
    banner_->setStyleSheet(QStringLiteral(
        "QLabel { color: rgb(255, 236, 120); background: rgb(128, 0, 0); border: 1px solid rgb(255, 236, "
        "120); border-radius: 3px; }"));
    banner_->setToolTip(QStringLiteral("Practice rounds are played for play money: the bank, the stake and "
                                       "the statistics do not change. Training > Practice > Off plays for "
                                       "real again."));
    banner_->hide();
    return banner_;
}

TrainingExtras* TrainingExtras::Of(const frmMain& window) {
    return window.findChild<TrainingExtras*>(QStringLiteral("TrainingExtras"), Qt::FindDirectChildrenOnly);
}

TrainingExtras& TrainingExtras::Attached(frmMain& window) {
    if (TrainingExtras* extras = Of(window)) return *extras;
    return *new TrainingExtras(window);
}

// ---------------------------------------------------------------- the mistake record

QString TrainingExtras::MistakesPath() const {
    const Settings& s = window_.settings();
    if (!s.PlayerFile) return QString();
    return players::MistakesPathForProfile(s.PlayerFile->path());
}

players::MistakeRecord TrainingExtras::Record() const {
    const QString path = MistakesPath();
    return path.isEmpty() ? players::MistakeRecord() : players::MistakeRecord::Read(path);
}

void TrainingExtras::Judged(const players::MistakeCell& cell, bool wrong) {
    const QString path = MistakesPath();
    if (path.isEmpty() || players::RecordDecision(path, cell, wrong) || toldRecordFailed_) return;
    // Said once: play goes on, the record just misses the decisions it cannot keep.
    toldRecordFailed_ = true;
    QMessageBox::warning(&window_, QStringLiteral("Mistake Record"),
                         QStringLiteral("Your record of mistakes could not be written to\n%1\nPlay goes on; "
                                        "decisions are not kept in the record until it can be written.")
                             .arg(QDir::toNativeSeparators(path)));
}

QList<players::MistakeCell> TrainingExtras::Weakest(int n, const QList<StrategyKind>& kinds) const {
    return Record().Weakest(n, players::DayNumber(QDate::currentDate()), kinds);
}

// ---------------------------------------------------------------- index plays

QString TrainingExtras::ReadIndices(counting::IndexSet& set) const {
    const QString path = indexfiles::PathForCurrentSystem(window_.settings());
    if (path.isEmpty()) return QStringLiteral("No index plays are chosen for the counting system.");
    return counting::ReadIndexFile(path, set);
}

const counting::IndexSet* TrainingExtras::Indices() {
    const Settings& s = window_.settings();
    if (!s.CountingMode) return nullptr;
    const QString path = indexfiles::PathForCurrentSystem(s);
    if (path.isEmpty()) return nullptr;
    const QDateTime modified = QFileInfo(path).lastModified();
    if (path != indicesPath_ || modified != indicesTime_) {
        indicesPath_ = path;
        indicesTime_ = modified;
        const QString fault = counting::ReadIndexFile(path, indices_);
        if (!fault.isEmpty() && fault != indicesFault_)
            QMessageBox::warning(&window_, QStringLiteral("Index Plays"),
                                 fault + QStringLiteral("\nThe advisor goes by the basic strategy alone."));
        indicesFault_ = fault;
        if (!fault.isEmpty()) indices_ = counting::IndexSet();
    }
    return indices_.empty() ? nullptr : &indices_;
}

int TrainingExtras::TableTrueCount() const {
    const Table* table = window_.table();
    if (!table || !table->deck()) return 0;
    return counting::TrueCount(table->shoe().RunningCount, table->deck()->CardsRemaining());
}

// ---------------------------------------------------------------- practice rounds

void TrainingExtras::SetPractice(practice::Mode mode) {
    if (Table* table = window_.table()) {
        QList<players::MistakeCell> weakest;
        if (mode == practice::Mode::Weakest) {
            weakest = Weakest(practice::kWeakestCells);
            if (weakest.isEmpty())
                QMessageBox::information(&window_, QStringLiteral("Practice"),
                                         QStringLiteral("Your record holds no missed hands yet, so practice "
                                                        "deals hands of every kind until it does."));
        }
        table->SetPractice(mode, weakest);
    }
}

void TrainingExtras::ShowPractice(const QString& caption) {
    if (caption.isEmpty() && banner_) banner_->hide();
    if (caption.isEmpty() || !practiceBanner()) return;
    // The gauge's place, as the panel is laid out (and scaled) now.
    if (window_.PicDeckStatus && window_.PicDeckStatus->parentWidget() == banner_->parentWidget())
        banner_->setGeometry(window_.PicDeckStatus->geometry());
    const QString text = QStringLiteral("PRACTICE: ") + caption;
    // A long caption gets a smaller type rather than running past the plate.
    QFont font = banner_->font();
    font.setPixelSize(11);
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > banner_->width() - 8)
        font.setPixelSize(font.pixelSize() - 1);
    banner_->setFont(font);
    banner_->setText(text);
    banner_->setVisible(!caption.isEmpty());
    banner_->raise();
}

void frmMain::ShowPractice(const QString& caption) {
    if (TrainingExtras* extras = TrainingExtras::Of(*this)) extras->ShowPractice(caption);
}

// ---------------------------------------------------------------- drills

void TrainingExtras::OpenIndexDrills() {
    counting::IndexSet set;
    const QString fault = ReadIndices(set);
    if (!fault.isEmpty() || set.empty()) {
        QMessageBox::information(
            &window_, QStringLiteral("Attention"),
            (fault.isEmpty() ? QStringLiteral("The index file holds no plays.") : fault) +
                QStringLiteral("\nChoose the index plays for your counting system in "
                               "Training > Card Counting > Counting Systems."));
        return;
    }
    frmIndexDrills dialog(window_.settings(), set, &window_.cards(), &window_,
                          [this](const players::MistakeCell& cell, bool wrong) { Judged(cell, wrong); });
    dialog.exec();
}

void TrainingExtras::OpenTrueCountDrill() {
    frmTrueCountDrill dialog(window_.settings(), window_.table(), &window_);
    dialog.exec();
}

void AttachPracticeTraining(frmMain& window) {
    TrainingExtras::Attached(window);
}
