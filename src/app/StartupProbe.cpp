#include "app/StartupProbe.h"

#include "common/StartupTrace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && window_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
            // The window's widgets are painted and put on screen together; the next turn of the event
            // loop comes after that.
            QTimer::singleShot(0, [] {
                starttrace::Mark("first paint done");
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                // Nothing of the session is worth keeping: end without the closing dialogs and saves.
                ::_exit(0);
            });
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    bool seen_ = false;
};

} // namespace

namespace startupprobe {

bool Requested() {
    return qEnvironmentVariableIsSet("FELTMORE_STARTUP_PROBE");
}

void Watch(QWidget* window) {
    QCoreApplication::instance()->installEventFilter(new FirstPaint(window));
}

} // namespace startupprobe
