#include "ui/dialogs/frmErrorLog.h"

#include "WindowFixture.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class frmErrorLogTest : public QObject {
    Q_OBJECT
private slots:
    void showsClearsAndCloses();
    void savesToAFileOfThePlayersChoice();
};

namespace {
const QString kLines =
    QStringLiteral("Player 10 6  vs Dealer's 7     You Stood when you should have Hit.\n"
                   "Player Ace 7  vs Dealer's 9     You Stood when you should have Hit.\n");
}

void frmErrorLogTest::showsClearsAndCloses() {
    FakeDialogHost host;
    QString& log = host.s.ErrorLogText;
    log = kLines;
    {
        frmErrorLog window(host);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Feltmore Error Log"));
        QCOMPARE(window.txtLog->toPlainText(), kLines);
        QVERIFY(window.cmdOK->isDefault());
        QCOMPARE(window.txtLog->palette().color(QPalette::Base), QColor(0, 128, 0));
        window.cmdClear->click();
        QVERIFY(window.txtLog->toPlainText().isEmpty());
        QVERIFY(log.isEmpty());
        window.cmdOK->click();
        QVERIFY(!window.isVisible());
    }
    frmErrorLog again(host);
    QVERIFY(again.txtLog->toPlainText().isEmpty());
}

void frmErrorLogTest::savesToAFileOfThePlayersChoice() {
    QTemporaryDir dir;
    // Where "Save..." writes is the player's choice.
    class SavingHost : public FakeDialogHost {
    public:
        QString ChooseExportFile(QWidget*, const QString&, const QString&, const QString&) override {
            return target;
        }
        QString target;
    } host;
    QString& log = host.s.ErrorLogText;
    log = kLines;
    frmErrorLog window(host);
    const QStringList& problems = host.messages;
    QString& target = host.target;
    target = dir.filePath(QStringLiteral("mistakes.txt"));
    window.cmdSave->click();
    QVERIFY(problems.isEmpty());
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), QString(kLines).replace("\n", "\r\n"));
    QCOMPARE(log, kLines);

    // A folder that is not there: told, nothing written.
    target = dir.filePath(QStringLiteral("gone/mistakes.txt"));
    window.cmdSave->click();
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems[0].startsWith(QStringLiteral("The error log could not be saved")));
    QVERIFY(!QFile::exists(target));
    // Cancelled: nothing happens.
    target.clear();
    window.cmdSave->click();
    QCOMPARE(problems.size(), 1);
}

QTEST_MAIN(frmErrorLogTest)
#include "frmErrorLogTest.moc"
