#pragma once
// The House Rules dialog: the option groups and check boxes of the rules in force, the player's advantage
// after every click, and Open / Save as / OK / Cancel. Its logic lives in config/HouseRulesForm; this
// window binds widgets to it.

#include "settings/ConfigFiles.h"
#include "ui/dialogs/ConfigFileDialog.h"
#include "ui/dialogs/ExactFigureLabel.h"

#include <array>
#include <utility>
#include <vector>

class DialogHost;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

class frmHouseRules : public ConfigFileDialog {
    Q_OBJECT
public:
    explicit frmHouseRules(DialogHost& host, QWidget* owner = nullptr);

    // The buttons of each group, index = rule value (unused values null).
    std::array<std::vector<QRadioButton*>, config::kRuleGroupCount> groupButtons;
    std::array<QCheckBox*, config::kRuleCheckCount> chkOptions{};
    QLabel* lblAdvantage = nullptr;
    ExactFigureLabel* lblExact = nullptr; // the exact figure beside the formula's
    QLabel* lblStrategyName = nullptr;

    void cmdOK_Click() override;
    void cmdCancel_Click() override;
    void OpenHouseRules();
    void SaveHouseRules();

    static QString HelpText();

protected:
    void OpenFile() override { OpenHouseRules(); }
    void SaveFile() override { SaveHouseRules(); }
    QString helpText() const override { return HelpText(); }
    void Closed() override;

private:
    void Form_Load();
    void LoadValues();
    void ShowValues();
    void RefreshAdvantage();
    QGroupBox* buildGroup(config::RuleGroup group, const QString& title, const QString& name,
                          const std::vector<std::pair<int16_t, const char*>>& choices);

    config::HouseRuleValues inForce_{}; // what Cancel puts back
};
