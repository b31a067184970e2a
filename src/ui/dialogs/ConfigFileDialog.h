#pragma once
// What the House Rules, Game Options and Play Sets dialogs share: settings kept in a file the player opens
// and saves, under one row of buttons (help, Open, Save as..., OK, Cancel). Every button waits while the
// dealer plays, and so do Esc and the title bar's close button; closing runs Closed() once.

#include <QDialog>

class DialogHost;
class QHBoxLayout;
class QPushButton;
class QToolButton;

class ConfigFileDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QToolButton* imgHelp = nullptr;

    virtual void cmdOK_Click() = 0;
    // Takes back what the dialog changed and closes.
    virtual void cmdCancel_Click() { QDialog::reject(); }
    // The dialog's help text in the program's message window.
    void ShowHelp();
    // Esc and the title bar's close button: Cancel, except while the dealer plays.
    void reject() override;

protected:
    ConfigFileDialog(DialogHost& host, const QString& name, const QString& title, QWidget* owner);

    struct Tips {
        const char* load;
        const char* save;
        const char* ok;
    };
    // The row of buttons, built where the dialog lays it out (so the keyboard reaches the buttons last).
    QHBoxLayout* ButtonRow(const Tips& tips);

    virtual void OpenFile() = 0;
    virtual void SaveFile() = 0;
    virtual QString helpText() const = 0;
    // After the dialog has closed, whichever way.
    virtual void Closed() {}

    void done(int result) override;

    DialogHost& host_;

private:
    bool closing_ = false;
};
