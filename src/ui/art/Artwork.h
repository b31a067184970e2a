#pragma once
// Every picture of the table that is not a card: the felt, the status plate, the button panels in their
// normal and lit looks, the side-bet panels, the bet plate, the decoration, the chips, the arrow, the
// hand cursor and the menu icons. All are painted here at the screen's device pixel ratio and cached, so
// a paint only copies pixmaps.

#include <QColor>
#include <QCursor>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <functional>

class Artwork {
public:
    // Natural sizes of the pictures, in logical pixels.
    static constexpr QSize kFeltSize{560, 306};
    static constexpr QSize kStatusSize{161, 193};
    static constexpr QSize kPanelSize{218, 104};
    static constexpr QSize kSideBetSize{119, 106};
    static constexpr QSize kBetPlateSize{140, 103};
    static constexpr QSize kDecorationSize{222, 102};
    // A chip's place on the felt is that of a 13-pixel chip; it is drawn larger, centred on that place,
    // so a stack reads as chips and not as specks.
    static constexpr QSize kChipSize{13, 13};
    static constexpr QSize kChipDrawnSize{19, 19};
    static constexpr QSize kArrowSize{32, 32};

    // The printed rule under the arc changes with the house rule on soft 17.
    void setDealerHitsSoft17(bool hits);

    // Painting the table's pictures takes about a tenth of a second, so once painted they are kept in
    // this folder as plain pixels and read back on the next start; "" keeps them in memory only.
    void setDiskCache(const QString& folder) { diskCache_ = folder; }
    // The folder for this build of the program in the user's cache (a new build paints afresh; the
    // folders of other builds are removed). "" when there is no cache location.
    static QString DefaultDiskCache();
    // The folder DefaultDiskCache gives for the program file at `programPath`, found without touching
    // the disk's folders and without the application (any thread).
    static QString DiskCacheFolderOf(const QString& programPath);
    // Reads the pictures of a cache folder ahead, on the thread that calls it, for CachedOnDisk to take
    // instead of reading their files (waiting for the reading to end if it must): at the start they are
    // read while the main thread connects to the display. DropPrefetched lets go of those not taken.
    static void Prefetch(const QString& folder);
    static void DropPrefetched();
    // A picture from the cache folder under `key`, painted by `make` and kept there when it is not.
    static QPixmap CachedOnDisk(const QString& folder, const QString& key,
                                const std::function<QPixmap()>& make);

    QPixmap felt(qreal dpr);
    QPixmap statusPlate(qreal dpr);
    QPixmap actionPanel(qreal dpr, bool lit);
    QPixmap chipRack(qreal dpr, bool lit);
    QPixmap superSevens(qreal dpr);
    QPixmap overUnder(qreal dpr);
    QPixmap betPlate(qreal dpr);
    QPixmap decoration(qreal dpr);
    // Denominations 1, 5, 25, 100, 1000, 10000.
    QPixmap chip(int denomination, qreal dpr);
    QPixmap arrow(qreal dpr);
    QCursor handCursor();
    // Keys "Star", "Bank", "Delete", "Rules", "Folder", "Dice", "Colors", "Calc", "Strategy", "Cards",
    // "Note", "Book", "BJ"; an unknown key gives a null icon.
    QIcon icon(const QString& key);
    static QStringList IconKeys();

    // The picture painted for a frame around the felt: a padded rail inside the frame's edges.
    static void PaintRail(QPainter& painter, const QRect& frame);
    // Frames for panels of the given size, painted once and kept with the rest of the artwork (painting a
    // rounded frame smoothly costs the first paint more than copying one): the felt's rail, and the thin
    // gold line around the advice box. Both lie within kFrameBand of their edges, so only those bands are
    // kept: the clear middle would be read and blended for nothing.
    struct FrameBands {
        QPixmap top, bottom, left, right; // the sides run between the top and bottom bands
        int band = 0;                     // their width, in the frame's own pixels
    };
    FrameBands rail(QSize frame, qreal dpr);
    FrameBands adviceFrame(QSize frame, qreal dpr);
    static constexpr int kFrameBand = 16;

private:
    QPixmap cached(const QString& name, qreal dpr, const std::function<QPixmap(qreal)>& make);
    FrameBands frameBands(const QString& name, QSize frame, qreal dpr,
                          const std::function<void(QPainter&)>& paint);

    QHash<QString, QPixmap> cache_;
    QString diskCache_;
    QHash<QString, QIcon> icons_;
    bool hitsSoft17_ = false;
    QCursor hand_;
    bool handMade_ = false;
};

// Painting helpers shared by the artwork files.
namespace art {
// Colours of a chip: body, edge spots, inlay ring, text.
struct ChipColors {
    QColor body, spots, inlay, text;
};
ChipColors ColorsOf(int denomination);
// A chip seen from above, filling the circle; used on the chip rack and in the decoration.
void PaintChipFace(QPainter& p, const QPointF& centre, qreal radius, int denomination);
QString ChipLabel(int denomination);
} // namespace art
