#pragma once
// "Trip Stake Calculator": five boxes for a planned trip, Calculate shows the playing stake to bring and
// the chance of losing it. The sums and checks are tools/StakeCalculator; this binds the widgets.

#include <QDialog>

class DialogHost;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class frmStakeCalculator : public QDialog {
    Q_OBJECT
public:
    // Both buttons do nothing while the host says the dealer plays.
    explicit frmStakeCalculator(DialogHost& host, QWidget* owner = nullptr);

    // The user's decimal separator and currency (tests set them; the system's by default).
    QChar DecimalSeparator;
    QLocale* CurrencyLocale = nullptr;

    void Calculate();
    void ShowHelp();

    QLineEdit* txtHours = nullptr;
    QLineEdit* txtDays = nullptr;
    QLineEdit* txtMaxBet = nullptr;
    QLineEdit* txtMaxBetPercentage = nullptr;
    QLineEdit* txtExpectation = nullptr;
    QLabel* lblRuin = nullptr;
    QLabel* lblStake = nullptr;
    QPushButton* cmdCalculate = nullptr;
    QPushButton* cmdClose = nullptr;
    QToolButton* cmdHelp = nullptr;

private:
    DialogHost& host_;
};
