#pragma once
// "Simulate": plays millions of rounds of the game as it is set up now (rules, options, strategy and
// counting system in use) in the background, with a progress bar and Cancel, then shows the figures, a
// few sample bankroll paths, the spread of the bankrolls at the end of the trips and, with a count, the
// EV and share of rounds at each count, from which Optimal Ramp fills the bet ramp. The window is
// modeless; the table stays in play meanwhile.

#include "sim/SimSetup.h"

#include <QDialog>
#include <atomic>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QThread;
struct Settings;
class ChartBox;

class frmSimulate : public QDialog {
    Q_OBJECT
public:
    frmSimulate(const Settings& settings, QWidget* owner = nullptr);
    ~frmSimulate() override;

    // Starts a run with the boxes' values; false (and a message in lblStatus) when one is wrong.
    bool Run();
    void Cancel();
    bool Running() const { return worker_ != nullptr; }

    QComboBox* cboRounds = nullptr;
    QLineEdit* txtRamp = nullptr;
    QLineEdit* txtIndices = nullptr;
    QPushButton* cmdIndices = nullptr;
    QSpinBox* spnInsurance = nullptr;
    QSpinBox* spnBankroll = nullptr;
    QSpinBox* spnTripHours = nullptr;
    QSpinBox* spnRoundsPerHour = nullptr;
    QSpinBox* spnSpread = nullptr;
    QPushButton* cmdOptimalRamp = nullptr;
    QProgressBar* prgRounds = nullptr;
    QPushButton* cmdRun = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblSetup = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblFigures = nullptr;
    ChartBox* chtPaths = nullptr;
    ChartBox* chtFinals = nullptr;
    ChartBox* chtByCount = nullptr;

    // Fills the bet ramp with the Kelly ramp of the last run for the bankroll and spread in the boxes;
    // false (and why in lblStatus) when there is no counting run to size it from.
    bool FillOptimalRamp();

signals:
    void finished(); // a run ended (done or cancelled) and its figures are shown

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowResults(const sim::SimResults& r);
    void SetRunning(bool running);

    sim::SimSetup setup_;
    sim::SimConfig running_;
    std::atomic<bool> cancel_{false};
    std::atomic<long long> done_{0};
    QThread* worker_ = nullptr;
    std::shared_ptr<sim::SimResults> results_;
    sim::CountTable lastByCount_; // of the last run, for Optimal Ramp
};
