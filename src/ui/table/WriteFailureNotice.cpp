#include "ui/table/WriteFailureNotice.h"

#include "files/SafeWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>

WriteFailureNotice::WriteFailureNotice(const QString& programFolder, QObject* parent)
    : QObject(parent), folder_(QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath())),
      present_([](QWidget* owner, const QString& text) {
          QMessageBox::warning(owner, QStringLiteral("Attention"), text);
      }) {
    files::SetWriteOutcomeSink([this](bool ok, const files::WriteFailure& failure) { Outcome(ok, failure); });
}

WriteFailureNotice::~WriteFailureNotice() {
    files::SetWriteOutcomeSink({});
}

void WriteFailureNotice::Outcome(bool ok, const files::WriteFailure& failure) {
    const QString path = QDir::cleanPath(QFileInfo(failure.path).absoluteFilePath());
    // The player's files only: not the picture cache elsewhere, nor the program's own hidden list of the
    // files it shipped, which it writes again at the next start.
    if (!path.startsWith(folder_ + QLatin1Char('/')) ||
        QFileInfo(path).fileName().startsWith(QLatin1Char('.')))
        return;
    const QString text = ok ? QString() : files::FailureNotice(failure);
    // The write may run inside a round, a dialog's OK or another thread: the notice waits until the
    // window's events run again, so play goes on and nothing is re-entered.
    QMetaObject::invokeMethod(
        this,
        [this, path, ok, text] {
            if (ok)
                told_.remove(path);
            else
                tell(path, text);
        },
        Qt::QueuedConnection);
}

void WriteFailureNotice::tell(const QString& path, const QString& text) {
    if (told_.contains(path)) return;
    told_.insert(path);
    if (present_) present_(parent_.data(), text);
}
