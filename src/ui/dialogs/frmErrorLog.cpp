#include "ui/dialogs/frmErrorLog.h"

#include "settings/Settings.h"
#include "ui/dialogs/DialogHost.h"

#include "common/ErrorReport.h"

#include "files/SafeWrite.h"

#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>

frmErrorLog::frmErrorLog(DialogHost& host, QWidget* owner)
    : QDialog(owner), host_(host), log_(host.settings().ErrorLogText) {
    setObjectName(QStringLiteral("frmErrorLog"));
    setWindowTitle(err::ProgramTitle() + QStringLiteral(" Error Log"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    resize(560, 320);
    setMinimumSize(360, 200);

    txtLog = new QPlainTextEdit(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    txtLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.5);
    txtLog->setFont(font);
    QPalette pal = txtLog->palette();
    pal.setColor(QPalette::Base, QColor(0, 128, 0));
    pal.setColor(QPalette::Text, Qt::white);
    txtLog->setPalette(pal);
    txtLog->setPlainText(log_);

    cmdClear = new QPushButton(QStringLiteral("&Clear Log"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdClear->setAutoDefault(false);
    cmdSave = new QPushButton(QStringLiteral("&Save..."), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setToolTip(QStringLiteral("Keep the list in a text file."));
    cmdSave->setAutoDefault(false);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);

    connect(cmdClear, &QPushButton::clicked, this, &frmErrorLog::cmdClear_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmErrorLog::cmdSave_Click);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmErrorLog::cmdClear_Click() {
    log_.clear();
    txtLog->clear();
}

bool frmErrorLog::SaveTo(const QString& path) {
    QString text = log_;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return files::ReplaceFile(path, text.toUtf8());
}

void frmErrorLog::cmdSave_Click() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = host_.ChooseExportFile(
        this, QStringLiteral("Save Error Log"),
        QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(QStringLiteral("Error Log.txt")),
        QStringLiteral("Text files (*.txt);;All files (*)"));
    if (path.isEmpty()) return;
    if (!SaveTo(path))
        host_.Inform(this, QMessageBox::Warning,
                     QStringLiteral("The error log could not be saved to '") +
                         QDir::toNativeSeparators(path) +
                         QStringLiteral("'.\nPlease choose another file or folder."));
}

void frmErrorLog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    txtLog->setGeometry(8, 8, w - 16, h - 52);
    cmdOK->setGeometry(w - 96, h - 36, 88, 28);
    cmdSave->setGeometry(w - 192, h - 36, 88, 28);
    cmdClear->setGeometry(8, h - 36, 96, 28);
}
