#pragma once
// The play-error log window: the logged wrong moves in white on green, "Clear Log" to empty the log, "OK"
// to close, and "Save..." to keep the list in a text file of the player's choice.

#include <QDialog>
#include <QString>

class DialogHost;
class QPlainTextEdit;
class QPushButton;

class frmErrorLog : public QDialog {
    Q_OBJECT
public:
    // Shows the program's play-error log text (the host's settings), emptied by Clear Log.
    explicit frmErrorLog(DialogHost& host, QWidget* owner = nullptr);

    void cmdClear_Click();
    // Writes the log to path in one atomic replace; false (and the file untouched) when it failed.
    bool SaveTo(const QString& path);
    void cmdSave_Click();

    QPlainTextEdit* txtLog = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSave = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DialogHost& host_;
    QString& log_;
};
