// A panel keeps its background as one picture: whatever changes the background shows at the next paint.

#include "ui/PicturePanel.h"

#include <QPainter>
#include <QtTest>

namespace {

QColor At(PicturePanel& panel, int x, int y) {
    return panel.grab().toImage().pixelColor(x, y);
}

QPixmap Filled(QSize size, QColor color) {
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

class PicturePanelTest : public QObject {
    Q_OBJECT
private slots:
    void everyChangeOfTheBackgroundShows();
    void picturesLandOnWholePixels();
    void aRegionOfSeveralRectanglesPaintsAsAWholeRepaint_data();
    void aRegionOfSeveralRectanglesPaintsAsAWholeRepaint();
    void theFirstPaintLooksLikeTheLaterOnes();
};

void PicturePanelTest::everyChangeOfTheBackgroundShows() {
    PicturePanel panel(QStringLiteral("picTest"));
    panel.resize(40, 30);
    panel.setBackgroundColor(Qt::red);
    QCOMPARE(At(panel, 5, 5), QColor(Qt::red));
    panel.setBackgroundColor(Qt::blue);
    QCOMPARE(At(panel, 5, 5), QColor(Qt::blue));

    panel.setTile(Filled(QSize(10, 10), Qt::green));
    QCOMPARE(At(panel, 35, 25), QColor(Qt::green));
    // A larger panel is tiled to its new edges.
    panel.resize(60, 30);
    QCOMPARE(At(panel, 55, 25), QColor(Qt::green));

    panel.setUnderlay([](QPainter& p, const QRect&) { p.fillRect(QRect(0, 0, 10, 10), Qt::yellow); });
    QCOMPARE(At(panel, 5, 5), QColor(Qt::yellow));
    QCOMPARE(At(panel, 15, 5), QColor(Qt::green));

    panel.setPicture(Filled(QSize(20, 20), Qt::white), false);
    QCOMPARE(At(panel, 15, 5), QColor(Qt::white));
    QCOMPARE(At(panel, 25, 25), QColor(Qt::green));

    // The drawing lies over the background and goes with a wipe.
    panel.fillRect(QRectF(40, 0, 10, 10), Qt::black);
    QCOMPARE(At(panel, 45, 5), QColor(Qt::black));
    panel.clearDrawing();
    QCOMPARE(At(panel, 45, 5), QColor(Qt::green));
}

void PicturePanelTest::picturesLandOnWholePixels() {
    PicturePanel panel(QStringLiteral("picTest"));
    panel.resize(40, 30);
    panel.setBackgroundColor(Qt::black);
    // Half way through a glide a card stands between pixels; it is drawn sharp on the nearer ones.
    const int index = panel.drawPixmap(QPointF(0, 0), Filled(QSize(10, 10), Qt::white));
    panel.moveItem(index, QPointF(10.4, 5.6));
    const QImage image = panel.grab().toImage();
    QCOMPARE(image.pixelColor(10, 6), QColor(Qt::white));
    QCOMPARE(image.pixelColor(19, 15), QColor(Qt::white));
    QCOMPARE(image.pixelColor(9, 6), QColor(Qt::black));
    QCOMPARE(image.pixelColor(20, 15), QColor(Qt::black));
    QCOMPARE(image.pixelColor(10, 5), QColor(Qt::black));
}

void PicturePanelTest::aRegionOfSeveralRectanglesPaintsAsAWholeRepaint_data() {
    QTest::addColumn<bool>("tiled");
    QTest::newRow("one colour") << false;
    QTest::newRow("tile, picture and drawing") << true;
}

// Such a region is painted a rectangle at a time (see paintEvent): each must come out as it does in a
// repaint of the whole panel, drawing and all, and nothing may be painted outside the region.
void PicturePanelTest::aRegionOfSeveralRectanglesPaintsAsAWholeRepaint() {
    QFETCH(bool, tiled);
    PicturePanel panel(QStringLiteral("picTest"));
    panel.resize(60, 40);
    panel.setBackgroundColor(QColor(0, 0x80, 0));
    if (tiled) {
        QImage tile(7, 5, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x)
                tile.setPixelColor(x, y, QColor(x * 30, y * 40, 90, 200));
        panel.setTile(QPixmap::fromImage(tile));
        panel.setPicture(Filled(QSize(12, 12), Qt::white), false);
    }
    // A card lying across both rectangles of the region.
    panel.drawPixmap(QPointF(15, 10), Filled(QSize(30, 20), QColor(200, 30, 30)), true);

    const auto paint = [&panel](const QRegion& region) {
        QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        panel.render(&image, QPoint(), region);
        return image;
    };
    const QImage whole = paint(QRegion(panel.rect()));
    const QRegion region = QRegion(0, 0, 30, 25) + QRegion(25, 20, 35, 20);
    QVERIFY(region.rectCount() > 1);
    const QImage parts = paint(region);
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x)
            QCOMPARE(parts.pixelColor(x, y),
                     region.contains(QPoint(x, y)) ? whole.pixelColor(x, y) : QColor(Qt::magenta));
}

// The first paint draws the background's layers straight onto the window and the later ones copy them
// composed into one picture: the player must not see the table change between the two.
void PicturePanelTest::theFirstPaintLooksLikeTheLaterOnes() {
    PicturePanel panel(QStringLiteral("picTest"));
    panel.resize(60, 40);
    panel.setBackgroundColor(QColor(0x0e, 0x6a, 0x34));
    QImage tile(7, 5, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixelColor(x, y, QColor(x * 30, y * 40, 90, 120 + x * 10));
    panel.setTile(QPixmap::fromImage(tile));
    panel.setUnderlay([](QPainter& p, const QRect& r) {
        p.setPen(QPen(QColor(0xd8, 0xb2, 0x5e, 140), 2.5));
        p.drawRoundedRect(QRectF(r).adjusted(2.5, 2.5, -2.5, -2.5), 6, 6);
    });
    QImage film(30, 20, QImage::Format_ARGB32_Premultiplied);
    film.fill(QColor(255, 255, 255, 90));
    panel.setPicture(QPixmap::fromImage(film), false);
    panel.drawPixmap(QPointF(15, 10), Filled(QSize(30, 20), QColor(200, 30, 30)), true);

    const auto paint = [&panel] {
        QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        panel.render(&image);
        return image;
    };
    const QImage first = paint();
    QCoreApplication::processEvents(); // the background is composed once the first paint is done
    const QImage later = paint();
    QCOMPARE(later, first);
}

QTEST_MAIN(PicturePanelTest)
#include "PicturePanelTest.moc"
