#include "app/AppErrorSink.h"
#include "app/frmSplash.h"
#include "common/ErrorReport.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QtTest>

class AppErrorSinkTest : public QObject {
    Q_OBJECT
private slots:
    void reportGoesToClipboardAndWarning_data();
    void reportGoesToClipboardAndWarning();
    void reportsWhileTheWarningIsUpDoNotStack();
    void aFaultInThePlayersFileShowsItsOwnNotice();
};

void AppErrorSinkTest::reportGoesToClipboardAndWarning_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("numbered lines") << 120 << "Error # 13 at Line 120";
    QTest::newRow("no line numbers") << 0 << "Error # 13";
}

void AppErrorSinkTest::reportGoesToClipboardAndWarning() {
    QFETCH(int, line);
    QFETCH(QString, firstLine);

    AppErrorSink sink;
    QPointer<frmSplash> splash = new frmSplash;
    splash->show();
    sink.SetCloseSplash([&] {
        if (splash) splash->close();
    });
    QStringList warnings;
    sink.SetWarningPresenter([&](QWidget*, const QString& title, const QString& text) {
        warnings << title << text;
        QVERIFY(!splash || !splash->isVisible());
    });
    err::ScopedErrorSink scoped(&sink);

    err::ReportError(QStringLiteral("frmMain.NewHand"), line, 13, QStringLiteral("Type mismatch"));

    const QString clip = QGuiApplication::clipboard()->text();
    QCOMPARE(clip.split(QStringLiteral("\r\n")).first(), firstLine);
    QVERIFY(clip.contains(QStringLiteral("Module frmMain.NewHand.\r\n")));
    QVERIFY(clip.contains(QStringLiteral("This error occurred in Feltmore Version 5.8.0 (DR)")));
    QCOMPARE(warnings.size(), 2);
    QCOMPARE(warnings[0], QStringLiteral("Feltmore"));
    QCOMPARE(warnings[1], QStringLiteral("An error has occurred in the game.\n"
                                         "It is recommended you close the program and restart.\n"
                                         "If the problem persists please contact support as listed in the "
                                         "help page \"Your data folder and error reports\" (F1).\n"));

    // The two numbers that are never shown leave clipboard and screen alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("mine"));
    err::ReportError(QStringLiteral("frmMain.NewHand"), 0, 440, QStringLiteral("Automation error"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("mine"));
    QCOMPARE(warnings.size(), 2);
}

void AppErrorSinkTest::reportsWhileTheWarningIsUpDoNotStack() {
    AppErrorSink sink;
    int shown = 0;
    sink.SetWarningPresenter([&](QWidget*, const QString&, const QString&) {
        ++shown;
        // A repaint under the box failing again.
        err::ReportError(QStringLiteral("frmMain.Repaint"), 0, 6, QStringLiteral("Overflow"));
    });
    err::ScopedErrorSink scoped(&sink);
    err::ReportError(QStringLiteral("frmMain.NewHand"), 7, 11, QStringLiteral("Division by zero"));
    QCOMPARE(shown, 1);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Error # 11 at Line 7")));
    // Once the box is gone the next failure is shown again.
    err::ReportError(QStringLiteral("frmMain.Hit"), 0, 5, QStringLiteral("Invalid"));
    QCOMPARE(shown, 2);
}

void AppErrorSinkTest::aFaultInThePlayersFileShowsItsOwnNotice() {
    AppErrorSink sink;
    QStringList shown;
    sink.SetWarningPresenter([&](QWidget*, const QString&, const QString& text) { shown << text; });
    err::ScopedErrorSink scoped(&sink);
    const QString notice =
        QStringLiteral("The setting NumDecks=-5 in the file \"/x/TBX.DAT\" cannot be used.\n"
                       "1 is used instead.");
    err::ReportError(QStringLiteral("theGame.LoadRulesAndOptions"), 610, 380,
                     QStringLiteral("Invalid property value (NumDecks=-5)"), notice);
    QCOMPARE(shown, QStringList{notice});
    // The full report still goes to the clipboard.
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Error # 380 at Line 610")));
}

QTEST_MAIN(AppErrorSinkTest)
#include "AppErrorSinkTest.moc"
