#include "ui/ShadowLabel.h"

namespace {
void paintWith(QLabel* label, const QColor& color) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}
} // namespace

ShadowLabel::ShadowLabel(QWidget* parent, const QString& name, const QRect& rect, const QFont& font,
                         Qt::Alignment align, const QString& text, const QColor& color,
                         const QColor& shadowColor, QPoint shadowOffset)
    : shadow_(new QLabel(text, parent)), color_(color), offset_(shadowOffset) {
    front_ = new QLabel(text, parent);
    front_->setObjectName(name);
    shadow_->setObjectName(name + QStringLiteral("Shadow"));
    for (QLabel* label : {shadow_, front_}) {
        label->setFont(font);
        label->setAlignment(align);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setAutoFillBackground(false);
        label->setTextFormat(Qt::PlainText);
    }
    // The shadow never takes the mouse: clicks belong to the coloured copy or the panel.
    shadow_->setAttribute(Qt::WA_TransparentForMouseEvents);
    paintWith(shadow_, shadowColor);
    paintWith(front_, color);
    setGeometry(rect);
    front_->raise();
}

void ShadowLabel::setText(const QString& text) {
    if (!front_) return;
    shadow_->setText(text);
    front_->setText(text);
}

void ShadowLabel::setFont(const QFont& font) {
    if (!front_) return;
    shadow_->setFont(font);
    front_->setFont(font);
}

void ShadowLabel::setColor(const QColor& color) {
    color_ = color;
    if (front_) paintWith(front_, color);
}

void ShadowLabel::setVisible(bool visible) {
    if (!front_) return;
    shadow_->setVisible(visible);
    front_->setVisible(visible);
}

void ShadowLabel::setGeometry(const QRect& rect) {
    if (!front_) return;
    front_->setGeometry(rect);
    shadow_->setGeometry(rect.translated(offset_));
}

void ShadowLabel::move(const QPoint& topLeft) {
    setGeometry(QRect(topLeft, front_ ? front_->size() : QSize()));
}

void ShadowLabel::setToolTip(const QString& tip) {
    if (front_) front_->setToolTip(tip);
}

void ShadowLabel::setCursor(const QCursor& cursor) {
    if (front_) front_->setCursor(cursor);
}

void ShadowLabel::raise() {
    if (!front_) return;
    shadow_->raise();
    front_->raise();
}

void ShadowLabel::repaintNow() {
    if (!front_) return;
    shadow_->repaint();
    front_->repaint();
}
