#include "ui/dialogs/frmColorPicker.h"

#include <QPainter>

namespace {
constexpr unsigned kPalette[6][8] = {
    {0xFFFFFF, 0xFFC0C0, 0xFFE0C0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xFFC0FF},
    {0xE0E0E0, 0xFF8080, 0xFFC080, 0xFFFF80, 0x80FF80, 0x80FFFF, 0x8080FF, 0xFF80FF},
    {0xC0C0C0, 0xFF0000, 0xC04000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF},
    {0x808080, 0xC00000, 0x804000, 0xC0C000, 0x00C000, 0x00FFFF, 0x0000C0, 0xC000C0},
    {0x404040, 0x800000, 0x804000, 0x808000, 0x008000, 0x00C0C0, 0x000080, 0x800080},
    {0x000000, 0x400000, 0x804040, 0x404000, 0x004000, 0x004040, 0x000040, 0x400040},
};
} // namespace

ColorSwatch::ColorSwatch(const QColor& color, QWidget* parent) : QAbstractButton(parent), color_(color) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(color.name().toUpper());
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color_);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (underMouse()) {
        p.setPen(Qt::white);
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

QColor frmColorPicker::SwatchColor(int row, int column) {
    if (row < 0 || row >= 6 || column < 0 || column >= 8) return {};
    return QColor::fromRgb(kPalette[row][column]);
}

int32_t frmColorPicker::ToStored(const QColor& color) {
    return int32_t(color.red() + 256 * color.green() + 65536 * color.blue());
}

frmColorPicker::frmColorPicker(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmColorPicker"));
    setWindowTitle(QStringLiteral("Choose a Color"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(211, 157);
    setModal(true);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 8; ++c) {
            auto* swatch = new ColorSwatch(SwatchColor(r, c), this);
            swatch->setObjectName(QStringLiteral("swatch_%1_%2").arg(r).arg(c));
            swatch->setGeometry(7 + 25 * c, qRound(7 + 24.5 * r), 20, 20);
            connect(swatch, &QAbstractButton::clicked, this, [this, swatch] {
                Color = ToStored(swatch->color());
                Chosen = true;
                accept();
            });
        }
}
