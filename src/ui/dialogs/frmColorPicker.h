#pragma once
// "Choose a Color": 48 swatches; a click on one chooses it and closes the dialog at once.

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <cstdint>

class ColorSwatch : public QAbstractButton {
public:
    ColorSwatch(const QColor& color, QWidget* parent);
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

class frmColorPicker : public QDialog {
public:
    explicit frmColorPicker(QWidget* owner = nullptr);

    // The palette, row by row (6 rows of 8), as RGB.
    static QColor SwatchColor(int row, int column);
    // A colour as stored: red + 256 * green + 65536 * blue.
    static int32_t ToStored(const QColor& color);

    // The chosen colour as stored; 0 until a swatch is clicked.
    int32_t Color = 0;
    // Whether a swatch was clicked: black is a real choice, a closed dialog is not.
    bool Chosen = false;
};
