// The style's icons that the program shows (message box signs, menu bar arrows) are painted, never read
// from image files: reading one makes Qt load every image-format plugin there is.

#include "app/PaintedIconStyle.h"
#include "ui/art/Artwork.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QtTest>

namespace {

// The image-format plugins this process has loaded.
QStringList LoadedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/")) {
            const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            if (!found.contains(path)) found << path;
        }
    return found;
}

} // namespace

class PaintedIconStyleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void messageBoxesLoadNoImagePlugin();
    void signsAndMenuIconsArePaintedAtTheSizeAsked_data();
    void signsAndMenuIconsArePaintedAtTheSizeAsked();
};

void PaintedIconStyleTest::initTestCase() {
    QApplication::setStyle(new PaintedIconStyle);
    if (!QFile::exists(QStringLiteral("/proc/self/maps"))) QSKIP("no /proc");
}

void PaintedIconStyleTest::messageBoxesLoadNoImagePlugin() {
    QVERIFY(LoadedImagePlugins().isEmpty());
    // A desktop's platform theme gives dialog buttons icons from its icon theme (files again): the
    // buttons carry their words only.
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons), 0);
    for (QMessageBox::Icon sign :
         {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical, QMessageBox::Question}) {
        QMessageBox box(sign, QStringLiteral("Attention"), QStringLiteral("A message."),
                        QMessageBox::Yes | QMessageBox::No);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(!box.iconPixmap().isNull());
        box.close();
    }
    QCOMPARE(LoadedImagePlugins(), QStringList());
}

void PaintedIconStyleTest::signsAndMenuIconsArePaintedAtTheSizeAsked_data() {
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("menuIcon");
    QTest::newRow("information") << int(QStyle::SP_MessageBoxInformation) << QString();
    QTest::newRow("warning") << int(QStyle::SP_MessageBoxWarning) << QString();
    QTest::newRow("critical") << int(QStyle::SP_MessageBoxCritical) << QString();
    QTest::newRow("question") << int(QStyle::SP_MessageBoxQuestion) << QString();
    QTest::newRow("menu bar arrows") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << QString();
    QTest::newRow("menu icon Star") << -1 << QStringLiteral("Star");
    QTest::newRow("menu icon Bank") << -1 << QStringLiteral("Bank");
}

void PaintedIconStyleTest::signsAndMenuIconsArePaintedAtTheSizeAsked() {
    QFETCH(int, sign);
    QFETCH(QString, menuIcon);
    Artwork art;
    const QIcon icon =
        sign >= 0 ? QApplication::style()->standardIcon(QStyle::StandardPixmap(sign)) : art.icon(menuIcon);
    QVERIFY(!icon.isNull());
    for (qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = icon.pixmap(QSize(32, 32), ratio);
        QCOMPARE(pixmap.size(), QSize(32, 32) * ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        // Something is painted, and not everywhere: a sign on a clear ground.
        const QImage image = pixmap.toImage();
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128;
        QVERIFY2(opaque > image.width() * image.height() / 20, qPrintable(QString::number(opaque)));
        QVERIFY(opaque < image.width() * image.height());
    }
    // Greyed for a disabled command, by the style like any icon.
    QVERIFY(icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage() !=
            icon.pixmap(QSize(16, 16), QIcon::Normal).toImage());
    QCOMPARE(LoadedImagePlugins(), QStringList());
}

QTEST_MAIN(PaintedIconStyleTest)
#include "PaintedIconStyleTest.moc"
