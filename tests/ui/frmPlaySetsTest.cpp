#include "ui/dialogs/frmPlaySets.h"

#include "WindowFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class frmPlaySetsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheCurrentSetAndWarnsOfMissingFiles();
    void okPutsTheSetInUseAndStartsANewGame();
    void okIsRefusedWhileAHandIsInPlay();
    void saveAsNeedsEveryListThenWrites();
    void cancelChangesNothing();
    void longAndBrokenFileNames();
    void withoutASetTheListsShowWhatIsInUse();

private:
    template <typename T> T* child(QWidget* dialog, const char* name) {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    void touch(const QString& name) { QFile(host->path("Data/" + name)).open(QIODevice::WriteOnly); }
    FakeDialogHost* host = nullptr;
};

void frmPlaySetsTest::init() {
    host = new FakeDialogHost;
    for (const char* f : {"Six Deck.HRL", "Single.HRL", "Six Deck.OPT", "Hi-Lo.CSY", "Multi Deck.BST"})
        touch(f);
    QFile set(host->path("Data/Strip.SET"));
    QVERIFY(set.open(QIODevice::WriteOnly));
    set.write("[Play Set]\r\nStrategy=\\DATA\\Multi Deck.BST\r\nCountingSystem=\\DATA\\Gone.CSY\r\n"
              "HouseRules=\\DATA\\Six Deck.HRL\r\nGameOptions=\\DATA\\Six Deck.OPT\r\n");
    set.close();
    host->s.PlaySet = set.fileName();
}

void frmPlaySetsTest::cleanup() {
    delete host;
}

void frmPlaySetsTest::showsTheCurrentSetAndWarnsOfMissingFiles() {
    frmPlaySets dialog(*host);
    dialog.show();
    QTRY_COMPARE(host->messages.size(), 1);
    QCOMPARE(host->messages[0],
             QStringLiteral("Gone no longer exists.\nPlease select another Counting System."));
    QCOMPARE(child<QLabel>(&dialog, "lblPlaySetName")->text(), QStringLiteral("Name: Strip"));
    QCOMPARE(child<QComboBox>(&dialog, "cboHouseRules")->currentText(), QStringLiteral("Six Deck"));
    QCOMPARE(child<QComboBox>(&dialog, "cboCountingSystem")->currentText(), QStringLiteral("None"));
    QCOMPARE(child<QComboBox>(&dialog, "cboStrategy")->currentText(), QStringLiteral("Multi Deck"));
    QComboBox* rules = child<QComboBox>(&dialog, "cboHouseRules");
    QCOMPARE(rules->count(), 3);
    QCOMPARE(rules->itemText(1), QStringLiteral("Single"));
}

void frmPlaySetsTest::okPutsTheSetInUseAndStartsANewGame() {
    QTimer::singleShot(0, [this] {
        auto* dialog = qobject_cast<frmPlaySets*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->cmdOK->click();
    });
    QVERIFY(frmPlaySets::Run(*host, nullptr));
    const CIniManager& tbx = host->s.SettingsIni;
    QCOMPARE(tbx.GetSetting("Options", "HouseRules"), QStringLiteral("\\DATA\\Six Deck.HRL"));
    QCOMPARE(tbx.GetSetting("Options", "GameOptions"), QStringLiteral("\\DATA\\Six Deck.OPT"));
    QCOMPARE(tbx.GetSetting("Options", "CountingSystem"), QString());
    QCOMPARE(tbx.GetSetting("Options", "BasicStrategy"), QStringLiteral("\\DATA\\Multi Deck.BST"));
    QCOMPARE(tbx.GetSetting("Options", "TrainingMode"), QStringLiteral("True"));
    QCOMPARE(tbx.GetSetting("Options", "CountingMode"), QStringLiteral("False"));
    QCOMPARE(host->reloads, 1);
    QCOMPARE(host->newGames, 1);
    QCOMPARE(host->rulesChanged, 1);
}

void frmPlaySetsTest::okIsRefusedWhileAHandIsInPlay() {
    host->handInPlay = true;
    frmPlaySets dialog(*host);
    dialog.cmdOK->click();
    QCOMPARE(host->messages.last(), config::kPlaySetLockedMessage);
    QCOMPARE(host->reloads, 0);
    QVERIFY(host->s.SettingsIni.GetSetting("Options", "HouseRules").isEmpty());
}

void frmPlaySetsTest::saveAsNeedsEveryListThenWrites() {
    frmPlaySets dialog(*host);
    dialog.cmdSave->click();
    QCOMPARE(host->messages.last(), QStringLiteral("Please select a Counting System from the list."));
    QVERIFY(host->chooserCalls.isEmpty());
    child<QComboBox>(&dialog, "cboCountingSystem")->setCurrentIndex(1);
    host->nextFile = host->path("Data/Vegas 2.5.SET");
    dialog.cmdSave->click();
    QCOMPARE(host->chooserCalls, QStringList{"2 Save Play Set *.SET"});
    QCOMPARE(dialog.lblPlaySetName->text(), QStringLiteral("Name: Vegas 2.5"));
    QCOMPARE(CIniManager(host->nextFile).GetSetting("Play Set", "CountingSystem"),
             QStringLiteral("\\DATA\\Hi-Lo.CSY"));
    QCOMPARE(host->s.SettingsIni.GetSetting("Options", "PlaySet"), QStringLiteral("\\DATA\\Vegas 2.5.SET"));
}

void frmPlaySetsTest::cancelChangesNothing() {
    host->s.HouseRules = host->path("Data/Single.HRL");
    QTimer::singleShot(
        0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>("cmdCancel")->click(); });
    QVERIFY(!frmPlaySets::Run(*host, nullptr));
    QCOMPARE(host->s.HouseRules, host->path("Data/Single.HRL"));
    QCOMPARE(host->newGames, 0);
}

// A 240-character rules file name neither widens the dialog nor hides OK off the screen; a file whose
// name holds a line break is not offered (a setting could not name it).
void frmPlaySetsTest::longAndBrokenFileNames() {
    const int usual = [this] {
        frmPlaySets dialog(*host);
        return dialog.sizeHint().width();
    }();
    touch(QString(240, QLatin1Char('L')) + ".HRL");
    touch("Two\nLines.HRL");
    host->messages.clear();
    frmPlaySets dialog(*host);
    dialog.show();
    QVERIFY(dialog.sizeHint().width() <= usual + 40);
    QComboBox* rules = child<QComboBox>(&dialog, "cboHouseRules");
    QCOMPARE(rules->count(), 4);
    for (int i = 0; i < rules->count(); ++i)
        QVERIFY(!rules->itemText(i).contains(QLatin1Char('\n')));
}

// OK on what the dialog shows first must not take the strategy or the counting system away.
void frmPlaySetsTest::withoutASetTheListsShowWhatIsInUse() {
    host->s.PlaySet.clear();
    host->s.HouseRules = host->path("Data/Single.HRL");
    host->s.GameOptions = host->path("Data/Six Deck.OPT");
    host->s.BasicStrategy = host->path("Data/Multi Deck.BST");
    host->s.CountingSystem = host->path("Data/Hi-Lo.CSY");
    host->s.TrainingMode = true;
    host->s.CountingMode = true;
    {
        frmPlaySets dialog(*host);
        QCOMPARE(child<QLabel>(&dialog, "lblPlaySetName")->text(), QStringLiteral("Name: "));
        QCOMPARE(child<QComboBox>(&dialog, "cboHouseRules")->currentText(), QStringLiteral("Single"));
        QCOMPARE(child<QComboBox>(&dialog, "cboGameOptions")->currentText(), QStringLiteral("Six Deck"));
        QCOMPARE(child<QComboBox>(&dialog, "cboStrategy")->currentText(), QStringLiteral("Multi Deck"));
        QCOMPARE(child<QComboBox>(&dialog, "cboCountingSystem")->currentText(), QStringLiteral("Hi-Lo"));
    }
    // A mode that is off is not in use: its list stays on "None".
    host->s.CountingMode = false;
    frmPlaySets dialog(*host);
    QCOMPARE(child<QComboBox>(&dialog, "cboCountingSystem")->currentText(), QStringLiteral("None"));
    QCOMPARE(child<QComboBox>(&dialog, "cboStrategy")->currentText(), QStringLiteral("Multi Deck"));
}

QTEST_MAIN(frmPlaySetsTest)
#include "frmPlaySetsTest.moc"
