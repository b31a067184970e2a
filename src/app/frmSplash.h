#pragma once
// The splash shown while the table window loads: borderless, above every window, out of the task bar,
// centred on the screen. A click closes it; closing it twice is harmless.

#include <QPixmap>
#include <QWidget>

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // `artworkCache`: where the painted picture is kept between starts (Artwork::CachedOnDisk).
    explicit frmSplash(QWidget* parent = nullptr, const QString& artworkCache = QString());

    // Shows the splash above every window; it is painted when the event loop next runs.
    void ShowOnTop();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};
