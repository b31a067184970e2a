/*
 * Runs a blackjack simulation of the current rules, strategy and count on a background thread and
 * shows its figures and charts. The constructor builds the inputs from a sim setup taken from
 * settings; controls that need a counting system are disabled without one. Run copies the setup
 * into running_, adds the user's inputs, starts a QThread that calls sim::RunSimulation, and polls
 * the shared progress counter with a timer. When the thread finishes, ShowResults fills the table
 * and the three charts and keeps the per-count figures, which FillOptimalRamp turns into a bet
 * ramp for the next run. Cancel and closing set cancel_, and closing and the destructor wait for
 * the thread, since it reads running_, done_ and cancel_ of this window.
 */
#include "ui/dialogs/frmSimulate.h"

#include "settings/Settings.h"
#include "sim/OptimalRamp.h"
#include "ui/charts/ChartBox.h"
#include "ui/dialogs/SimulateCountChart.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <thread>

namespace {

// Non-negative values get an explicit "+"; negative ones keep the minus from arg: Signed(0.0123,
// 4) gives "+0.0123", Signed(-1.5, 2) gives "-1.50".
QString Signed(double v, int decimals) {
    return QStringLiteral("%1%2").arg(v >= 0 ? "+" : "").arg(v, 0, 'f', decimals);
}

// Rounded to a whole number with the locale's digit grouping, as in the rounds list.
QString Whole(double v) {
    return QLocale().toString(v, 'f', 0);
}

// The chart is shown empty with its title, so the box is labelled before the first run.
ChartBox* MakeChart(const QString& name, const QString& title) {
    auto* box = new ChartBox(name);
    box->setMinimumSize(320, 240);
    charts::Chart empty;
    empty.title = title;
    box->Show(empty);
    return box;
}

const QString kPathsTitle = QStringLiteral("Sample bankroll paths");
const QString kFinalsTitle = QStringLiteral("Bankroll at the end of a trip");

} // namespace

frmSimulate::frmSimulate(const Settings& settings, QWidget* owner)
    : QDialog(owner), setup_(sim::SetupFromSettings(settings)) {
    setObjectName(QStringLiteral("frmSimulate"));
    setWindowTitle(QStringLiteral("Simulate"));
    const bool counting = setup_.config.counting.has_value();

    lblSetup = new QLabel;
    lblSetup->setObjectName(QStringLiteral("lblSetup"));
    lblSetup->setWordWrap(true);
    QString setupText =
        QStringLiteral("The rules and options in force, %1 deck%2, shuffle at %3 cards left.\n"
                       "Strategy: %4.\n")
            .arg(setup_.config.rules.decks)
            .arg(setup_.config.rules.decks == 1 ? "" : "s")
            .arg(std::max(0, setup_.config.rules.shufflePoint))
            .arg(setup_.strategyName);
    setupText += counting ? QStringLiteral("Count: %1, by the %2 count.")
                                .arg(setup_.countName, setup_.config.byTrueCount ? "true" : "running")
                          : QStringLiteral("No counting system in use: flat bets of one unit.");
    lblSetup->setText(setupText);

    cboRounds = new QComboBox;
    cboRounds->setObjectName(QStringLiteral("cboRounds"));
    // Each item's data holds the count as a long long, which Run reads back with currentData;
    // index 2 selects 10,000,000.
    for (long long n : {100'000LL, 1'000'000LL, 10'000'000LL, 100'000'000LL, 1'000'000'000LL})
        cboRounds->addItem(Whole(static_cast<double>(n)), n);
    cboRounds->setCurrentIndex(2);

    txtRamp = new QLineEdit(counting ? QStringLiteral("1:1,2:2,3:4,4:8") : QString());
    txtRamp->setObjectName(QStringLiteral("txtRamp"));
    txtRamp->setPlaceholderText(QStringLiteral("count:units, e.g. 1:1,2:2,3:4,4:8"));
    txtRamp->setToolTip(QStringLiteral("Units to bet from each count up; one unit below the first."));

    txtIndices = new QLineEdit;
    txtIndices->setObjectName(QStringLiteral("txtIndices"));
    txtIndices->setPlaceholderText(QStringLiteral("none"));
    // The index file is filled in only when the count is Hi-Lo and the file exists in the data
    // folder; otherwise the field stays empty, which means no index plays.
    const QString shipped = settings.DataFolder() + QStringLiteral("/Hi-Lo 6D S17.IDX");
    if (counting && setup_.countName == QLatin1String("Hi-Lo") && QFileInfo::exists(shipped))
        txtIndices->setText(shipped);
    cmdIndices = new QPushButton(QStringLiteral("Browse..."));
    cmdIndices->setObjectName(QStringLiteral("cmdIndices"));
    // The lambda keeps the address of settings, so the Settings object must outlive the dialog for
    // Browse to work.
    connect(cmdIndices, &QPushButton::clicked, this, [this, settings = &settings] {
        const QString file =
            QFileDialog::getOpenFileName(this, QStringLiteral("Index Plays"), settings->DataFolder(),
                                         QStringLiteral("Index plays (*.IDX *.idx *.txt)"));
        if (!file.isEmpty()) txtIndices->setText(file);
    });

    spnInsurance = new QSpinBox;
    spnInsurance->setObjectName(QStringLiteral("spnInsurance"));
    // The minimum, -11, is the special value shown as "Never"; Run turns it into no insurance at
    // all, and it is the default without counting.
    spnInsurance->setRange(-11, 20);
    spnInsurance->setSpecialValueText(QStringLiteral("Never"));
    spnInsurance->setValue(counting ? 3 : -11);

    spnBankroll = new QSpinBox;
    spnBankroll->setObjectName(QStringLiteral("spnBankroll"));
    spnBankroll->setRange(1, 1'000'000);
    spnBankroll->setValue(counting ? 1000 : 200);
    spnBankroll->setSuffix(QStringLiteral(" units"));

    spnTripHours = new QSpinBox;
    spnTripHours->setObjectName(QStringLiteral("spnTripHours"));
    spnTripHours->setRange(1, 100'000);
    spnTripHours->setValue(100);
    spnTripHours->setSuffix(QStringLiteral(" hours"));

    spnRoundsPerHour = new QSpinBox;
    spnRoundsPerHour->setObjectName(QStringLiteral("spnRoundsPerHour"));
    spnRoundsPerHour->setRange(1, 1000);
    spnRoundsPerHour->setValue(100);

    spnSpread = new QSpinBox;
    spnSpread->setObjectName(QStringLiteral("spnSpread"));
    spnSpread->setRange(1, 1000);
    spnSpread->setValue(12);
    spnSpread->setPrefix(QStringLiteral("1 to "));
    spnSpread->setSuffix(QStringLiteral(" units"));
    spnSpread->setToolTip(QStringLiteral("The smallest and largest bet Optimal Ramp may use."));
    cmdOptimalRamp = new QPushButton(QStringLiteral("&Optimal Ramp"));
    cmdOptimalRamp->setObjectName(QStringLiteral("cmdOptimalRamp"));
    cmdOptimalRamp->setToolTip(
        QStringLiteral("Fill the bet ramp with the Kelly bets for the bankroll, from the "
                       "EV and variance at each count of the last run."));
    // Optimal Ramp stays disabled until a counting run has produced per-count figures.
    cmdOptimalRamp->setEnabled(false);
    connect(cmdOptimalRamp, &QPushButton::clicked, this, [this] { FillOptimalRamp(); });

    for (QWidget* w : {static_cast<QWidget*>(txtRamp), static_cast<QWidget*>(txtIndices),
                       static_cast<QWidget*>(cmdIndices), static_cast<QWidget*>(spnInsurance),
                       static_cast<QWidget*>(spnSpread)})
        w->setEnabled(counting);

    auto* spreadRow = new QHBoxLayout;
    spreadRow->addWidget(spnSpread, 1);
    spreadRow->addWidget(cmdOptimalRamp);
    auto* indicesRow = new QHBoxLayout;
    indicesRow->addWidget(txtIndices, 1);
    indicesRow->addWidget(cmdIndices);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Rounds:"), cboRounds);
    form->addRow(QStringLiteral("Bet ramp:"), txtRamp);
    form->addRow(QStringLiteral("Index plays:"), indicesRow);
    form->addRow(QStringLiteral("Insurance at count:"), spnInsurance);
    form->addRow(QStringLiteral("Bankroll:"), spnBankroll);
    form->addRow(QStringLiteral("Trip length:"), spnTripHours);
    form->addRow(QStringLiteral("Rounds per hour:"), spnRoundsPerHour);
    form->addRow(QStringLiteral("Bet spread:"), spreadRow);

    prgRounds = new QProgressBar;
    prgRounds->setObjectName(QStringLiteral("prgRounds"));
    prgRounds->setRange(0, 1000);
    prgRounds->setValue(0);
    lblStatus = new QLabel(QStringLiteral("Press Run to play the rounds."));
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);

    lblFigures = new QLabel;
    lblFigures->setObjectName(QStringLiteral("lblFigures"));
    lblFigures->setTextFormat(Qt::RichText);
    lblFigures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblFigures->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lblFigures->setMinimumWidth(300);

    chtPaths = MakeChart(QStringLiteral("chtPaths"), kPathsTitle);
    chtFinals = MakeChart(QStringLiteral("chtFinals"), kFinalsTitle);
    chtByCount = MakeChart(QStringLiteral("chtByCount"), QString());
    chtByCount->Show(EmptyCountChart(counting ? QStringLiteral("EV and rounds by count")
                                              : QStringLiteral("EV by count: no counting system in use")));

    cmdRun = new QPushButton(QStringLiteral("&Run"));
    cmdRun->setObjectName(QStringLiteral("cmdRun"));
    cmdRun->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setEnabled(false);
    cmdClose = new QPushButton(QStringLiteral("Close"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdRun, &QPushButton::clicked, this, [this] { Run(); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmSimulate::Cancel);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(prgRounds, 1);
    buttons->addWidget(cmdRun);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdClose);

    auto* left = new QVBoxLayout;
    left->addWidget(lblSetup);
    left->addLayout(form);
    left->addWidget(lblFigures, 1);
    auto* charts = new QGridLayout;
    charts->addWidget(chtPaths, 0, 0);
    charts->addWidget(chtFinals, 1, 0);
    charts->addWidget(chtByCount, 0, 1, 2, 1);
    charts->setColumnStretch(0, 1);
    charts->setColumnStretch(1, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 0);
    top->addLayout(charts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(lblStatus);
    layout->addLayout(buttons);
    resize(1200, 640);
}

frmSimulate::~frmSimulate() {
    if (worker_) {
        cancel_ = true;
        worker_->wait();
    }
}

void frmSimulate::closeEvent(QCloseEvent* event) {
    Cancel();
    if (worker_) worker_->wait();
    event->accept();
}

// Counting controls are enabled only when a counting system is in use and no run is going; Optimal
// Ramp also needs figures from an earlier counting run.
void frmSimulate::SetRunning(bool running) {
    cmdRun->setEnabled(!running);
    cmdCancel->setEnabled(running);
    for (QWidget* w : {static_cast<QWidget*>(cboRounds), static_cast<QWidget*>(spnBankroll),
                       static_cast<QWidget*>(spnTripHours), static_cast<QWidget*>(spnRoundsPerHour)})
        w->setEnabled(!running);
    const bool counting = setup_.config.counting.has_value();
    for (QWidget* w : {static_cast<QWidget*>(txtRamp), static_cast<QWidget*>(txtIndices),
                       static_cast<QWidget*>(cmdIndices), static_cast<QWidget*>(spnInsurance),
                       static_cast<QWidget*>(spnSpread)})
        w->setEnabled(counting && !running);
    cmdOptimalRamp->setEnabled(counting && !running && !lastByCount_.empty());
}

bool frmSimulate::Run() {
    // Only one run at a time: while a worker exists, running_ is never rewritten under it.
    if (worker_) return false;
    running_ = setup_.config;
    // Ramp and indices are cleared first, so an empty field means flat bets or no index plays
    // rather than the values of the last run.
    running_.ramp = {};
    running_.indices = {};
    if (running_.counting) {
        if (!txtRamp->text().trimmed().isEmpty()) {
            // A parse error stops the run before anything starts, shows the message and puts the
            // cursor in the faulty field.
            if (QString e = sim::ParseRamp(txtRamp->text(), running_.ramp); !e.isEmpty()) {
                lblStatus->setText(QStringLiteral("Bet ramp: ") + e + QLatin1Char('.'));
                txtRamp->setFocus();
                return false;
            }
        }
        if (!txtIndices->text().trimmed().isEmpty()) {
            if (QString e = sim::ReadIndexFile(txtIndices->text().trimmed(), running_.indices);
                !e.isEmpty()) {
                lblStatus->setText(QStringLiteral("Index plays: ") + e + QLatin1Char('.'));
                txtIndices->setFocus();
                return false;
            }
        }
        // The spin box at its minimum means "Never" and maps to nullopt; any other value is the
        // count at which insurance is taken.
        running_.insuranceAt = spnInsurance->value() == spnInsurance->minimum()
                                   ? std::nullopt
                                   : std::optional<int>(spnInsurance->value());
    }
    running_.rounds = cboRounds->currentData().toLongLong();
    // One core stays with the window, so the table plays on while this runs.
    running_.threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
    // The seed comes from the clock, so each run plays different cards.
    running_.seed = static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch());
    running_.roundsPerHour = spnRoundsPerHour->value();
    running_.bankroll = spnBankroll->value();
    // With 100 hours at 100 rounds an hour a trip is 10,000 rounds; the product is taken in long
    // long.
    running_.tripRounds = static_cast<long long>(spnTripHours->value()) * spnRoundsPerHour->value();
    running_.samplePaths = 5;
    running_.samplePoints = 200;

    cancel_ = false;
    done_ = 0;
    results_ = std::make_shared<sim::SimResults>();
    prgRounds->setValue(0);
    lblStatus->setText(
        QStringLiteral("Playing %1 rounds...").arg(Whole(static_cast<double>(running_.rounds))));
    SetRunning(true);

    auto results = results_;
    // The lambda holds its own copy of the shared pointer, so the results it writes stay alive for
    // the finished handler whatever results_ holds by then.
    worker_ = QThread::create([this, results] {
        *results = sim::RunSimulation(
            running_, [this](long long done) { done_ = done; }, &cancel_);
    });
    auto* timer = new QTimer(this);
    // The progress bar runs from 0 to 1000: 2,500,000 of 10,000,000 rounds shows 250; the max
    // guards against a total of 0.
    connect(timer, &QTimer::timeout, this, [this] {
        const long long total = std::max(1LL, running_.rounds);
        prgRounds->setValue(
            static_cast<int>(1000.0 * static_cast<double>(done_.load()) / static_cast<double>(total)));
    });
    // Because the connection has this as its context, the handler runs on the window's thread
    // after the worker has ended; clearing worker_ lets Run start again.
    connect(worker_, &QThread::finished, this, [this, timer, results] {
        timer->stop();
        timer->deleteLater();
        worker_->deleteLater();
        worker_ = nullptr;
        SetRunning(false);
        ShowResults(*results);
        emit finished();
    });
    timer->start(100);
    worker_->start(QThread::LowPriority);
    return true;
}

void frmSimulate::Cancel() {
    if (!worker_) return;
    cancel_ = true;
    lblStatus->setText(QStringLiteral("Stopping..."));
}

void frmSimulate::ShowResults(const sim::SimResults& r) {
    // A cancelled run leaves the bar where it stopped; a finished one fills it.
    prgRounds->setValue(r.cancelled ? prgRounds->value() : prgRounds->maximum());
    // With no rounds played there are no figures to show, so the table and charts keep their
    // previous contents.
    if (r.rounds == 0) {
        lblStatus->setText(QStringLiteral("Cancelled before a round was played."));
        return;
    }
    lblStatus->setText(
        (r.cancelled ? QStringLiteral("Cancelled after %1 rounds") : QStringLiteral("%1 rounds"))
            .arg(Whole(static_cast<double>(r.rounds))) +
        QStringLiteral(" in %1 s, %2 rounds a second.")
            .arg(r.seconds, 0, 'f', 1)
            .arg(Whole(r.roundsPerSecond)));

    // Despite its name, hours holds the rounds per hour; dividing a count of rounds by it gives
    // hours.
    const double hours = running_.roundsPerHour;
    QString rows;
    const auto row = [&rows](const QString& name, const QString& value) {
        rows += QStringLiteral("<tr><td>%1</td><td align=right>&nbsp;&nbsp;%2</td></tr>").arg(name, value);
    };
    row(QStringLiteral("EV per round"),
        QStringLiteral("%1 &plusmn; %2 units").arg(Signed(r.evPerRound, 4)).arg(r.se, 0, 'f', 4));
    row(QStringLiteral("EV per unit bet"), QStringLiteral("%1 &plusmn; %2 %")
                                               .arg(Signed(100 * r.evPerInitialUnit, 3))
                                               .arg(100 * r.sePerInitialUnit, 0, 'f', 3));
    row(QStringLiteral("Average bet"), QStringLiteral("%1 units").arg(r.averageBet, 0, 'f', 2));
    row(QStringLiteral("SD per round"), QStringLiteral("%1 units").arg(r.sdPerRound, 0, 'f', 3));
    row(QStringLiteral("EV per hour"), QStringLiteral("%1 units").arg(Signed(r.evPerHour, 2)));
    row(QStringLiteral("SD per hour"), QStringLiteral("%1 units").arg(r.sdPerHour, 0, 'f', 1));
    // N0 is shown only with a positive edge; n0 / hours converts its rounds into hours at the
    // chosen pace.
    row(QStringLiteral("N0"),
        r.evPerRound > 0 ? QStringLiteral("%1 rounds (%2 hours)").arg(Whole(r.n0)).arg(Whole(r.n0 / hours))
                         : QStringLiteral("none: no edge"));
    row(QStringLiteral("Risk of ruin"), r.trips > 0 ? QStringLiteral("%1 % of %2 trips")
                                                          .arg(100 * r.simulatedRuin, 0, 'f', 1)
                                                          .arg(Whole(static_cast<double>(r.trips)))
                                                    : QStringLiteral("no trip completed"));
    row(QStringLiteral("By the formula"),
        QStringLiteral("%1 % (no time limit)").arg(100 * r.formulaRuin, 0, 'f', 1));
    lblFigures->setText(QStringLiteral("<table>") + rows + QStringLiteral("</table>"));

    // Per-count figures exist only for a counting run; they are kept in lastByCount_ for
    // FillOptimalRamp.
    if (running_.counting) {
        lastByCount_ = r.byCount;
        chtByCount->Show(CountChart(r.byCount, running_.byTrueCount));
        cmdOptimalRamp->setEnabled(!lastByCount_.empty());
    }

    // Sample paths: bankroll against hours played.
    charts::Chart paths;
    paths.title = kPathsTitle;
    charts::Axis px;
    px.side = Qt::AlignBottom;
    px.title = QStringLiteral("Hours");
    px.labelFormat = QStringLiteral("%.0f");
    charts::Axis py;
    py.side = Qt::AlignLeft;
    py.title = QStringLiteral("Bankroll (units)");
    py.labelFormat = QStringLiteral("%.0f");
    // Hours between sample points: a 10,000-round trip with 200 points gives 50 rounds a point, at
    // 100 rounds an hour 0.5 hours; the max keeps at least one round a point.
    const double step =
        std::max<long long>(1, running_.tripRounds / std::max(1, running_.samplePoints)) / hours;
    double low = 0;
    // The vertical axis always starts at 0 and reaches at least the starting bankroll, then 5 %
    // above the highest point of any path.
    double high = running_.bankroll;
    for (const std::vector<double>& path : r.paths) {
        charts::Series series;
        for (size_t i = 0; i < path.size(); ++i) {
            series.points.append(QPointF(static_cast<double>(i) * step, path[i]));
            high = std::max(high, path[i]);
        }
        paths.series.append(series);
    }
    px.min = 0;
    px.max = static_cast<double>(running_.tripRounds) / hours;
    py.min = low;
    py.max = high * 1.05;
    px.niceNumbers = py.niceNumbers = true;
    paths.axes = {px, py};
    chtPaths->Show(paths);

    // The spread of final bankrolls as a histogram of twelve bins; ruined trips are the bin at 0.
    charts::Chart finals;
    finals.title = kFinalsTitle;
    if (!r.finalBankrolls.empty()) {
        const auto [minIt, maxIt] = std::minmax_element(r.finalBankrolls.begin(), r.finalBankrolls.end());
        const double lo = *minIt;
        // hi is at least lo + 1, so the bin width is never 0 even when every trip ends on the same
        // bankroll.
        const double hi = std::max(*maxIt, lo + 1);
        constexpr int kBins = 10;
        const double width = (hi - lo) / kBins;
        std::vector<int> counts(kBins, 0);
        for (double f : r.finalBankrolls)
            ++counts[static_cast<size_t>(std::clamp(static_cast<int>((f - lo) / width), 0, kBins - 1))];
        charts::Series bars;
        bars.kind = charts::Series::Kind::Bars;
        bars.name = QStringLiteral("Trips");
        charts::Axis fx;
        fx.kind = charts::Axis::Kind::Category;
        fx.side = Qt::AlignBottom;
        int most = 0;
        for (int i = 0; i < kBins; ++i) {
            bars.values << counts[static_cast<size_t>(i)];
            most = std::max(most, counts[static_cast<size_t>(i)]);
            // Each category is labelled with its bin's midpoint, rounded: bin 0 of the example
            // above is 150.
            fx.categories << QString::number(std::lround(lo + (i + 0.5) * width));
        }
        fx.title = QStringLiteral("Bankroll at the end (units)");
        fx.labelsAngle = -90;
        charts::Axis fy;
        fy.side = Qt::AlignLeft;
        fy.title = QStringLiteral("Trips");
        fy.labelFormat = QStringLiteral("%.0f");
        fy.min = 0;
        // The count axis reaches at least 1, so a chart whose bins are all empty still has a
        // range.
        fy.max = std::max(1, most);
        fy.niceNumbers = true;
        finals.axes = {fx, fy};
        finals.series = {bars};
    }
    // Without final bankrolls the chart is shown with its title and no series.
    chtFinals->Show(finals);
}

bool frmSimulate::FillOptimalRamp() {
    if (lastByCount_.empty()) {
        lblStatus->setText(
            QStringLiteral("Run a simulation with a counting system first: the ramp is sized from "
                           "the EV at each count."));
        return false;
    }
    sim::RampGoal goal;
    goal.bankroll = spnBankroll->value();
    goal.spread = spnSpread->value();
    goal.roundsPerHour = spnRoundsPerHour->value();
    QString error;
    // The ramp is sized from the per-count EV and variance of the last counting run, for the
    // bankroll, spread and pace now in the spin boxes.
    const std::optional<sim::RampPlan> plan = sim::OptimalRamp(lastByCount_, goal, error);
    if (!plan) {
        lblStatus->setText(QStringLiteral("Optimal ramp: ") + error + QLatin1Char('.'));
        return false;
    }
    // An empty plan text means no count justifies more than one unit, so the ramp field is
    // cleared, which Run reads as flat bets.
    if (plan->text.isEmpty()) {
        lblStatus->setText(
            QStringLiteral("No count of the last run pays for more than one unit with a bankroll of "
                           "%1 units: flat bets.")
                .arg(goal.bankroll));
        txtRamp->clear();
        return true;
    }
    // The ramp is only written to the field; it takes effect when the user runs again, as the
    // status text says.
    txtRamp->setText(plan->text);
    const sim::RampFigures& f = plan->figures;
    lblStatus->setText(QStringLiteral("Kelly ramp for %1 units, bets 1 to %2: EV %3 units an hour, SD %4, "
                                      "risk of ruin %5 %, SCORE %6. Run again to play it.")
                           .arg(goal.bankroll)
                           .arg(goal.spread)
                           .arg(Signed(f.evPerHour, 2))
                           .arg(f.sdPerHour, 0, 'f', 1)
                           .arg(100 * f.riskOfRuin, 0, 'f', 1)
                           .arg(f.score, 0, 'f', 1));
    return true;
}
