/*
 * Builds the modal Basic Strategy dialog. A green table area holds a 10 by 10 grid of clickable
 * StrategyCell labels, with the player's hands as row labels, the dealer's up cards as column
 * heads, a colour legend and a column of buttons beside it. The current view (hard, soft or pairs)
 * decides which part of settings_.Strategy SetTable shows through strategyeditor, and clicking a
 * cell changes that code in the tables in memory. The "My mistakes" toggle replaces the codes with
 * a heat map of error rates taken from the host's mistake record. Generate runs the exact analysis
 * on a low-priority thread and posts the resulting tables back to the dialog, marked unsaved.
 * Open, Save as, Use and Stop Using go through the shared strategy-file functions and pass the
 * training word to the host. Most actions do nothing while the host reports the dealer playing.
 */
#include "ui/dialogs/frmStrategy.h"

#include "ui/dialogs/DialogHost.h"
#include "ui/table/PracticeCommands.h"

#include "analysis/ExactAnalysis.h"

#include "common/ErrorReport.h"
#include "settings/Settings.h"
#include "settings/TrainingFiles.h"
#include "training/strategy/StrategyEditor.h"
#include "ui/ShadowLabel.h"
#include "ui/dialogs/frmFileDialog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <cmath>

namespace {

// Pixel offsets inside picTable, where the grid, heads, row labels and legend are placed by hand.
constexpr int kGridX = 46; // the grid's top left on the green area
constexpr int kGridY = 68;
// Column c (counted from 1) starts at kGridX + (c - 1) * 19, so ten columns span 10 * 19 - 1 = 189
// pixels.
constexpr int kStep = 19; // one cell and the green line beside it
constexpr int kCell = 18;
const QColor kGreen(0, 128, 0);
const QColor kShadow(64, 64, 64);

// One move code with its legend caption and its cell and text colours; setCode, CellColor and
// TextColor all read their colours from here.
struct CodeLook {
    const char* code;
    const char* caption;
    QRgb cell;
    QRgb text;
};
// Legend order, top to bottom.
constexpr CodeLook kLooks[] = {
    {"H", "Hit", qRgb(0, 192, 0), qRgb(255, 255, 255)},
    {"S", "Stand", qRgb(255, 0, 0), qRgb(255, 255, 255)},
    {"Dh", "Double/Hit", qRgb(0, 0, 255), qRgb(255, 255, 255)},
    {"Ds", "Double/Stand", qRgb(0, 0, 128), qRgb(255, 255, 255)},
    {"Ph", "Split Pair/Hit", qRgb(255, 255, 0), qRgb(0, 0, 0)},
    {"Ps", "Split Pair/Stand", qRgb(192, 192, 0), qRgb(0, 0, 0)},
    {"Rh", "Surrender/Hit", qRgb(255, 192, 255), qRgb(0, 0, 0)},
    {"Rs", "Surrender/Stand", qRgb(255, 128, 255), qRgb(0, 0, 0)},
};

// A linear search over the eight looks. The match is exact and case-sensitive, so any other text
// has no look and gives nullptr.
const CodeLook* lookOf(const QString& code) {
    for (const CodeLook& l : kLooks)
        if (code == QLatin1String(l.code)) return &l;
    return nullptr;
}

QFont arial(double points, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The column heads: "2".."6" on white, "7".."A" on light grey, a double line between "6" and "7".
class ColumnHeads : public QWidget {
public:
    explicit ColumnHeads(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("picColumnHeads"));
        setFont(arial(8, true));
    }

protected:
    // Each head is 18 pixels wide at c * 19. Nothing is painted in the one-pixel gaps between
    // heads, so the parent's green shows through them.
    void paintEvent(QPaintEvent*) override {
        static const char* heads[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"};
        QPainter p(this);
        for (int c = 0; c < 10; ++c) {
            QRect r(c * kStep, 0, kCell, height());
            // Room for the double line: the "7" head starts two pixels later.
            if (c == 5) r.adjust(2, 0, 0, 0);
            p.fillRect(r, c < 5 ? QColor(255, 255, 255) : QColor(224, 224, 224));
            p.setPen(Qt::black);
            p.drawText(r, Qt::AlignCenter, QString::fromLatin1(heads[c]));
        }
        p.setPen(QPen(Qt::black, 1));
        // x = 5 * 19 - 1 = 94. The half-pixel offsets make the 1-pixel pen cover exactly columns
        // 94 and 96, between the "6" head (76 to 93) and the "7" head.
        const int x = 5 * kStep - 1;
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, height()));
        p.drawLine(QPointF(x + 2.5, 0), QPointF(x + 2.5, height()));
    }
};

// A legend swatch: the code in its colours.
class Swatch : public QLabel {
public:
    // Its object name starts with "lblLegend", which ShowMistakes uses to hide the legend in the
    // mistakes view.
    Swatch(const CodeLook& look, QWidget* parent) : QLabel(QString::fromLatin1(look.code), parent) {
        setObjectName(QStringLiteral("lblLegend_") + QString::fromLatin1(look.code));
        setAlignment(Qt::AlignCenter);
        setFont(arial(8, true));
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor::fromRgb(look.cell));
        pal.setColor(QPalette::WindowText, QColor::fromRgb(look.text));
        setPalette(pal);
        setFrameShape(QFrame::Box);
    }
};

} // namespace

// ------------------------------------------------------------------------------------------ cell

StrategyCell::StrategyCell(int number, QWidget* parent) : QLabel(parent), number_(number) {
    // Every cell starts as Stand with a pointing-hand cursor, until Form_Load and SetTable fill in
    // the real codes.
    setObjectName(QStringLiteral("lblChoice_%1").arg(number));
    setAlignment(Qt::AlignCenter);
    setFont(arial(8, true));
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setCode(movecode::Stand);
}

void StrategyCell::setCode(const QString& code) {
    setText(code);
    // A text that is none of the eight codes keeps the colours the cell had.
    if (!lookOf(code)) return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, frmStrategy::CellColor(code));
    pal.setColor(QPalette::WindowText, frmStrategy::TextColor(code));
    setPalette(pal);
}

// Unlike setCode, this sets any text and colours directly, for the mistakes heat map.
void StrategyCell::setHeat(const QString& text, const QColor& background, const QColor& foreground) {
    setText(text);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, foreground);
    setPalette(pal);
}

void StrategyCell::mouseReleaseEvent(QMouseEvent* event) {
    // Emits only when the button is released inside the cell, so dragging off the cell cancels the
    // click. The left button means forward; any other button means backward.
    if (rect().contains(event->position().toPoint()))
        emit clicked(number_, event->button() == Qt::LeftButton);
    QLabel::mouseReleaseEvent(event);
}

// ------------------------------------------------------------------------------------------ dialog

QColor frmStrategy::CellColor(const QString& code) {
    const CodeLook* l = lookOf(code);
    // An unknown code gives an invalid QColor.
    return l ? QColor::fromRgb(l->cell) : QColor();
}

QColor frmStrategy::TextColor(const QString& code) {
    const CodeLook* l = lookOf(code);
    return l ? QColor::fromRgb(l->text) : QColor();
}

// The table area and buttons must exist before Form_Load, which fills lblChoice and calls SetView;
// SetView uses title_, hands_ and picTable.
frmStrategy::frmStrategy(DialogHost& host, QWidget* owner)
    : QDialog(owner), host_(host), settings_(host.settings()) {
    setObjectName(QStringLiteral("frmStrategy"));
    setWindowTitle(QStringLiteral("Basic Strategy"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(566, 338);

    auto* heading = new QLabel(QStringLiteral("Basic Strategy"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setFont(arial(13, true));
    heading->setGeometry(12, 8, 150, 24);
    lblStrategyName = new QLabel(QStringLiteral("Name: None"), this);
    lblStrategyName->setObjectName(QStringLiteral("lblStrategyName"));
    lblStrategyName->setFont(arial(10));
    lblStrategyName->setGeometry(168, 12, 350, 20);

    buildTableArea();
    buildButtons();
    Form_Load();
}

frmStrategy::~frmStrategy() {
    // A strategy still being computed stops within milliseconds; nothing outlives the dialog.
    if (cancelGenerate_) cancelGenerate_->store(true);
    // The flag is set first so the analysis can stop early; wait then blocks until the worker
    // thread has returned.
    if (generator_) generator_->wait();
}

void frmStrategy::buildTableArea() {
    picTable = new QWidget(this);
    picTable->setObjectName(QStringLiteral("picTable"));
    picTable->setGeometry(10, 38, 432, 290);
    picTable->setAutoFillBackground(true);
    QPalette pal = picTable->palette();
    pal.setColor(QPalette::Window, kGreen);
    picTable->setPalette(pal);

    // The ShadowLabels are owned by shadowed_ and live as long as the dialog; the returned pointer
    // is only borrowed.
    auto shadowed = [this](const QString& name, const QRect& r, const QFont& font, Qt::Alignment align,
                           const QString& text) {
        shadowed_.push_back(
            std::make_unique<ShadowLabel>(picTable, name, r, font, align, text, Qt::white, kShadow));
        return shadowed_.back().get();
    };
    title_ = shadowed(QStringLiteral("lblTitle"), QRect(10, 6, 220, 22), arial(12, true),
                      Qt::AlignLeft | Qt::AlignVCenter, strategyeditor::ViewTitle(StrategyKind::Hard));
    // lblTitle exposes the title's front label.
    lblTitle = title_->front();
    shadowed(QStringLiteral("lblUpCardCaption"), QRect(kGridX, 30, 10 * kStep, 16), arial(9, true),
             Qt::AlignCenter, QStringLiteral("Dealer's Up Card"));

    auto* heads = new ColumnHeads(picTable);
    heads->setGeometry(kGridX, kGridY - 20, 10 * kStep - 1, 17);

    for (int i = 1; i <= 10; ++i) {
        // Label 10 heads the top row, label 1 the bottom one.
        const int row = 11 - i;
        ShadowLabel* label = shadowed(QStringLiteral("lblHand_%1").arg(i),
                                      QRect(6, kGridY + (row - 1) * kStep, kGridX - 12, kCell),
                                      arial(9, true), Qt::AlignRight | Qt::AlignVCenter, QString());
        // hands_ and lblHand are indexed from 1 to 10, matching the label numbers.
        hands_[size_t(i)] = label;
        lblHand[size_t(i)] = label->front();
    }
    for (int n = 1; n <= 100; ++n) {
        auto* cell = new StrategyCell(n, picTable);
        // strategyeditor decides which grid row and column cell n occupies.
        cell->setGeometry(kGridX + (strategyeditor::GridColumn(n) - 1) * kStep,
                          kGridY + (strategyeditor::GridRow(n) - 1) * kStep, kCell, kCell);
        connect(cell, &StrategyCell::clicked, this, &frmStrategy::cell_Click);
        lblChoice[size_t(n)] = cell;
    }

    // legendX = 46 + 190 + 18 = 254. The eight legend rows are 23 pixels apart, from y = 68 to y =
    // 229.
    const int legendX = kGridX + 10 * kStep + 18;
    int y = kGridY;
    for (const CodeLook& look : kLooks) {
        auto* swatch = new Swatch(look, picTable);
        swatch->setGeometry(legendX, y, 26, kCell);
        shadowed(QStringLiteral("lblLegendCaption_") + QString::fromLatin1(look.code),
                 QRect(legendX + 32, y, 140, kCell), arial(9), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromLatin1(look.caption));
        y += 23;
    }
    // The "My mistakes" view's scale, in the legend's place.
    for (int i = 0; i <= 4; ++i) {
        // Five swatches labelled 0, 25, 50, 75 and 100 show rates 0 to 1; from 50 up the text
        // turns white to stay readable on the darker red.
        const double rate = i / 4.0;
        auto* swatch = new QLabel(QString::number(i * 25), picTable);
        swatch->setObjectName(QStringLiteral("lblHeat_%1").arg(i * 25));
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setFont(arial(8, true));
        swatch->setAutoFillBackground(true);
        QPalette pal = swatch->palette();
        pal.setColor(QPalette::Window, HeatColor(rate));
        pal.setColor(QPalette::WindowText, rate >= 0.5 ? Qt::white : Qt::black);
        swatch->setPalette(pal);
        swatch->setFrameShape(QFrame::Box);
        swatch->setGeometry(legendX, kGridY + i * 23, 26, kCell);
        swatch->hide();
        heatScale_.push_back(swatch);
    }
    // The caption's height, 4 * 23 + 18 = 110, spans the five heat swatches.
    heatCaption_ =
        shadowed(QStringLiteral("lblHeatCaption"), QRect(legendX + 32, kGridY, 140, 4 * 23 + kCell), arial(9),
                 Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("percent of your\ndecisions on the\nhand that were\nwrong"));
    heatCaption_->setVisible(false);
    // y = 68 + 190 + 8 = 266, just below the grid.
    footnote_ =
        shadowed(QStringLiteral("lblFootnote"), QRect(8, kGridY + 10 * kStep + 8, 416, 18), arial(8.5),
                 Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("Dh - Rs  If you can't Double Down, Split or Surrender then Hit or Stand"));
}

void frmStrategy::buildButtons() {
    auto button = [this](const char* name, const char* caption, const char* tip, int y) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // With autoDefault off, Enter does not press whichever button has focus.
        b->setAutoDefault(false);
        if (*tip) b->setToolTip(QString::fromUtf8(tip));
        b->setGeometry(452, y, 104, 26);
        return b;
    };
    cmdHardTotals = button("cmdHardTotals", "&Hard", "", 38);
    cmdSoftTotals = button("cmdSoftTotals", "&Soft", "", 68);
    cmdPairs = button("cmdPairs", "&Pairs", "", 98);
    cmdMistakes = button("cmdMistakes", "My &mistakes", "Show how often you get each hand wrong.", 124);
    cmdMistakes->setCheckable(true);
    cmdMistakes->setFixedHeight(24);
    // The mistakes view needs the host's TrainingExtras; without them the button is hidden.
    cmdMistakes->setVisible(host_.Extras() != nullptr);
    cmdOpen = button("cmdOpen", "&Open", "Load a Saved Strategy.", 150);
    cmdSave = button("cmdSave", "&Save as...", "Save the Current Strategy.", 180);
    cmdUse = button("cmdUse", "&Use", "Start Training Mode.", 210);
    cmdDontUse = button("cmdDontUse", "S&top Using", "Stop Training Mode.", 240);
    cmdGenerate = button(
        "cmdGenerate", "&Generate",
        "Generate for current rules: the basic strategy computed for the house rules and decks in force.",
        270);
    cmdCancel = button("cmdCancel", "&Cancel", "", 302);
    imgHelp = new QPushButton(QStringLiteral("?"), this);
    imgHelp->setObjectName(QStringLiteral("imgHelp"));
    imgHelp->setToolTip(QStringLiteral("Help"));
    imgHelp->setAutoDefault(false);
    imgHelp->setFont(arial(11, true));
    imgHelp->setGeometry(530, 7, 26, 26);

    connect(cmdHardTotals, &QPushButton::clicked, this, [this] { SetView(StrategyKind::Hard); });
    connect(cmdSoftTotals, &QPushButton::clicked, this, [this] { SetView(StrategyKind::Soft); });
    connect(cmdPairs, &QPushButton::clicked, this, [this] { SetView(StrategyKind::Pairs); });
    connect(cmdMistakes, &QPushButton::toggled, this, [this](bool on) { ShowMistakes(on); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] {
        if (!dealerPlaying()) LoadStrategy();
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        if (!dealerPlaying()) SaveStrategy();
    });
    connect(cmdUse, &QPushButton::clicked, this, &frmStrategy::cmdUse_Click);
    connect(cmdDontUse, &QPushButton::clicked, this, &frmStrategy::cmdDontUse_Click);
    connect(cmdGenerate, &QPushButton::clicked, this, &frmStrategy::cmdGenerate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (!dealerPlaying()) reject();
    });
    connect(imgHelp, &QPushButton::clicked, this, &frmStrategy::Help_Click);
}

void frmStrategy::Form_Load() {
    // Every cell is reset to Stand before SetView draws the real tables over them.
    err::Guarded(QStringLiteral("frmStrategy.FormLoad"), 0, [&] {
        for (int n = 1; n <= 100; ++n)
            lblChoice[size_t(n)]->setCode(movecode::Stand);
        // In training mode the tables in memory are the strategy in use, edits of an earlier opening
        // included; they are shown as they are rather than read again from the file.
        if (settings_.TrainingMode && !settings_.BasicStrategy.isEmpty()) {
            setName(QStringLiteral("Name: ") + vb::FileBaseName(settings_.BasicStrategy));
        } else {
            // With no strategy file named, training mode is switched off in the settings.
            if (settings_.TrainingMode) settings_.TrainingMode = false;
            setName(QStringLiteral("Name: None"));
        }
        SetView(StrategyKind::Hard);
    });
}

void frmStrategy::setName(const QString& text) {
    lblStrategyName->setText(text);
}

void frmStrategy::SetView(StrategyKind view) {
    // While the dealer plays, the view and the cells stay as they are.
    if (dealerPlaying()) return;
    const char* place = view == StrategyKind::Soft    ? "frmStrategy.cmdSoftTotals"
                        : view == StrategyKind::Pairs ? "frmStrategy.cmdPairs"
                                                      : "frmStrategy.cmdHardTotals";
    // The grid changes at once rather than cell by cell.
    picTable->setUpdatesEnabled(false);
    err::Guarded(QString::fromLatin1(place), 0, [&] {
        view_ = view;
        // In the mistakes view the title is prefixed with "My Mistakes: ".
        title_->setText((mistakesView_ ? QStringLiteral("My Mistakes: ") : QString()) +
                        strategyeditor::ViewTitle(view));
        const QStringList& rows = strategyeditor::RowLabels(view);
        for (int i = 1; i <= 10; ++i)
            hands_[size_t(i)]->setText(rows[10 - i]);
        SetTable();
    });
    picTable->setUpdatesEnabled(true);
}

void frmStrategy::SetTable() {
    if (mistakesView_) {
        // Today's day number is the reference for each tally's recent weight.
        const qint64 today = players::DayNumber(QDate::currentDate());
        const QStringList& rows = strategyeditor::RowLabels(view_);
        static const char* const ups[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"};
        for (int n = 1; n <= 100; ++n) {
            // For example, n = 23 gives row 3 and column 3, so its up card is ups[2], "4".
            const players::MistakeCell cell{view_, (n - 1) / 10 + 1, (n - 1) % 10 + 1};
            const players::MistakeTally t = record_.Tally(cell);
            StrategyCell* c = lblChoice[size_t(n)];
            const QString hand =
                rows.value(cell.row - 1) + QStringLiteral(" v ") + QLatin1String(ups[cell.column - 1]);
            // A hand never played shows as a blank grey cell instead of a 0% rate.
            if (t.attempts == 0) {
                c->setHeat(QString(), QColor(200, 200, 200), Qt::black);
                c->setToolTip(hand + QStringLiteral(": not played yet"));
                continue;
            }
            const double rate = t.ErrorRate();
            // For example, a rate of 0.333 is shown as "33".
            c->setHeat(QString::number(int(std::lround(rate * 100))), HeatColor(rate),
                       rate >= 0.5 ? Qt::white : Qt::black);
            c->setToolTip(QStringLiteral("%1: %2 wrong of %3 (recent weight %4)")
                              .arg(hand)
                              .arg(t.errors)
                              .arg(t.attempts)
                              .arg(t.RecentOn(today), 0, 'f', 1));
        }
        return;
    }
    err::Guarded(QStringLiteral("frmStrategy.SetTable"), 0, [&] {
        for (int n = 1; n <= 100; ++n)
            lblChoice[size_t(n)]->setCode(strategyeditor::ShownCode(settings_.Strategy, view_, n));
    });
}

void frmStrategy::ShowMistakes(bool on) {
    TrainingExtras* extras = host_.Extras();
    // Without extras the view is forced off, whatever was asked.
    if (!extras) on = false;
    // The blocker stops setChecked from emitting toggled again and re-entering this method.
    if (cmdMistakes->isChecked() != on) {
        const QSignalBlocker quiet(cmdMistakes);
        cmdMistakes->setChecked(on);
    }
    mistakesView_ = on;
    // The record is read each time the view is switched on; it is not read again while the view
    // stays on.
    if (on) record_ = extras->Record();
    for (int n = 1; n <= 100; ++n) {
        // The arrow cursor matches cell_Click, which ignores clicks in the mistakes view.
        lblChoice[size_t(n)]->setCursor(on ? Qt::ArrowCursor : Qt::PointingHandCursor);
        lblChoice[size_t(n)]->setToolTip(QString());
    }
    for (QLabel* l : picTable->findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("lblLegend"))) l->setVisible(!on);
    for (QLabel* l : heatScale_)
        l->setVisible(on);
    heatCaption_->setVisible(on);
    footnote_->setText(
        on ? QStringLiteral("Percent of your decisions on the hand that were wrong; grey: not "
                            "played yet")
           : QStringLiteral("Dh - Rs  If you can't Double Down, Split or Surrender then Hit or "
                            "Stand"));
    // Redraws the title and all cells for the current view in the chosen mode.
    SetView(view_);
}

QColor frmStrategy::HeatColor(double rate) {
    // Rates outside 0 to 1 are clamped. The square root makes low rates already strongly coloured:
    // 0 gives white, 0.25 gives t = 0.5 and (0.875, 0.525, 0.525), and 1 gives (0.75, 0.05, 0.05).
    const double r = std::clamp(rate, 0.0, 1.0);
    // White through orange to a deep red: a few misses already show.
    const double t = std::sqrt(r);
    return QColor::fromRgbF(float(1.0 - 0.25 * t), float(1.0 - 0.95 * t), float(1.0 - 0.95 * t));
}

void frmStrategy::cell_Click(int number, bool forward) {
    if (dealerPlaying() || mistakesView_) return;
    // ClickCell changes the code in settings_.Strategy and returns the new code, which the cell
    // then shows.
    lblChoice[size_t(number)]->setCode(strategyeditor::ClickCell(settings_.Strategy, view_, number, forward));
}

void frmStrategy::cmdGenerate_Click() {
    // generator_ is set while a run is in progress, so a second click does nothing.
    if (dealerPlaying() || generator_) return;
    cmdGenerate->setEnabled(false);
    cmdGenerate->setText(QStringLiteral("Computing…"));
    // The rules are captured by value before the thread starts, so the worker never reads
    // settings_.
    const analysis::GameRules rules = analysis::GameRules::FromValues(settings_);
    // Each run gets a new flag, shared with the worker so that it outlives the dialog.
    cancelGenerate_ = std::make_shared<std::atomic<bool>>(false);
    auto cancel = cancelGenerate_;
    QPointer<frmStrategy> self(this);
    // The worker holds only a QPointer to the dialog and checks it before touching the dialog.
    QThread* worker = QThread::create([self, cancel, rules] {
        std::optional<analysis::ExactResult> result = analysis::Analyse(rules, nullptr, cancel.get());
        // When there is no result or the run was cancelled, nothing is posted back.
        if (!result || cancel->load()) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, tables = std::move(result->strategy)] {
                if (!self) return;
                // Like edits of cells: the tables in memory change, a file only with Save as...
                self->settings_.Strategy = tables;
                self->SetTable();
                // Not the file named before: training under that name would silently go back to the file
                // at the next start.
                self->unsaved_ = true;
                self->setName(UnsavedName());
                self->generator_ = nullptr;
                self->cmdGenerate->setText(QStringLiteral("&Generate"));
                self->cmdGenerate->setEnabled(true);
            },
            Qt::QueuedConnection);
    });
    // The thread object deletes itself once the run has returned.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    generator_ = worker;
    // The analysis runs at low priority so the table stays responsive meanwhile.
    worker->start(QThread::LowPriority);
}

// The question Use asks about unsaved tables: Yes, No or Cancel (No is not offered when no file is named,
// as there is nothing to train under).
QMessageBox::StandardButton frmStrategy::askUnsaved(const QString& text,
                                                    QMessageBox::StandardButtons buttons) {
    return host_.Ask(this, QMessageBox::Question, QStringLiteral("Attention"), text, buttons);
}

bool frmStrategy::dealerPlaying() const {
    return host_.DealerPlaying();
}

void frmStrategy::LoadStrategy(const QString& file) {
    // An empty argument opens the chooser; a file that is given skips it.
    const QString chosen = file.isEmpty() ? host_.ChooseFile(this, 1, QStringLiteral("Open Basic Strategy"),
                                                             QStringLiteral("*.BST"))
                                          : file;
    // If no label comes back, the tables, the name and unsaved_ are all left as they were.
    const std::optional<QString> label = ::LoadStrategy(settings_, chosen);
    if (!label) return;
    unsaved_ = false;
    setName(*label);
    // Only a real strategy name causes a redraw, starting again at the hard totals.
    if (*label != QLatin1String("Name: None")) SetView(StrategyKind::Hard);
}

void frmStrategy::SaveStrategy() {
    const QString chosen =
        host_.ChooseFile(this, 2, QStringLiteral("Save Basic Strategy"), QStringLiteral("*.BST"), true);
    // If no label comes back, unsaved_ stays set.
    const std::optional<QString> label = ::SaveStrategy(settings_, chosen);
    if (!label) return;
    unsaved_ = false;
    setName(*label);
}

void frmStrategy::cmdUse_Click() {
    if (dealerPlaying()) return;
    // Tables from Generate must be saved or explicitly kept before training. With no file named,
    // only Yes or Cancel is offered.
    if (unsaved_) {
        const QString named = vb::FileBaseName(settings_.BasicStrategy);
        const QMessageBox::StandardButton answer =
            named.isEmpty()
                ? askUnsaved(QStringLiteral("The strategy computed for these rules is not saved yet, and "
                                            "training needs a saved strategy.\nSave it now?"),
                             QMessageBox::Yes | QMessageBox::Cancel)
                : askUnsaved(
                      QStringLiteral("The strategy computed for these rules is not saved yet.\nSave it "
                                     "now? If you don't, training uses it until %1 closes, and the "
                                     "next start trains with %2 again.")
                          .arg(err::ProgramTitle(), named),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel) return;
        if (answer == QMessageBox::Yes) {
            SaveStrategy();
            if (unsaved_) return; // not saved after all: the dialog stays open
        }
    }
    // Answering No reaches here with the tables still unsaved, and training uses them as they are.
    const UseOutcome out = UseStrategy(settings_);
    // On refusal the dialog stays open; a message is shown only if one was given.
    if (!out.used) {
        if (!out.message.isEmpty()) host_.Tell(this, out.message);
        return;
    }
    // The host gets the new training word before the dialog closes with accept.
    host_.SetTrainingWord(out.trainingWord);
    accept();
}

void frmStrategy::cmdDontUse_Click() {
    if (dealerPlaying()) return;
    // StopUsingStrategy returns the word the host shows once training stops.
    const QString word = StopUsingStrategy(settings_);
    host_.SetTrainingWord(word);
    accept();
}

void frmStrategy::Help_Click() {
    // Help is not blocked while the dealer plays.
    err::Guarded(QStringLiteral("frmStrategy.Help"), 0,
                 [&] { host_.Tell(this, strategyeditor::HelpText()); });
}
