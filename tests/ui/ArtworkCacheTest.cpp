#include "ui/art/Artwork.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// Painted artwork kept on disk between starts reads back exactly as it was painted; a damaged file is
// painted again and replaced.
class ArtworkCacheTest : public QObject {
    Q_OBJECT
private slots:
    void readsBackWhatWasPainted() {
        QTemporaryDir dir;
        Artwork first;
        first.setDiskCache(dir.path());
        const QImage painted = first.felt(2.0).toImage();
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("felt-s17@2.argb"))));

        Artwork second;
        second.setDiskCache(dir.path());
        const QPixmap read = second.felt(2.0);
        QCOMPARE(read.devicePixelRatio(), 2.0);
        QCOMPARE(read.toImage().convertToFormat(painted.format()), painted);
        // The soft-17 wording is another picture.
        second.setDealerHitsSoft17(true);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("felt-h17@2.argb"))));
        QVERIFY(second.felt(2.0).toImage() != painted);
    }

    void aDamagedFileIsPaintedAgain() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("betplate@1.argb"));
        for (const QByteArray& damage : {QByteArray("FELTART1"), QByteArray(64, 'x')}) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(damage);
            out.close();
            Artwork art;
            art.setDiskCache(dir.path());
            const QImage painted = art.betPlate(1.0).toImage();
            QCOMPARE(painted.size(), Artwork::kBetPlateSize);
            QVERIFY(QFileInfo(file).size() > painted.width() * painted.height() * 4);
            Artwork next;
            next.setDiskCache(dir.path());
            QCOMPARE(next.betPlate(1.0).toImage().convertToFormat(painted.format()), painted);
        }
    }
};

QTEST_MAIN(ArtworkCacheTest)
#include "ArtworkCacheTest.moc"
