#include "app/frmAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class frmAboutTest : public QObject {
    Q_OBJECT
private slots:
    void showsTitleAndVersion();
    void closesOnEscEnterAndOk_data();
    void closesOnEscEnterAndOk();
};

void frmAboutTest::showsTitleAndVersion() {
    frmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Feltmore"));
    QCOMPARE(about.size(), QSize(391, 225));
    QCOMPARE(about.findChild<QLabel*>("lblTitle")->text(), QStringLiteral("Feltmore"));
    QLabel* version = about.findChild<QLabel*>("lblVersion");
    QVERIFY(version);
    QCOMPARE(version->text(), QStringLiteral("Version 5.8.0"));
    QVERIFY(version->font().bold());
    QCOMPARE(version->pos(), QPoint(104, 34));
    QPushButton* ok = about.findChild<QPushButton*>("cmdOK");
    QVERIFY(ok);
    QCOMPARE(ok->geometry(), QRect(301, 192, 84, 23));
    QVERIFY(ok->isDefault());
    QVERIFY(!about.findChild<QLabel*>("picture")->pixmap().isNull());
}

void frmAboutTest::closesOnEscEnterAndOk_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("OK button") << 0;
}

void frmAboutTest::closesOnEscEnterAndOk() {
    QFETCH(int, key);
    frmAbout about;
    QTimer::singleShot(0, &about, [&] {
        if (key)
            QTest::keyClick(&about, Qt::Key(key));
        else
            about.findChild<QPushButton*>("cmdOK")->click();
    });
    // A hung dialog would fail the test by timeout rather than pass.
    QTimer::singleShot(5000, &about, [&] { about.done(99); });
    const int result = about.exec();
    QVERIFY(result != 99);
    QVERIFY(!about.isVisible());
}

QTEST_MAIN(frmAboutTest)
#include "frmAboutTest.moc"
