#include "ui/dialogs/DialogHost.h"

#include "settings/Settings.h"
#include "ui/dialogs/frmFileDialog.h"

#include <QFileDialog>
#include <QInputDialog>

QMessageBox::StandardButton DialogHost::Ask(QWidget* owner, QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons, owner);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void DialogHost::Inform(QWidget* owner, QMessageBox::Icon icon, const QString& text) {
    Ask(owner, icon, QStringLiteral("Attention"), text, QMessageBox::Ok);
}

bool DialogHost::AskYesNo(QWidget* owner, const QString& title, const QString& text) {
    return Ask(owner, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void DialogHost::Tell(QWidget* owner, const QString& text, QWidget* below) {
    (void)below;
    Ask(owner, QMessageBox::Information, owner ? owner->windowTitle() : QString(), text, QMessageBox::Ok);
}

std::optional<int> DialogHost::AskNumber(QWidget* owner, const QString& title, const QString& question) {
    bool ok = false;
    const int answer = QInputDialog::getInt(owner, title, question, 0, -9999, 9999, 1, &ok);
    return ok ? std::optional<int>(answer) : std::nullopt;
}

QString DialogHost::ChooseFile(QWidget* owner, int16_t mode, const QString& title, const QString& filter,
                               bool askBeforeReplacing) {
    return frmOpenDialog::Choose(owner, mode, settings().DataFolder(), title, filter, askBeforeReplacing);
}

QString DialogHost::ChooseExportFile(QWidget* owner, const QString& title, const QString& suggested,
                                     const QString& filter) {
    return QFileDialog::getSaveFileName(owner, title, suggested, filter);
}
