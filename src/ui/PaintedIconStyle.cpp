#include "ui/PaintedIconStyle.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace {

// A double chevron pointing right (or down) in the palette's text colour.
QIcon Chevrons(bool down, const QColor& colour) {
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(16, 16) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (down) {
        p.translate(16, 0);
        p.rotate(90);
    }
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (qreal x : {4.0, 9.0}) {
        QPainterPath chevron;
        chevron.moveTo(x, 4);
        chevron.lineTo(x + 4, 8);
        chevron.lineTo(x, 12);
        p.drawPath(chevron);
    }
    return QIcon(pixmap);
}

} // namespace

QIcon PaintedIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const {
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton: {
        const QPalette palette = widget ? widget->palette() : QGuiApplication::palette();
        return Chevrons(icon == SP_ToolBarVerticalExtensionButton, palette.color(QPalette::ButtonText));
    }
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}
