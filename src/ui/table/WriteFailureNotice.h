#pragma once
// Tells the player when a file of theirs could not be saved (a full disk): once for each file until a
// save of it succeeds again, after the operation under way has finished, over the table window. Files
// outside the program folder (the picture cache) fail quietly: nothing of the player's is lost with them.

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>

namespace files {
struct WriteFailure;
}

class WriteFailureNotice : public QObject {
    Q_OBJECT
public:
    using Presenter = std::function<void(QWidget* parent, const QString& text)>;

    explicit WriteFailureNotice(const QString& programFolder, QObject* parent = nullptr);
    ~WriteFailureNotice() override;

    void SetParentWindow(QWidget* parent) { parent_ = parent; }
    // Shows the warning; replaceable so tests can see it without a modal box.
    void SetPresenter(Presenter presenter) { present_ = std::move(presenter); }

    // What a write's outcome does; called by the write helpers' sink on any thread.
    void Outcome(bool ok, const files::WriteFailure& failure);

private:
    void tell(const QString& path, const QString& text);
    QString folder_;
    QPointer<QWidget> parent_;
    Presenter present_;
    QSet<QString> told_; // files whose failure the player has been told of
};
