#include "ui/dialogs/frmColorPicker.h"

#include <QAbstractButton>
#include <QTimer>
#include <QtTest>

class frmColorsTest : public QObject {
    Q_OBJECT
private slots:
    void looksAsDesigned();
    void swatches_data();
    void swatches();
    void closedWithoutChoosing();
};

void frmColorsTest::looksAsDesigned() {
    frmColorPicker picker;
    QCOMPARE(picker.windowTitle(), QStringLiteral("Choose a Color"));
    QCOMPARE(picker.size(), QSize(211, 157));
    QCOMPARE(picker.findChildren<QAbstractButton*>().size(), 48);
    QCOMPARE(picker.findChild<QAbstractButton*>(QStringLiteral("swatch_0_0"))->geometry(),
             QRect(7, 7, 20, 20));
    QCOMPARE(picker.findChild<QAbstractButton*>(QStringLiteral("swatch_5_7"))->geometry(),
             QRect(182, 130, 20, 20));
}

void frmColorsTest::swatches_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("stored");
    QTest::newRow("yellow") << 2 << 3 << 65535;
    QTest::newRow("white") << 0 << 0 << 16777215;
    QTest::newRow("pure blue is the high byte") << 2 << 6 << 0xFF0000;
    QTest::newRow("brown") << 2 << 2 << (0xC0 + 0x40 * 256);
    QTest::newRow("black is a choice too") << 5 << 0 << 0;
}

void frmColorsTest::swatches() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, stored);
    frmColorPicker picker;
    auto* swatch = picker.findChild<QAbstractButton*>(QStringLiteral("swatch_%1_%2").arg(row).arg(column));
    QVERIFY(swatch);
    QTimer::singleShot(0, swatch, &QAbstractButton::click);
    QCOMPARE(picker.exec(), int(QDialog::Accepted));
    QVERIFY(picker.Chosen);
    QCOMPARE(picker.Color, stored);
}

void frmColorsTest::closedWithoutChoosing() {
    frmColorPicker picker;
    QTimer::singleShot(0, &picker, &QDialog::close);
    QCOMPARE(picker.exec(), int(QDialog::Rejected));
    QVERIFY(!picker.Chosen);
    QCOMPARE(picker.Color, 0);
}

QTEST_MAIN(frmColorsTest)
#include "frmColorsTest.moc"
