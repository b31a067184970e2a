#include "app/PaintedIconStyle.h"

#include "ui/art/PaintedIcon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace {

// A double chevron pointing right (or down) in the palette's text colour, on a canvas of 16 x 16.
void PaintChevrons(QPainter& p, bool down, const QColor& colour) {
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
}

// The message box's four signs, on a canvas of 32 x 32.
void PaintSign(QPainter& p, QStyle::StandardPixmap which) {
    p.setPen(Qt::NoPen);
    const QColor white(255, 255, 255);
    switch (which) {
    case QStyle::SP_MessageBoxWarning: {
        QPainterPath triangle;
        triangle.moveTo(16, 2.5);
        triangle.lineTo(30.5, 28.5);
        triangle.lineTo(1.5, 28.5);
        triangle.closeSubpath();
        p.setPen(QPen(QColor(0x8a, 0x5a, 0x00), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xf5, 0xc2, 0x11));
        p.drawPath(triangle);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x20, 0x20));
        p.drawRoundedRect(QRectF(14.4, 10, 3.2, 11), 1.6, 1.6);
        p.drawEllipse(QRectF(14.3, 22.6, 3.4, 3.4));
        return;
    }
    case QStyle::SP_MessageBoxCritical:
        p.setBrush(QColor(0xd0, 0x2a, 0x2a));
        p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
        p.setPen(QPen(white, 3.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
        return;
    case QStyle::SP_MessageBoxQuestion: {
        p.setBrush(QColor(0x2f, 0x6f, 0xbf));
        p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
        QPainterPath hook;
        hook.moveTo(11.5, 12.5);
        hook.cubicTo(11.5, 6.5, 21, 6.5, 21, 12);
        hook.cubicTo(21, 16, 16, 16, 16, 20);
        p.setPen(QPen(white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QRectF(14.2, 22.3, 3.6, 3.6));
        return;
    }
    default: // information
        p.setBrush(QColor(0x2f, 0x6f, 0xbf));
        p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
        p.setBrush(white);
        p.drawEllipse(QRectF(14.1, 6.8, 3.8, 3.8));
        p.drawRoundedRect(QRectF(14.3, 13, 3.4, 13), 1.5, 1.5);
        return;
    }
}

} // namespace

QIcon PaintedIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const {
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton: {
        const QPalette palette = widget ? widget->palette() : QGuiApplication::palette();
        const QColor colour = palette.color(QPalette::ButtonText);
        const bool down = icon == SP_ToolBarVerticalExtensionButton;
        return PaintedIcon([down, colour](QPainter& p) { PaintChevrons(p, down, colour); });
    }
    case SP_MessageBoxInformation:
    case SP_MessageBoxWarning:
    case SP_MessageBoxCritical:
    case SP_MessageBoxQuestion:
        return PaintedIcon([icon](QPainter& p) { PaintSign(p, icon); }, QSize(32, 32));
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

int PaintedIconStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returnData) const {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
