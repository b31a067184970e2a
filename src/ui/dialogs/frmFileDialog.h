#pragma once
// The program's own small file dialog for opening and saving its data files. It lists one folder (the
// data folder) for one pattern, lets the player pick or type a name, checks the name, and can delete a
// listed file. The caller sets the properties, runs exec() and reads Filename ("" when cancelled).

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

// The name check of saving, free of widgets.
struct FileNameCheck {
    enum class Problem { None, ForbiddenCharacter, Empty, WrongExtension };
    Problem problem = Problem::None;
    QString name; // the validated name, extension added when it had none
};
FileNameCheck CheckFileName(const QString& typed, const QString& filter);

class frmOpenDialog : public QDialog {
    Q_OBJECT
public:
    enum Mode : int16_t { OpenMode = 1, SaveMode = 2 };

    explicit frmOpenDialog(QWidget* owner = nullptr);

    // The whole round trip for the usual caller: sets the properties, shows the dialog modally and gives
    // the chosen full path, or "" when the player cancelled.
    //     QString file = frmOpenDialog::Choose(this, frmOpenDialog::OpenMode, settings.DataFolder(),
    //                                          "Open House Rules", "*.HRL");
    // askBeforeReplacing: saving over an existing file asks first (No is the default).
    static QString Choose(QWidget* owner, int16_t mode, const QString& initDir, const QString& title,
                          const QString& filter, bool askBeforeReplacing = false);

    // Set by the caller before exec().
    int16_t DialogMode = OpenMode;
    QString InitDir;
    QString DialogTitle;
    QString Filter;   // "*.HRL": its last three characters are a saved name's extension
    QString Filename; // after closing: the full path chosen, "" when cancelled
    // In save mode, a name that is already in the folder is confirmed before OK closes; on No the dialog
    // stays open with the name for changing.
    bool AskBeforeReplacing = false;

    // Message boxes go through here so tests can answer them; the default shows a QMessageBox.
    using Asker = std::function<QMessageBox::StandardButton(
        QMessageBox::Icon icon, const QString& title, const QString& text, QMessageBox::StandardButtons)>;
    void SetAsker(Asker asker) { ask_ = std::move(asker); }

    // The folder shown and its files for the pattern (case ignored), sorted without regard to case.
    void RefreshList();
    bool ValidateFileName(QString& validated);
    void DeleteFile();

    QLineEdit* txtFileName = nullptr;
    QListWidget* File1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QComboBox* Drive1 = nullptr;
    QLabel* lblFileTypes = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QMenu* mnuPopup = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void FormLoad();
    void cmdOK_Click();
    void refuse(QMessageBox::Icon icon, const QString& text);
    QString existingName(const QString& name) const;

    Asker ask_;
    bool loaded_ = false;
};
