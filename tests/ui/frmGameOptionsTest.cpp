#include "ui/dialogs/frmGameOptions.h"

#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

class frmGameOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensWithTheStoredOptions();
    void okChecksTheLimitsThenWrites();
    void musicActsAtOnce();
    void cardBackActsAtOnceAndStaysAfterCancel();
    void volumeFollowsTheSliderAndCancelRestoresIt();
    void noMixerDisablesTheSlider();
    void openAndSaveAs();
    void boxesTakeOnlyWholeNumbers();

private:
    void open() {
        delete dialog;
        dialog = new frmGameOptions(*host);
        dialog->show();
    }
    template <typename T> T* child(const char* name) {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QString option(const char* key) {
        return CIniManager(host->s.MainSettingsPath()).GetSetting("Options", key);
    }
    FakeDialogHost* host = nullptr;
    frmGameOptions* dialog = nullptr;
};

void frmGameOptionsTest::init() {
    host = new FakeDialogHost;
    for (const char* track : {"Echoes.mid", "Blue Rondo.MID", "ambient.mid"})
        QFile(host->path(QStringLiteral("Sounds/") + track)).open(QIODevice::WriteOnly);
    QFile tbx(host->s.MainSettingsPath());
    QVERIFY(tbx.open(QIODevice::WriteOnly));
    tbx.write("[Options]\r\nNumDecks=5\r\nDeckBack=2\r\nTableMin=10\r\nTableMax=500\r\nBetIncrement=10\r\n"
              "DealSpeed=Normal\r\nMusic=1\r\nRandomizeTracks=0\r\nMusicFile=\\Sounds\\Blue Rondo.MID\r\n");
    tbx.close();
    dialog = nullptr;
    open();
}

void frmGameOptionsTest::cleanup() {
    delete dialog;
    delete host;
}

void frmGameOptionsTest::opensWithTheStoredOptions() {
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Game Options"));
    QCOMPARE(child<QLabel>("lblGameOptionName")->text(), QStringLiteral("Name: Current"));
    QCOMPARE(child<QComboBox>("cboNumDecks")->currentText(), QStringLiteral("4"));
    QCOMPARE(child<QComboBox>("cboDealSpeed")->currentText(), QStringLiteral("Normal"));
    QCOMPARE(child<QComboBox>("cboShufflePoint")->currentText(), QStringLiteral("1/3 Cards Remaining"));
    QCOMPARE(child<QComboBox>("cboShufflePoint")->count(), 7);
    QComboBox* midi = child<QComboBox>("cboMidi");
    QCOMPARE(midi->itemText(0), QStringLiteral("None"));
    QCOMPARE(midi->itemText(1), QStringLiteral("ambient"));
    QCOMPARE(midi->currentText(), QStringLiteral("Blue Rondo"));
    QCOMPARE(child<QLineEdit>("txtMin")->text(), QStringLiteral("10"));
    QCOMPARE(child<QLineEdit>("txtMax")->maxLength(), 6);
    QVERIFY(child<QRadioButton>("optBacks_2")->isChecked());
    QVERIFY(child<QCheckBox>("chkMidi")->isChecked());
    QVERIFY(!child<QCheckBox>("chkRandomize")->isChecked());
    QVERIFY(child<QSlider>("hsCharacterVolume")->isHidden());
    QVERIFY2(host->music.isEmpty(), "showing the dialog plays nothing");
    QVERIFY(host->messages.isEmpty());
}

void frmGameOptionsTest::okChecksTheLimitsThenWrites() {
    child<QLineEdit>("txtMax")->setText("250000");
    child<QPushButton>("cmdOK")->click();
    QCOMPARE(host->messages,
             QStringList{"The Table Maximum can't be more than $100,000.\nThis was changed to $100,000."});
    QCOMPARE(child<QLineEdit>("txtMax")->text(), QStringLiteral("100000"));
    QVERIFY(option("TableMax") == QStringLiteral("500"));
    QVERIFY(dialog->isVisible());

    child<QComboBox>("cboNumDecks")->setCurrentIndex(3);
    child<QPushButton>("cmdOK")->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(option("TableMax"), QStringLiteral("100000"));
    QCOMPARE(option("NumDecks"), QStringLiteral("6"));
    QCOMPARE(option("MusicFile"), QStringLiteral("\\Sounds\\Blue Rondo.MID"));
    QCOMPARE(host->s.NumDecks, 6);
    QVERIFY(host->s.DealDelayLong > 0);
}

void frmGameOptionsTest::musicActsAtOnce() {
    child<QCheckBox>("chkMidi")->click();
    QCOMPARE(host->music, QStringList{"stop"});
    QVERIFY(!child<QComboBox>("cboMidi")->isEnabled());
    child<QComboBox>("cboMidi")->setCurrentIndex(2);
    child<QCheckBox>("chkMidi")->click();
    QCOMPARE(host->music.last(), QStringLiteral("start 0 Sounds/Blue Rondo.MID"));
    QVERIFY(child<QCheckBox>("chkRandomize")->isEnabled());
}

void frmGameOptionsTest::cardBackActsAtOnceAndStaysAfterCancel() {
    child<QRadioButton>("optBacks_6")->click();
    QCOMPARE(host->cardBack, 6);
    child<QPushButton>("cmdCancel")->click();
    QCOMPARE(host->s.DeckBack, 6);
    QCOMPARE(option("DeckBack"), QStringLiteral("2"));
}

void frmGameOptionsTest::volumeFollowsTheSliderAndCancelRestoresIt() {
    QSlider* slider = child<QSlider>("hsMusicVolume");
    QVERIFY(slider->isEnabled());
    QCOMPARE(slider->maximum(), 32767);
    QCOMPARE(slider->value(), 20000); // 40000 / factor 2
    slider->setValue(1000);
    QCOMPARE(host->volume.value, 2000L);
    child<QPushButton>("cmdCancel")->click();
    QCOMPARE(host->volume.value, 40000L);
}

void frmGameOptionsTest::noMixerDisablesTheSlider() {
    host->withMixer = false;
    open();
    QVERIFY(!child<QSlider>("hsMusicVolume")->isEnabled());
    child<QPushButton>("cmdOK")->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void frmGameOptionsTest::openAndSaveAs() {
    QFile f(host->path("Data/Club 2.0.OPT"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Options]\r\nNumDecks=8\r\nMusic=0\r\nDealSpeed=Warp\r\nTableMin=25\r\n");
    f.close();
    host->nextFile = f.fileName();
    child<QPushButton>("cmdLoad")->click();
    QCOMPARE(child<QLabel>("lblGameOptionName")->text(), QStringLiteral("Name: Club 2.0"));
    QCOMPARE(child<QComboBox>("cboNumDecks")->currentText(), QStringLiteral("8"));
    QCOMPARE(child<QComboBox>("cboDealSpeed")->currentText(), QStringLiteral("Fast"));
    // The opened file switched the music off.
    QCOMPARE(host->music, QStringList{"stop"});
    QCOMPARE(host->messages.size(), 1);
    QVERIFY(host->messages[0].contains("DealSpeed=Warp"));
    QCOMPARE(host->s.SettingsIni.GetSetting("Options", "GameOptions"),
             QStringLiteral("\\DATA\\Club 2.0.OPT"));

    host->nextFile = host->path("Data/Mine.OPT");
    child<QLineEdit>("txtBetIncrement")->setText("0");
    child<QPushButton>("cmdSave")->click();
    QVERIFY2(host->chooserCalls.size() == 1, "a refused value is not saved");
    child<QLineEdit>("txtBetIncrement")->setText("25");
    child<QPushButton>("cmdSave")->click();
    QCOMPARE(host->s.GameOptions, host->path("Data/Mine.OPT"));
    QCOMPARE(CIniManager(host->s.GameOptions).GetSetting("Options", "BetIncrement"), QStringLiteral("25"));
}

void frmGameOptionsTest::boxesTakeOnlyWholeNumbers() {
    QLineEdit* min = child<QLineEdit>("txtMin");
    min->setFocus();
    min->clear();
    QTest::keyClicks(min, "1-2.5a");
    QCOMPARE(min->text(), QStringLiteral("125"));
}

QTEST_MAIN(frmGameOptionsTest)
#include "frmGameOptionsTest.moc"
