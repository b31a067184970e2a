#include "app/SingleInstance.h"
#include "app/Startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void secondLockFails();
    void lockOfAProgramThatDiedIsTakenOver();
    void aFolderWithoutRoomForALockIsNotAnotherProgram();
    void shellStartsOncePerFolder();
};

void SingleInstanceTest::secondLockFails() {
    QTemporaryDir dir;
    SingleInstance first, second;
    QVERIFY(first.TryAcquire(dir.path()));
    QVERIFY(!second.TryAcquire(dir.path()));
    // Another folder is another program's data: no conflict.
    QTemporaryDir other;
    QVERIFY(second.TryAcquire(other.path()));
    first.Release();
    SingleInstance third;
    QVERIFY(third.TryAcquire(dir.path()));
}

void SingleInstanceTest::lockOfAProgramThatDiedIsTakenOver() {
    QTemporaryDir dir;
    QFile lock(QDir(dir.path()).filePath(SingleInstance::LockFileName()));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // The lock file's own layout: pid, application name, host name.
    lock.write("2147483646\nblackjack\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    SingleInstance instance;
    QVERIFY(instance.TryAcquire(dir.path()));
}

void SingleInstanceTest::aFolderWithoutRoomForALockIsNotAnotherProgram() {
    // A start that cannot lock must not be mistaken for a second start and end without a word.
    QTemporaryDir dir;
    QFile notAFolder(dir.filePath("file"));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    SingleInstance instance;
    QCOMPARE(instance.Acquire(notAFolder.fileName()), SingleInstance::Result::Unavailable);
}

void SingleInstanceTest::shellStartsOncePerFolder() {
    QTemporaryDir dir;
    const QStringList args{"blackjack", "--home", dir.path()};
    AppShell first;
    QCOMPARE(first.Start(args), AppShell::StartResult::Run);
    QCOMPARE(first.ProgramFolder(), dir.path());
    // The first start fills the folder from the shipped assets, and help is read where it was installed.
    QVERIFY(QFileInfo(dir.path() + "/Data").isDir());
    QVERIFY(QFileInfo(dir.path() + "/Sounds").isDir());
    QCOMPARE(first.HelpFolder(), QDir::cleanPath(FELTMORE_SOURCE_ASSETS "/help"));

    AppShell second;
    QCOMPARE(second.Start(args), AppShell::StartResult::AlreadyRunning);
    QCOMPARE(second.ExitCode(), 0);
}

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
