#pragma once
// A panel of the table window: a fixed picture (or a tiled background), plus a retained drawing that
// the table puts on it — cards, the arrow, copies of lit buttons. The drawing is a list, not pixels, so a
// repaint of the window never loses it; "wiping" the panel empties the list. Sprite layers (the chip
// stacks) survive a wipe and are replaced whole. Mouse and key input are passed on as signals.
//
// A frame of a card's glide repaints a few panels under it, many times a second: the panel keeps its
// background (colour, tiles, frame, picture) as one picture at its pixel ratio and draws pictures at
// whole device pixels, so a repaint is a few plain copies on the window thread.

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <functional>

class PicturePanel : public QWidget {
    Q_OBJECT
public:
    struct Item {
        enum Kind { Pixmap, FillRect, RoundRect, Text } kind = Pixmap;
        QPointF pos;    // top-left for pixmaps
        QPixmap pixmap; // device pixel ratio set; drawn at its logical size
        QRectF source;  // part of the pixmap in logical pixels; empty = whole
        QRectF rect;    // rectangles and text
        QColor color;
        QString text;
        QFont font;
        bool shadow = false; // a soft drop shadow under a card
    };

    explicit PicturePanel(const QString& name, QWidget* parent = nullptr);

    // The picture the panel shows under its drawing; the panel takes the picture's logical size.
    void setPicture(const QPixmap& picture, bool resizeToPicture = true);
    const QPixmap& picture() const { return picture_; }
    // A tile repeated over the panel from its top-left corner, over the background colour.
    void setTile(const QPixmap& tile);
    const QPixmap& tile() const { return tile_; }
    void setBackgroundColor(const QColor& color);
    // Drawn over the tile and under the picture; for frames that decorate the space they get.
    void setUnderlay(std::function<void(QPainter&, const QRect&)> painter);

    // The table may be drawn larger than its laid-out size; pictures for the panel are then painted with
    // that many more pixels, so they stay sharp. renderRatio() is the pixel ratio to paint pictures at.
    void setRenderScale(qreal scale) {
        renderScale_ = scale;
        base_ = QPixmap();
    }
    qreal renderRatio() const { return devicePixelRatioF() * renderScale_; }

    // The retained drawing.
    int drawPixmap(const QPointF& pos, const QPixmap& pixmap, bool shadow = false);
    int drawPixmapPart(const QPointF& pos, const QPixmap& pixmap, const QRectF& source);
    void fillRect(const QRectF& rect, const QColor& color);
    void drawText(const QRectF& rect, const QString& text, const QFont& font, const QColor& color);
    void moveItem(int index, const QPointF& pos);
    void clearDrawing();
    const QList<Item>& drawing() const { return drawing_; }

    // Named layers above the drawing, each replaced whole.
    void setLayer(const QString& name, const QList<Item>& items);
    QList<Item> layer(const QString& name) const { return layers_.value(name); }

signals:
    void mousePressed(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseDoubleClicked(QMouseEvent* event);
    void keyPressed(QKeyEvent* event);
    void keyReleased(QKeyEvent* event);
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static void paintItem(QPainter& painter, const Item& item, qreal ratio);
    // The background as one picture at the given pixel ratio (null when the panel has none).
    const QPixmap& base(qreal ratio);
    // Colour, tiles, frame and picture, in that order; `filled` when the colour is already there.
    void paintLayers(QPainter& painter, qreal ratio, bool filled);
    bool hasBackground() const;

    QPixmap picture_;
    QPixmap tile_;
    QColor background_;
    std::function<void(QPainter&, const QRect&)> underlay_;
    QList<Item> drawing_;
    QMap<QString, QList<Item>> layers_;
    qreal renderScale_ = 1.0;
    QPixmap base_;
    bool painted_ = false;
};
