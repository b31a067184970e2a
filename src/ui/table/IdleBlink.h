#pragma once
// Blinks something only while someone may be looking at it: while its window is active and not minimised,
// and for a limited time after blinking starts or the window comes back. The rest of the time it stays
// lit and the timer is off, so an idle table never wakes the program.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

class IdleBlink : public QObject {
public:
    // light(true) shows the thing, light(false) hides it. window is watched for activation and
    // minimising; it must outlive this object.
    IdleBlink(QWidget* window, std::function<void(bool)> light, std::chrono::milliseconds interval,
              std::chrono::milliseconds limit = std::chrono::minutes(1));

    // Lit now, blinking while the window is awake and the limit has not passed.
    void Start();
    // No more blinking; whether the thing is shown is up to the caller.
    void Stop();
    bool IsBlinking() const { return timer_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool windowAwake() const;
    void resume();
    void rest();
    void tick();

    QWidget* window_;
    std::function<void(bool)> light_;
    std::chrono::milliseconds limit_;
    QTimer timer_;
    QElapsedTimer since_;
    bool wanted_ = false;
    bool lit_ = true;
};
