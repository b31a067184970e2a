#pragma once
// The Play Sets dialog: one house rules file, one game options file, one counting system and one basic
// strategy chosen together, opened and saved as a play set, and put in use with OK (which starts a new
// game). Its logic lives in config/PlaySetForm; this window binds widgets to it.

#include "settings/PlaySetFiles.h"
#include "ui/dialogs/ConfigFileDialog.h"

class DialogHost;
class QComboBox;
class QLabel;

class frmPlaySets : public ConfigFileDialog {
    Q_OBJECT
public:
    explicit frmPlaySets(DialogHost& host, QWidget* owner = nullptr);
    // Shows the dialog; after OK the new game starts once it has closed. Returns whether OK was pressed.
    static bool Run(DialogHost& host, QWidget* owner);

    QLabel* lblPlaySetName = nullptr;
    QComboBox* cboHouseRules = nullptr;
    QComboBox* cboGameOptions = nullptr;
    QComboBox* cboStrategy = nullptr;
    QComboBox* cboCountingSystem = nullptr;

    void cmdOK_Click() override;
    void OpenPlaySet();
    void SavePlaySet();

    static QString HelpText();

protected:
    void OpenFile() override { OpenPlaySet(); }
    void SaveFile() override { SavePlaySet(); }
    QString helpText() const override { return HelpText(); }
    void Closed() override;
    // Warnings of a play set with missing files come once the dialog is on screen.
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* list(config::PlaySetPart part) const;
    std::array<QString, 4> choices() const;
    void ShowPlaySet(const config::PlaySetRead& read);
    void Warn(const QStringList& warnings);

    QStringList pendingWarnings_;
};
