#include "app/HelpViewer.h"
#include "app/AppErrorSink.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

namespace {
const QString kHelp = QStringLiteral(FELTMORE_SOURCE_ASSETS "/help");
}

class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    void f1InAnyWindowOpensTheStartPage();
    void f1OverAModalDialogOpensAViewerThatTakesInput();
    void f1InAWindowLeftOpenBesideTheTableOpensItsPage();
    void everyPageLoadsAndEveryLinkLeadsSomewhere();
    void missingPageSaysSo();
    void helpLeftOpenDoesNotKeepTheProgramRunning();
    void opensOverTheTableAndEscClosesIt();
    void titleNamesHelpOnce_data();
    void titleNamesHelpOnce();
    void theErrorWarningNamesAPageThatExists();
};

void HelpViewerTest::f1InAnyWindowOpensTheStartPage() {
    HelpController help(kHelp);
    help.InstallOnApplication();
    QWidget window;
    auto* edit = new QLineEdit(&window);
    window.show();
    QVERIFY(!help.Viewer());
    QTest::keyClick(edit, Qt::Key_F1);
    QVERIFY(help.Viewer());
    QVERIFY(help.Viewer()->isVisible());
    QCOMPARE(help.Viewer()->CurrentPage(), QStringLiteral("index.html"));
    QVERIFY(!help.Viewer()->txtHelp->toPlainText().isEmpty());
    // F1 again brings the same viewer back to the start page.
    HelpViewer* first = help.Viewer();
    first->ShowPage(QStringLiteral("betting.html"));
    QTest::keyClick(&window, Qt::Key_F1);
    QCOMPARE(help.Viewer(), first);
    QCOMPARE(first->CurrentPage(), QStringLiteral("index.html"));
    // Shift+F1 and the like are someone else's keys.
    first->ShowPage(QStringLiteral("betting.html"));
    QTest::keyClick(edit, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(first->CurrentPage(), QStringLiteral("betting.html"));
}

void HelpViewerTest::f1OverAModalDialogOpensAViewerThatTakesInput() {
    HelpController help(kHelp);
    help.InstallOnApplication();
    QDialog dialog;
    bool parentedToDialog = false;
    QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClick(&dialog, Qt::Key_F1);
        parentedToDialog =
            help.Viewer() && help.Viewer()->parentWidget() == &dialog && help.Viewer()->isVisible();
        dialog.accept();
    });
    dialog.exec();
    QVERIFY(parentedToDialog);
}

void HelpViewerTest::f1InAWindowLeftOpenBesideTheTableOpensItsPage() {
    HelpController help(kHelp);
    help.InstallOnApplication();
    QWidget table;
    table.show();
    // The page of a window comes from whoever knows the windows (the table's commands).
    help.SetPageOf([](const QWidget* window) {
        return window->objectName() == QLatin1String("frmSimulate") ? QStringLiteral("simulate.html")
                                                                    : QString();
    });
    QDialog beside(&table); // shown, not run modally, as the Simulate window is
    beside.setObjectName(QStringLiteral("frmSimulate"));
    auto* edit = new QLineEdit(&beside);
    beside.show();
    beside.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&beside));
    QTest::keyClick(edit, Qt::Key_F1);
    QVERIFY(help.Viewer());
    QCOMPARE(help.Viewer()->CurrentPage(), QStringLiteral("simulate.html"));
}

void HelpViewerTest::everyPageLoadsAndEveryLinkLeadsSomewhere() {
    const QStringList pages = QDir(kHelp).entryList({"*.html"}, QDir::Files);
    QVERIFY(pages.contains("index.html"));
    QVERIFY(pages.size() >= 12);
    const QRegularExpression href(QStringLiteral("href=\"([^\"#:]*)(#[^\"]*)?\""));
    HelpViewer viewer(kHelp);
    for (const QString& page : pages) {
        QFile f(QDir(kHelp).filePath(page));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        viewer.ShowPage(page);
        QVERIFY2(!viewer.txtHelp->documentTitle().isEmpty(), qPrintable(page));
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            const QString target = m.captured(1).isEmpty() ? page : m.captured(1);
            QVERIFY2(QFileInfo::exists(QDir(kHelp).filePath(target)), qPrintable(page + " -> " + target));
            if (!m.captured(2).isEmpty()) {
                QFile t(QDir(kHelp).filePath(target));
                QVERIFY(t.open(QIODevice::ReadOnly));
                const QString id = m.captured(2).mid(1);
                QVERIFY2(QString::fromUtf8(t.readAll()).contains("id=\"" + id + "\""),
                         qPrintable(page + " -> " + target + "#" + id));
            }
        }
    }
}

void HelpViewerTest::missingPageSaysSo() {
    QTemporaryDir empty;
    HelpViewer viewer(empty.path());
    viewer.ShowPage();
    QVERIFY(viewer.txtHelp->toPlainText().contains(QStringLiteral("Help is not available")));
}

void HelpViewerTest::helpLeftOpenDoesNotKeepTheProgramRunning() {
    HelpController help(kHelp);
    QWidget table;
    table.show();
    help.ShowHelp();
    QVERIFY(help.Viewer()->isVisible());
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // The program quits when its last window closes, and only inside its event loop.
    QTimer closer, giveUp;
    closer.setSingleShot(true);
    giveUp.setSingleShot(true);
    connect(&closer, &QTimer::timeout, &table, &QWidget::close);
    connect(&giveUp, &QTimer::timeout, qApp, &QCoreApplication::quit);
    closer.start(0);
    giveUp.start(3000);
    QCoreApplication::exec();
    QVERIFY(giveUp.isActive());
    QCOMPARE(lastClosed.count(), 1);
}

void HelpViewerTest::opensOverTheTableAndEscClosesIt() {
    HelpController help(kHelp);
    QWidget table;
    table.setGeometry(200, 150, 400, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    help.SetMainWindow(&table);
    help.ShowHelp();
    QPointer<HelpViewer> viewer = help.Viewer();
    QVERIFY(viewer && viewer->isVisible());
    // Centred over the table as far as the screen allows (the viewer is taller than the test screen).
    const QPoint offset = viewer->frameGeometry().center() - table.frameGeometry().center();
    QVERIFY2(qAbs(offset.x()) <= 2, qPrintable(QStringLiteral("%1 off the table's centre").arg(offset.x())));
    QVERIFY(viewer->screen()->availableGeometry().contains(viewer->frameGeometry().topLeft()));
    QVERIFY(viewer->frameGeometry().intersects(table.frameGeometry()));
    QTest::keyClick(viewer->txtHelp, Qt::Key_Escape);
    QTRY_VERIFY(!viewer);
}

void HelpViewerTest::titleNamesHelpOnce_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("start page") << "index.html"
                                << "Feltmore Help";
    // As a browser names its window: the page, then the program's help.
    QTest::newRow("a topic") << "players.html"
                             << "Players and the bank \u2014 Feltmore Help";
    QTest::newRow("a page not found") << "nothing.html"
                                      << "Feltmore Help";
}

void HelpViewerTest::titleNamesHelpOnce() {
    QFETCH(QString, page);
    QFETCH(QString, title);
    HelpViewer viewer(kHelp);
    viewer.ShowPage(page);
    QCOMPARE(viewer.windowTitle(), title);
}

void HelpViewerTest::theErrorWarningNamesAPageThatExists() {
    HelpViewer viewer(kHelp);
    viewer.ShowPage(QStringLiteral("files.html"));
    const QString title = viewer.txtHelp->documentTitle();
    QVERIFY(!title.isEmpty());
    QVERIFY(AppErrorSink::WarningText().contains(QLatin1Char('"') + title + QLatin1Char('"')));
    QVERIFY(AppErrorSink::WarningText().contains(QStringLiteral("(F1)")));
    QVERIFY(!AppErrorSink::WarningText().contains(QStringLiteral("Readme")));
}

QTEST_MAIN(HelpViewerTest)
#include "HelpViewerTest.moc"
