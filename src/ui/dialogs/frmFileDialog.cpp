/*
 * Checks typed save names and runs a small open/save dialog over one folder. CheckFileName holds
 * the naming rules without widgets, and ValidateFileName turns them into message boxes. The dialog
 * waits for its first show to read the caller's InitDir, DialogTitle and Filter. It then fills
 * File1 with the folder's matching files. On OK it looks up the typed name in the folder without
 * regard to case before accepting, and done() clears Filename on any other close. Every message
 * box goes through ask_, which the constructor sets to a real QMessageBox and SetAsker can
 * replace.
 */
#include "ui/dialogs/frmFileDialog.h"

#include "common/ErrorReport.h"
#include "common/Paths.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// The characters refused in a typed name; CheckFileName tests each character of the trimmed name
// against this set.
QString forbiddenCharacters() {
    return QStringLiteral("\\/:*?\"<>|");
}

// The extension is the pattern's last three characters, upper-cased: "*.HRL" and "*.hrl" both give
// "HRL".
QString requiredExtension(const QString& filter) {
    return filter.right(3).toUpper();
}

} // namespace

// The checks run in a fixed order: forbidden characters, then empty, then extension. A name with
// both a bad character and a wrong extension reports the character.
FileNameCheck CheckFileName(const QString& typed, const QString& filter) {
    FileNameCheck check;
    // Surrounding blanks are dropped, so "   " counts as Empty and " vegas " is saved as
    // "vegas.HRL".
    const QString name = typed.trimmed();
    for (const QChar c : name) {
        // Control characters are refused with the others: they cannot be typed on purpose.
        if (forbiddenCharacters().contains(c) || c.unicode() < 0x20) {
            check.problem = FileNameCheck::Problem::ForbiddenCharacter;
            return check;
        }
    }
    const QString extension = requiredExtension(filter);
    if (name.isEmpty()) {
        check.problem = FileNameCheck::Problem::Empty;
        return check;
    }
    // Only the first dot counts. With filter "*.HRL", "vegas.hrl" passes as typed, but
    // "my.vegas.hrl" compares "vegas.hrl" with "HRL" and is refused.
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        // A name that is only an extension would be a hidden file nobody can pick again.
        if (dot == 0 || name.mid(dot + 1).toUpper() != extension) {
            check.problem = FileNameCheck::Problem::WrongExtension;
            return check;
        }
        check.name = name;
    } else {
        // With no dot at all the pattern's extension is appended, so "vegas" becomes "vegas.HRL".
        check.name = name + QLatin1Char('.') + extension;
    }
    return check;
}

frmOpenDialog::frmOpenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmOpenDialog"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    auto* lblFileName = new QLabel(QStringLiteral("File &Name:"), this);
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    lblFileName->setBuddy(txtFileName);
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter lets the Delete key on the file list reach DeleteFile through eventFilter.
    File1->installEventFilter(this);

    auto* lblFolders = new QLabel(QStringLiteral("Folders:"), this);
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    // The folder and drive lists are disabled: FormLoad gives each one entry, for display only.
    Dir1->setEnabled(false);
    auto* lblDrives = new QLabel(QStringLiteral("Drives:"), this);
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setEnabled(false);

    lblFileTypes = new QLabel(this);
    lblFileTypes->setObjectName(QStringLiteral("lblFileTypes"));

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK is the default button, so Enter in the name box runs cmdOK_Click.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    QAction* mnuDelete = mnuPopup->addAction(QStringLiteral("Delete"));
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));

    auto* left = new QVBoxLayout;
    left->addWidget(lblFileName);
    left->addWidget(txtFileName);
    left->addWidget(File1, 1);
    left->addWidget(lblFileTypes);
    auto* middle = new QVBoxLayout;
    middle->addWidget(lblFolders);
    middle->addWidget(Dir1, 1);
    middle->addWidget(lblDrives);
    middle->addWidget(Drive1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left, 5);
    columns->addLayout(middle, 4);
    columns->addLayout(buttons, 0);
    // The size is fixed; within 470 by 300 the layout stretches the file list and the folder list.
    setFixedSize(470, 300);

    // currentItemChanged also fires with null when RefreshList clears the list, hence the check;
    // the typed name is then left as it was.
    connect(File1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) txtFileName->setText(item->text());
    });
    // A click on the item that is already current fires no currentItemChanged, so this puts its
    // name back after the player typed over it.
    connect(File1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { txtFileName->setText(item->text()); });
    // A double-click chooses the item at once, through the same checks as OK.
    connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        txtFileName->setText(item->text());
        cmdOK_Click();
    });
    // Right-clicking an item makes it current first, so the menu's Delete acts on the item under
    // the pointer. Right-clicking empty space leaves the current item as it was.
    connect(File1, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QListWidgetItem* item = File1->itemAt(at)) File1->setCurrentItem(item);
        mnuPopup->popup(File1->viewport()->mapToGlobal(at));
    });
    connect(mnuDelete, &QAction::triggered, this, [this] { DeleteFile(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // Cancel rejects, and done() then empties Filename.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The default asker makes No the default button whenever it is offered, so Enter in a delete
    // or replace question keeps the file.
    ask_ = [this](QMessageBox::Icon icon, const QString& title, const QString& text,
                  QMessageBox::StandardButtons buttons) {
        QMessageBox box(icon, title, text, buttons, this);
        if (buttons & QMessageBox::No) box.setDefaultButton(QMessageBox::No);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
}

// exec() blocks until the dialog closes. Filename then holds the full path set by cmdOK_Click, or
// is empty after done() cleared it.
QString frmOpenDialog::Choose(QWidget* owner, int16_t mode, const QString& initDir, const QString& title,
                              const QString& filter, bool askBeforeReplacing) {
    frmOpenDialog dialog(owner);
    dialog.AskBeforeReplacing = askBeforeReplacing;
    dialog.DialogMode = mode;
    dialog.InitDir = initDir;
    dialog.DialogTitle = title;
    dialog.Filter = filter;
    dialog.Filename = filter;
    dialog.exec();
    return dialog.Filename;
}

// The caller sets DialogTitle, InitDir and Filter after the constructor has run, so FormLoad waits
// for the first show. loaded_ keeps a later show from reloading the list and clearing the typed
// name.
void frmOpenDialog::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        FormLoad();
    }
    QDialog::showEvent(event);
}

void frmOpenDialog::FormLoad() {
    err::Guarded(QStringLiteral("frmOpenDialog.FormLoad"), 0, [&] {
        setWindowTitle(DialogTitle);
        lblFileTypes->setText(QStringLiteral("File Types: ") + Filter);
        // The folder and drive lists only show where the files are: the player stays in this folder.
        const QString folder = QDir::cleanPath(InitDir);
        Dir1->clear();
        // cleanPath drops doubled and trailing separators before the folder is shown in the
        // platform's own form.
        Dir1->addItem(QDir::toNativeSeparators(folder));
        Drive1->clear();
        Drive1->addItem(QDir::rootPath());
        RefreshList();
        txtFileName->setFocus();
    });
}

// Lists only regular, non-hidden files whose names match Filter as a wildcard, ignoring case, so
// "*.HRL" also lists "vegas.hrl".
void frmOpenDialog::RefreshList() {
    File1->clear();
    const QDir dir(InitDir);
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(Filter),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (pattern.match(name).hasMatch()) names.append(name);
    }
    names.sort(Qt::CaseInsensitive);
    File1->addItems(names);
}

QString frmOpenDialog::existingName(const QString& name) const {
    // Names match without regard to case, so "vegas.hrl" finds Vegas.HRL instead of making a twin.
    const QDir dir(InitDir);
    // Hidden files are searched too, though RefreshList leaves them out, so a save can't make a
    // second file that differs from a hidden one only in case. An empty result means no match.
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    }
    return QString();
}

// Shows the text with an OK button, then clears the name and focuses it for a new try; the dialog
// stays open.
void frmOpenDialog::refuse(QMessageBox::Icon icon, const QString& text) {
    ask_(icon, QStringLiteral("Attention"), text, QMessageBox::Ok);
    txtFileName->clear();
    txtFileName->setFocus();
}

// Returns true with validated set to the checked name, extension added when missing. On any
// problem it shows the matching message through refuse and leaves validated untouched.
bool frmOpenDialog::ValidateFileName(QString& validated) {
    bool ok = false;
    err::Guarded(QStringLiteral("frmOpenDialog.ValidateFileName"), 0, [&] {
        const FileNameCheck check = CheckFileName(txtFileName->text(), Filter);
        switch (check.problem) {
        case FileNameCheck::Problem::ForbiddenCharacter:
            refuse(QMessageBox::Warning, QStringLiteral("A Filename can not contain any of the following "
                                                        "characters:\n\\ / : * ? \" < > | "));
            return;
        case FileNameCheck::Problem::Empty:
            refuse(QMessageBox::Information, QStringLiteral("Please enter a valid File Name."));
            return;
        case FileNameCheck::Problem::WrongExtension:
            refuse(QMessageBox::Warning,
                   QStringLiteral("Please enter a valid File Name\nExample: 'MyFile' or "
                                  "'MyFile.") +
                       requiredExtension(Filter) + QStringLiteral("'."));
            return;
        case FileNameCheck::Problem::None:
            validated = check.name;
            ok = true;
            return;
        }
    });
    return ok;
}

// Open mode accepts only a name already in the folder. Save mode accepts any name that passes
// CheckFileName, after confirming a replacement when AskBeforeReplacing is set. Any other mode
// accepts with Filename as it stands.
void frmOpenDialog::cmdOK_Click() {
    const QString folder = QDir::cleanPath(InitDir);
    if (DialogMode == OpenMode) {
        const QString name = txtFileName->text().trimmed();
        // An empty name skips the folder search and is refused as not existing.
        const QString existing = name.isEmpty() ? QString() : existingName(name);
        if (existing.isEmpty()) {
            // Filename is set here, but the dialog stays open, and a later cancel clears it in
            // done().
            Filename = folder + QLatin1Char('/') + name;
            refuse(QMessageBox::Warning,
                   QStringLiteral("The file '") + name +
                       QStringLiteral("' does not exist.\nPlease select a file from the list."));
            return;
        }
        if (paths::HoldsControlCharacter(existing)) {
            // Stored in a setting the line break would become a blank, naming a file that is not there.
            refuse(QMessageBox::Warning,
                   QStringLiteral("The file name holds a line break, which the settings can't store.\nPlease "
                                  "rename the file without it, or choose another one."));
            return;
        }
        // The file's own spelling is used: typing "vegas.hrl" for Vegas.HRL gives a path ending in
        // "/Vegas.HRL".
        Filename = folder + QLatin1Char('/') + existing;
        accept();
    } else if (DialogMode == SaveMode) {
        QString validated;
        if (!ValidateFileName(validated)) return;
        // The lookup comes after validation, so a typed "vegas" is searched for as "vegas.HRL".
        const QString existing = existingName(validated);
        if (!existing.isEmpty() && AskBeforeReplacing) {
            const auto answer = ask_(QMessageBox::Question, QStringLiteral("Attention"),
                                     QStringLiteral("The file '") + existing +
                                         QStringLiteral("' already exists.\nDo you want to replace it?"),
                                     QMessageBox::Yes | QMessageBox::No);
            if (answer != QMessageBox::Yes) {
                txtFileName->setFocus();
                txtFileName->selectAll();
                return;
            }
        }
        // An existing file keeps its spelling on disk, so the path names the very file that was
        // confirmed.
        Filename = folder + QLatin1Char('/') + (existing.isEmpty() ? validated : existing);
        accept();
    } else {
        accept();
    }
}

// Acts only on a current item that is also selected. The file is removed only after Yes, but the
// name box is cleared and the list reloaded either way, which also drops an entry whose file has
// gone.
void frmOpenDialog::DeleteFile() {
    err::Guarded(QStringLiteral("frmOpenDialog.DeleteFile"), 0, [&] {
        QListWidgetItem* item = File1->currentItem();
        if (!item || !item->isSelected()) return;
        const QString name = item->text();
        const QString path = QDir(InitDir).filePath(name);
        // A listed name whose file has vanished skips the question.
        if (QFileInfo(path).isFile()) {
            const auto answer =
                ask_(QMessageBox::Question, QStringLiteral("Attention"),
                     QStringLiteral("Are you sure you want to delete ") + name + QStringLiteral("?"),
                     QMessageBox::Yes | QMessageBox::No);
            if (answer == QMessageBox::Yes) QFile::remove(path);
        }
        txtFileName->clear();
        RefreshList();
    });
}

// Delete on the file list is consumed here; every other event goes on to QDialog.
bool frmOpenDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == File1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteFile();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Any close other than accept (Cancel, Escape, the title bar's close) leaves Filename empty, which
// is what Choose then returns.
void frmOpenDialog::done(int result) {
    if (result != QDialog::Accepted) Filename.clear();
    QDialog::done(result);
}
