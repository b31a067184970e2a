#pragma once
// A text shown twice: a dark copy one or two pixels right and down, and the coloured copy over it.
// Every update writes both, so the two never disagree.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QRect>

class ShadowLabel {
public:
    ShadowLabel() = default;
    // The front copy carries the control's name; the shadow is name + "Shadow".
    ShadowLabel(QWidget* parent, const QString& name, const QRect& rect, const QFont& font,
                Qt::Alignment align, const QString& text, const QColor& color,
                const QColor& shadowColor = QColor(0x40, 0x40, 0x40), QPoint shadowOffset = QPoint(1, 1));

    void setText(const QString& text);
    QString text() const { return front_ ? front_->text() : QString(); }
    void setColor(const QColor& color);
    QColor color() const { return color_; }
    void setFont(const QFont& font);
    void setVisible(bool visible);
    void setGeometry(const QRect& rect);
    void move(const QPoint& topLeft);
    void setToolTip(const QString& tip);
    void setCursor(const QCursor& cursor);
    void raise();
    // Repaint both copies now.
    void repaintNow();

    QLabel* front() const { return front_; }
    QLabel* shadow() const { return shadow_; }

private:
    QLabel* front_ = nullptr;
    QLabel* shadow_ = nullptr;
    QColor color_;
    QPoint offset_;
};
