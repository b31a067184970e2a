// The artwork cache, the arrow, the hand cursor and the menu icons.

#include "ui/art/Artwork.h"

#include "files/SafeWrite.h"
#include "ui/art/ArtCommon.h"
#include "ui/art/PaintedIcon.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include <QtMath>

// Only stores the flag. felt() reads it to choose its cache key, so the next felt() call returns
// the other variant, while pixmaps already handed out stay as they were.
void Artwork::setDealerHitsSoft17(bool hits) {
    hitsSoft17_ = hits;
}

QPixmap Artwork::cached(const QString& name, qreal dpr, const std::function<QPixmap(qreal)>& make) {
    const QString key = name + QLatin1Char('@') + QString::number(dpr);
    auto it = cache_.constFind(key);
    if (it != cache_.constEnd()) return *it;
    QPixmap pixmap =
        diskCache_.isEmpty() ? make(dpr) : CachedOnDisk(diskCache_, key, [&] { return make(dpr); });
    cache_.insert(key, pixmap);
    return pixmap;
}

// ------------------------------------------------------------------------------------------ disk cache

namespace {

// A cached picture: this tag, width, height and pixel ratio, then the premultiplied ARGB pixels row by
// row. Plain pixels read back faster than any image format decodes.
constexpr char kTag[8] = {'F', 'E', 'L', 'T', 'A', 'R', 'T', '1'};

// The file header is this struct's raw memory. ReadImage and ToDisk both move exactly
// sizeof(Header) bytes, so any change to these fields changes the file format.
struct Header {
    char tag[8];
    qint32 width;
    qint32 height;
    double dpr;
};

} // namespace

// Returns an empty string when the system has no cache location. The last two fields are in hex,
// so a program of 1,048,576 bytes contributes "100000". A rebuilt program gets a new folder name,
// and pictures cached by another build are never read.
QString Artwork::DiskCacheFolderOf(const QString& programPath) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty()) return QString();
    // A build is known by the program file's size and time: pictures painted by another build may differ.
    const QFileInfo program(programPath);
    const QString build = QStringLiteral("%1.%2.%3-%4-%5")
                              .arg(FELTMORE_VERSION_MAJOR)
                              .arg(FELTMORE_VERSION_MINOR)
                              .arg(FELTMORE_VERSION_REVISION)
                              .arg(program.size(), 0, 16)
                              .arg(program.lastModified().toMSecsSinceEpoch(), 0, 16);
    return base + QStringLiteral("/feltmore/artwork/") + build;
}

// Makes sure the parent folder exists, then deletes every other folder under it, which removes the
// caches of other builds. It then creates this build's folder. If that creation fails it returns
// an empty string, which makes cached() paint without a disk cache.
QString Artwork::DefaultDiskCache() {
    const QString folder = DiskCacheFolderOf(QCoreApplication::applicationFilePath());
    if (folder.isEmpty()) return QString();
    const QFileInfo build(folder);
    QDir root(build.path());
    if (!root.exists()) root.mkpath(QStringLiteral("."));
    for (const QString& other : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (other != build.fileName()) QDir(root.filePath(other)).removeRecursively();
    return root.mkpath(build.fileName()) ? folder : QString();
}

namespace {

// A picture of the cache folder as it was written; null when the file is missing or not such a picture.
// Any thread.
QImage ReadImage(const QString& path) {
    // Any failure returns a null image. CachedOnDisk treats that as a miss and paints the picture
    // again.
    QFile file(path);
    // Unbuffered: the pixels go from the file straight into the picture, in one read.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return QImage();
    Header header{};
    // A short read, a wrong tag, sizes outside 1..16384, or a ratio outside (0,16] are all
    // rejected. A NaN ratio also fails, because both comparisons are false for it.
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header) ||
        std::memcmp(header.tag, kTag, sizeof kTag) != 0 || header.width <= 0 || header.height <= 0 ||
        header.width > 16384 || header.height > 16384 || !(header.dpr > 0 && header.dpr <= 16))
        return QImage();
    // A failed allocation gives a null image, which is turned into a miss.
    QImage image(header.width, header.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return QImage();
    // Rows of 32-bit pixels need no padding, so the file's rows are the picture's memory as it is.
    const qint64 bytes = qint64(header.width) * 4 * header.height;
    if (image.sizeInBytes() != bytes || file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes)
        return QImage();
    // Restoring the ratio makes the picture draw at its logical size.
    image.setDevicePixelRatio(header.dpr);
    return image;
}

// A null image stays null, so CachedOnDisk can tell a miss. The ratio is read before the image is
// moved and set again on the pixmap.
QPixmap ToPixmap(QImage image) {
    if (image.isNull()) return QPixmap();
    const qreal dpr = image.devicePixelRatio();
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

// Pictures read ahead by Artwork::Prefetch, waiting for CachedOnDisk to take them.
struct PrefetchStore {
    // Guards every other field. Prefetch and the readers may run on different threads.
    std::mutex mutex;
    // Signalled when reading goes back to false, to wake TakePrefetched and DropPrefetched.
    std::condition_variable done;
    // The folder being or last prefetched. Requests for any other folder are not served from here.
    QString folder;
    bool reading = false;
    QHash<QString, QImage> images; // by file name
};

// A function‑local static, built on first use. C++ makes that initialisation safe across threads.
PrefetchStore& Prefetched() {
    static PrefetchStore store;
    return store;
}

// The picture read ahead for this file, if there is one (waiting for the reading to end).
QImage TakePrefetched(const QString& folder, const QString& fileName) {
    PrefetchStore& store = Prefetched();
    std::unique_lock lock(store.mutex);
    // The folder check comes before the wait. When no prefetch was started, or it was for another
    // folder, the caller goes straight to reading the file itself.
    if (store.folder.isEmpty() || store.folder != folder) return QImage();
    store.done.wait(lock, [&store] { return !store.reading; });
    // take() removes the image, so each prefetched picture is handed out once. A later request for
    // the same file reads it from disk.
    return store.images.take(fileName);
}

// A null pixmap, meaning painting produced nothing, is not written. The conversion matches the
// format ReadImage creates.
void ToDisk(const QString& path, const QPixmap& pixmap) {
    if (pixmap.isNull()) return;
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Header header{};
    std::memcpy(header.tag, kTag, sizeof kTag);
    header.width = image.width();
    header.height = image.height();
    header.dpr = pixmap.devicePixelRatio();
    // Written whole or not at all: a half-written picture would be read as a wrong one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    // Each row is written with exactly width × 4 bytes from its scan line, so the file holds no
    // row padding, which is what ReadImage's single read expects.
    for (int y = 0; y < image.height(); ++y)
        file.write(reinterpret_cast<const char*>(image.constScanLine(y)), qint64(image.width()) * 4);
    // A cache file: a failure only means the picture is painted again next time.
    files::CommitChecked(file);
}

} // namespace

// The shadow is the arrow moved by (1.2,1.5) and drawn first. The gradient's rectangle matches the
// path's bounds, x 4..28 and y 2..29.
QPixmap Artwork::arrow(qreal dpr) {
    return cached(QStringLiteral("arrow"), dpr, [](qreal r) {
        return art::Paint(kArrowSize, r, [](QPainter& p) {
            QPainterPath a;
            a.moveTo(11, 2);
            a.lineTo(21, 2);
            a.lineTo(21, 15);
            a.lineTo(28, 15);
            a.lineTo(16, 29);
            a.lineTo(4, 15);
            a.lineTo(11, 15);
            a.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 110));
            p.drawPath(a.translated(1.2, 1.5));
            p.setPen(QPen(QColor(0x4a, 0x30, 0x06), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(art::GoldGradient(QRectF(4, 2, 24, 27)));
            p.drawPath(a);
        });
    });
}

// The cursor is built once and reused for later calls. Its ratio is the application's at that
// time, or 1 when there is no application object.
QCursor Artwork::handCursor() {
    if (handMade_) return hand_;
    // A pointing hand, finger tip at the hot spot, painted at the screen's pixel ratio.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // Kept with the rest of the artwork: painting it cost every start a part of a millisecond.
    const QPixmap pm = cached(QStringLiteral("handcursor"), dpr, [](qreal r) {
        return art::Paint(QSize(32, 32), r, [](QPainter& p) {
            QPainterPath h;
            h.moveTo(10, 15);
            h.lineTo(10, 3.5);
            h.cubicTo(10, 1, 14, 1, 14, 3.5);
            h.lineTo(14, 12);
            h.cubicTo(14, 10, 18, 10, 18, 12.5);
            h.cubicTo(18, 10.5, 22, 10.5, 22, 13);
            h.cubicTo(22, 11, 26, 11, 26, 14);
            h.lineTo(26, 21);
            h.cubicTo(26, 26, 23, 29, 19, 29);
            h.lineTo(14, 29);
            h.cubicTo(11, 29, 9, 27, 7, 24);
            h.lineTo(3.5, 18.5);
            h.cubicTo(2, 16, 5, 14, 7, 16);
            h.closeSubpath();
            p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(0xff, 0xfd, 0xf6));
            p.drawPath(h);
            p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.9));
            p.drawLine(QPointF(14, 12), QPointF(14, 17));
            p.drawLine(QPointF(18, 12.5), QPointF(18, 17.5));
            p.drawLine(QPointF(22, 13), QPointF(22, 18));
        });
    });
    // The hot spot (12,1) is the middle of the raised finger, which spans x 10..14 with its tip
    // near y 1.
    hand_ = QCursor(pm, 12, 1);
    handMade_ = true;
    return hand_;
}

// The keys icon() accepts. Each one has a branch in paintIcon, and any other key gives a null
// icon.
QStringList Artwork::IconKeys() {
    return {QStringLiteral("Star"),   QStringLiteral("Bank"),   QStringLiteral("Delete"),
            QStringLiteral("Rules"),  QStringLiteral("Folder"), QStringLiteral("Dice"),
            QStringLiteral("Colors"), QStringLiteral("Calc"),   QStringLiteral("Strategy"),
            QStringLiteral("Cards"),  QStringLiteral("Note"),   QStringLiteral("Book"),
            QStringLiteral("BJ")};
}

namespace {

// Draws on a 16×16 grid. A key with no branch leaves the painter untouched.
void paintIcon(QPainter& p, const QString& key) {
    const QPen outline(QColor(0x30, 0x30, 0x30), 0.8);
    if (key == QLatin1String("Star")) {
        QPainterPath s;
        // Ten points alternate between radius 7.4 (even i) and 3.1 (odd i), 36° apart, starting
        // straight up. i = 0 lands at (8,1.2), and the lowest outer points reach y ≈ 14.6, so the
        // star fits the grid.
        for (int i = 0; i < 10; ++i) {
            const qreal rr = (i % 2) ? 3.1 : 7.4;
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(8 + rr * qCos(a), 8.6 + rr * qSin(a));
            i ? s.lineTo(pt) : s.moveTo(pt);
        }
        s.closeSubpath();
        p.setPen(QPen(QColor(0x8a, 0x5a, 0x00), 0.8));
        p.setBrush(art::GoldGradient(QRectF(0, 1, 16, 15)));
        p.drawPath(s);
    } else if (key == QLatin1String("Bank")) {
        p.setPen(outline);
        p.setBrush(QColor(0xee, 0xe4, 0xc8));
        QPainterPath roof;
        roof.moveTo(1, 6);
        roof.lineTo(8, 1.5);
        roof.lineTo(15, 6);
        roof.closeSubpath();
        p.drawPath(roof);
        for (qreal x : {2.5, 6.5, 10.5})
            p.drawRect(QRectF(x, 6.5, 2.5, 6.5));
        p.drawRect(QRectF(1, 13, 14, 2));
        p.setPen(QPen(QColor(0x1a, 0x7a, 0x2a), 1.2));
        p.drawText(QRectF(5, 1, 6, 6), Qt::AlignCenter, QStringLiteral("$"));
    } else if (key == QLatin1String("Delete")) {
        p.setPen(QPen(QColor(0x7a, 0x08, 0x08), 0.8));
        p.setBrush(QColor(0xd8, 0x22, 0x22));
        p.drawEllipse(QPointF(8, 8), 7, 7);
        p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
    } else if (key == QLatin1String("Rules")) {
        p.setPen(outline);
        p.setBrush(QColor(0xb0, 0x7a, 0x3a));
        p.drawRoundedRect(QRectF(2.5, 1.5, 11, 14), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 3.5, 8, 11));
        p.setPen(QPen(QColor(0x1a, 0x7a, 0x2a), 1.1));
        for (qreal y : {6.0, 9.0, 12.0}) {
            p.drawLine(QPointF(5, y), QPointF(6, y + 1));
            p.drawLine(QPointF(6, y + 1), QPointF(7.5, y - 1));
        }
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 0.7));
        for (qreal y : {6.0, 9.0, 12.0})
            p.drawLine(QPointF(8.5, y), QPointF(11, y));
    } else if (key == QLatin1String("Folder")) {
        p.setPen(QPen(QColor(0x8a, 0x62, 0x00), 0.8));
        p.setBrush(QColor(0xf0, 0xc2, 0x3a));
        QPainterPath f;
        f.moveTo(1, 4);
        f.lineTo(6, 4);
        f.lineTo(7.5, 5.5);
        f.lineTo(15, 5.5);
        f.lineTo(15, 14);
        f.lineTo(1, 14);
        f.closeSubpath();
        p.drawPath(f);
        p.setBrush(QColor(0xfa, 0xd8, 0x6a));
        p.drawRect(QRectF(1, 7.5, 14, 6.5));
    } else if (key == QLatin1String("Dice")) {
        // Pip offsets are measured from the die's top‑left corner, so the same pattern works at
        // any position.
        auto die = [&](QRectF r, const QList<QPointF>& pips) {
            p.setPen(outline);
            p.setBrush(Qt::white);
            p.drawRoundedRect(r, 1.8, 1.8);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xb0, 0x10, 0x10));
            for (QPointF d : pips)
                p.drawEllipse(r.topLeft() + d, 0.9, 0.9);
        };
        die(QRectF(0.5, 0.5, 8.5, 8.5), {QPointF(2.2, 2.2), QPointF(4.25, 4.25), QPointF(6.3, 6.3)});
        die(QRectF(6.5, 6.5, 9, 9),
            {QPointF(2.4, 2.4), QPointF(6.6, 2.4), QPointF(2.4, 6.6), QPointF(6.6, 6.6)});
    } else if (key == QLatin1String("Colors")) {
        QPainterPath pal;
        pal.addEllipse(QRectF(1, 2, 14, 12));
        QPainterPath thumb;
        thumb.addEllipse(QRectF(8.5, 9, 3.5, 3));
        p.setPen(QPen(QColor(0x6a, 0x48, 0x20), 0.8));
        p.setBrush(QColor(0xe8, 0xc8, 0x90));
        // Subtracting the thumb ellipse leaves a real hole in the palette, through which the
        // background shows.
        p.drawPath(pal.subtracted(thumb));
        p.setPen(Qt::NoPen);
        const QColor dots[] = {QColor(0xe0, 0x20, 0x20), QColor(0xf0, 0xd0, 0x20), QColor(0x20, 0xa0, 0x30),
                               QColor(0x20, 0x50, 0xe0)};
        const QPointF at[] = {QPointF(4.5, 6), QPointF(8, 4.5), QPointF(11.5, 6), QPointF(4.5, 10)};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(dots[i]);
            p.drawEllipse(at[i], 1.6, 1.6);
        }
    } else if (key == QLatin1String("Calc")) {
        p.setPen(outline);
        p.setBrush(QColor(0x50, 0x58, 0x68));
        p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
        p.setBrush(QColor(0xc8, 0xe8, 0xc0));
        p.drawRect(QRectF(4, 2, 8, 3.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0xf0, 0xf0));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(4 + c * 2.9, 7 + r * 2.8, 2, 1.9));
    } else if (key == QLatin1String("Strategy")) {
        const QColor cells[] = {QColor(0xe0, 0x30, 0x30), QColor(0x30, 0xa0, 0x40), QColor(0xf0, 0xc0, 0x20),
                                QColor(0x30, 0x60, 0xd0)};
        p.setPen(QPen(Qt::white, 0.5));
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                // The index mixes the row and column into a fixed irregular pattern. For r = 1, c
                // = 1 it is (3+2+1) % 4 = 2, the third colour.
                p.setBrush(cells[(r * 3 + c * 2 + r * c) % 4]);
                p.drawRect(QRectF(0.5 + c * 3.75, 0.5 + r * 3.75, 3.75, 3.75));
            }
    } else if (key == QLatin1String("Cards")) {
        // Both cards turn about (8,9). The second is drawn over the first.
        auto card = [&](qreal angle, const QColor& ink, const QString& suit) {
            p.save();
            p.translate(8, 9);
            p.rotate(angle);
            p.setPen(outline);
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(-4.5, -6.5, 9, 13), 1.3, 1.3);
            p.setPen(ink);
            p.setFont(art::SerifFont(8, true));
            p.drawText(QRectF(-4.5, -6.5, 9, 13), Qt::AlignCenter, suit);
            p.restore();
        };
        card(-16, QColor(0x10, 0x10, 0x10), QString(QChar(0x2663)));
        card(14, QColor(0xc0, 0x10, 0x10), QString(QChar(0x2666)));
    } else if (key == QLatin1String("Note")) {
        p.setPen(outline);
        p.setBrush(QColor(0xff, 0xf6, 0xa8));
        p.drawRect(QRectF(2, 1.5, 10.5, 13.5));
        p.setPen(QPen(QColor(0x70, 0x90, 0xd0), 0.6));
        for (qreal y : {5.0, 7.5, 10.0, 12.5})
            p.drawLine(QPointF(3.5, y), QPointF(11, y));
        p.setPen(QPen(QColor(0xd0, 0x80, 0x20), 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(15, 2), QPointF(8.5, 11.5));
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
        p.drawLine(QPointF(9, 10.8), QPointF(8, 12.3));
    } else if (key == QLatin1String("Book")) {
        p.setPen(outline);
        p.setBrush(QColor(0x1c, 0x6a, 0x36));
        p.drawRoundedRect(QRectF(2.5, 1, 11, 14), 1, 1);
        p.setBrush(QColor(0xf4, 0xf0, 0xe0));
        p.drawRect(QRectF(4, 12.5, 9.5, 2));
        p.setPen(QPen(QColor(0xe0, 0xc0, 0x60), 0.9));
        p.drawLine(QPointF(5.5, 4.5), QPointF(11, 4.5));
        p.drawLine(QPointF(5.5, 6.5), QPointF(11, 6.5));
    } else if (key == QLatin1String("BJ")) {
        p.setPen(outline);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(1.5, 0.5, 10, 14), 1.5, 1.5);
        p.setPen(QColor(0x10, 0x10, 0x10));
        p.setFont(art::SerifFont(10, true));
        p.drawText(QRectF(1.5, 0.5, 10, 14), Qt::AlignCenter, QString(QChar(0x2660)));
        p.setPen(Qt::NoPen);
        // The chip sits over the card's lower‑right corner.
        art::PaintChipFace(p, QPointF(11.5, 11.5), 4.3, 5);
    }
}

} // namespace

// Unknown keys are rejected before any painting or caching. Known keys are painted once, and every
// later call returns the stored icon.
QIcon Artwork::icon(const QString& key) {
    if (!IconKeys().contains(key)) return {};
    auto it = icons_.constFind(key);
    if (it != icons_.constEnd()) return *it;
    // Painted when a menu first shows it, at that screen's pixel ratio only.
    const QIcon icon = PaintedIcon([key](QPainter& p) { paintIcon(p, key); });
    icons_.insert(key, icon);
    return icon;
}

// Only one read runs at a time. A call made while one is running, or with an empty folder, returns
// at once. The folder is marked and reading is set under the lock, the files are read without it,
// and the results are installed under it again. notify_all then wakes every waiting TakePrefetched
// or DropPrefetched.
void Artwork::Prefetch(const QString& folder) {
    PrefetchStore& store = Prefetched();
    {
        std::lock_guard lock(store.mutex);
        if (folder.isEmpty() || store.reading) return;
        store.folder = folder;
        store.reading = true;
        store.images.clear();
    }
    QHash<QString, QImage> images;
    const QDir dir(folder);
    // The splash is painted only when the folder is empty, so it is never wanted from here.
    for (const QString& name : dir.entryList(QDir::Files)) {
        // Only ".argb" files are read, and "splash@" ones are skipped. Files that fail to read are
        // left out, and CachedOnDisk reads or paints those itself.
        if (!name.endsWith(QLatin1String(".argb")) || name.startsWith(QLatin1String("splash@"))) continue;
        QImage image = ReadImage(dir.filePath(name));
        if (!image.isNull()) images.insert(name, std::move(image));
    }
    {
        std::lock_guard lock(store.mutex);
        store.images = std::move(images);
        store.reading = false;
    }
    store.done.notify_all();
}

// Waits for any running read, then discards every unclaimed picture. Clearing the folder makes
// later TakePrefetched calls return empty without waiting.
void Artwork::DropPrefetched() {
    PrefetchStore& store = Prefetched();
    std::unique_lock lock(store.mutex);
    store.done.wait(lock, [&store] { return !store.reading; });
    store.images.clear();
    store.folder.clear();
}

QPixmap Artwork::CachedOnDisk(const QString& folder, const QString& key,
                              const std::function<QPixmap()>& make) {
    if (folder.isEmpty()) return make();
    const QString fileName = key + QStringLiteral(".argb");
    const QString path = folder + QLatin1Char('/') + fileName;
    QImage ahead = TakePrefetched(folder, fileName);
    QPixmap pixmap = ToPixmap(ahead.isNull() ? ReadImage(path) : std::move(ahead));
    if (pixmap.isNull()) {
        pixmap = make();
        ToDisk(path, pixmap);
    }
    return pixmap;
}
