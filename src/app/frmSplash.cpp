#include "app/frmSplash.h"

#include "common/ErrorReport.h"
#include "ui/art/Artwork.h"
#include "ui/art/ShellArt.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

frmSplash::frmSplash(QWidget* parent, const QString& artworkCache)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The splash closes before the table window shows; that must not count as the last window closing.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(err::ProgramTitle());
    err::Guarded(QStringLiteral("frmSplash.FormLoad"), 0, [&] {
        // Logical pixels keep the designed size on any screen density; the picture is painted for it.
        setFixedSize(shellart::kSplashSize);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
        setPalette(pal);
        setAutoFillBackground(true);
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal dpr = screen ? screen->devicePixelRatio() : 1.0;
        picture_ = Artwork::CachedOnDisk(artworkCache, QStringLiteral("splash@%1").arg(dpr),
                                         [dpr] { return shellart::SplashPicture(dpr); });
        if (screen) move(screen->availableGeometry().center() - rect().center());
    });
}

void frmSplash::ShowOnTop() {
    show();
    raise();
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x00, 0x80, 0x00));
    if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
}

void frmSplash::mousePressEvent(QMouseEvent* event) {
    event->accept();
    close();
}
