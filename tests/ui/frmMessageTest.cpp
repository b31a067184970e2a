#include "ui/dialogs/frmMessage.h"

#include "WindowFixture.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

QString longText() {
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("Line %1 of a long message that wraps.").arg(i);
    return lines.join(QLatin1Char(' '));
}

} // namespace

class frmMessageTest : public QObject {
    Q_OBJECT
private slots:
    void layoutAsDesigned();
    void shadowLiesUnderTheMessageInTheStatusColour();
    void longTextScrollsToItsLastLine();
    void aLongerTextIsShownWhole();
    void showTableMessageRoutes_data();
    void showTableMessageRoutes();
    void okWritesTheNoticeFlag_data();
    void okWritesTheNoticeFlag();
};

void frmMessageTest::layoutAsDesigned() {
    frmMessage box;
    QCOMPARE(box.windowTitle(), QStringLiteral("Feltmore"));
    QCOMPARE(box.size(), QSize(342, 198));
    const struct {
        const char* name;
        QRect rect;
    } controls[] = {{"picture", {3, 5, 82, 160}},
                    {"piclabel", {93, 5, 222, 164}},
                    {"VScroll1", {319, 4, 18, 165}},
                    {"cmdOK", {255, 174, 82, 22}}};
    for (const auto& c : controls) {
        auto* w = box.findChild<QWidget*>(QString::fromLatin1(c.name));
        QVERIFY2(w, c.name);
        QCOMPARE(w->geometry(), c.rect);
    }
    QVERIFY(box.findChild<QLabel*>("lblmessage"));
    QCOMPARE(box.chkDontShow->pos(), QPoint(3, 177));
    QCOMPARE(box.chkDontShow->text(), QStringLiteral("&Don't Show This Message Again."));
    QCOMPARE(box.cmdOK->text(), QStringLiteral("&OK"));
    QVERIFY(box.cmdOK->isDefault());
    QCOMPARE(box.VScroll1->singleStep(), 10);
    QCOMPARE(box.VScroll1->pageStep(), 50);
    box.show();
    QVERIFY(!box.chkDontShow->isVisible());
    box.SetNotice(notices::kNoSoundCard);
    QVERIFY(box.chkDontShow->isVisible());
    QVERIFY(!box.chkDontShow->isChecked());
}

void frmMessageTest::shadowLiesUnderTheMessageInTheStatusColour() {
    frmMessage box;
    box.SetMessage(QStringLiteral("Good Luck"), ColorFromStored(255 + 256 * 128));
    QCOMPARE(box.lblmessage->palette().color(QPalette::WindowText), QColor(255, 128, 0));
    QCOMPARE(box.lblmessageShadow->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(box.lblmessageShadow->text(), QStringLiteral("Good Luck"));
    QCOMPARE(box.lblmessage->geometry().topLeft(), QPoint(1, -2));
    QCOMPARE(box.lblmessageShadow->pos(), box.lblmessage->pos() + QPoint(1, 1));
}

void frmMessageTest::longTextScrollsToItsLastLine() {
    frmMessage box;
    box.SetMessage(longText(), Qt::yellow);
    box.show();
    const int textHeight = box.lblmessage->heightForWidth(box.lblmessage->width());
    QVERIFY(box.VScroll1->maximum() > 0);
    box.VScroll1->setSliderDown(true);
    box.VScroll1->setSliderPosition(box.VScroll1->maximum() / 2);
    QCOMPARE(box.lblmessageShadow->y(), box.lblmessage->y() + 1);
    box.VScroll1->setValue(box.VScroll1->maximum());
    box.VScroll1->setSliderDown(false);
    // At the bottom the last line of the text is inside the panel, and no further.
    const int textBottom = box.lblmessage->y() + textHeight;
    QVERIFY2(textBottom <= box.piclabel->height(), qPrintable(QString::number(textBottom)));
    QVERIFY2(textBottom >= box.piclabel->height() - 10, qPrintable(QString::number(textBottom)));
    QCOMPARE(box.lblmessageShadow->y(), box.lblmessage->y() + 1);

    // The wheel over the text scrolls it back up.
    const QPoint over(50, 50);
    QWheelEvent wheel(over, box.lblmessage->mapToGlobal(over), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box.lblmessage, &wheel);
    QVERIFY(box.VScroll1->value() < box.VScroll1->maximum());
    QCOMPARE(box.lblmessageShadow->y(), box.lblmessage->y() + 1);

    // A short text needs no scrolling, and the window is back to its designed size.
    box.SetMessage(QStringLiteral("Short."), Qt::yellow);
    QCOMPARE(box.VScroll1->maximum(), 0);
    QCOMPARE(box.size(), QSize(342, 198));
}

// A text a little longer than the panel (a help text, an explanation with its reason) is shown whole: the
// window grows instead of cutting it at a line that reads like its end.
void frmMessageTest::aLongerTextIsShownWhole() {
    frmMessage box;
    const QString help = QStringLiteral(
        "This is a great tool that you can use to help teach you Basic Strategy. When playing Strategy "
        "Drills "
        "you are dealt two cards to you and one up card for the Dealer. The purpose of Strategy Drills is to "
        "test your playing decisions, not whether you win or lose. Strategy Drills will deal you all 540 "
        "possible play combinations.");
    box.SetMessage(help, Qt::yellow);
    box.show();
    QCOMPARE(box.VScroll1->maximum(), 0);
    const int textBottom = box.lblmessage->y() + box.lblmessage->heightForWidth(box.lblmessage->width());
    QVERIFY2(textBottom <= box.piclabel->height(), qPrintable(QString::number(textBottom)));
    QVERIFY(box.height() > 198);
    QVERIFY(box.cmdOK->geometry().top() >= box.piclabel->geometry().bottom());
    QVERIFY(box.cmdOK->geometry().bottom() < box.height());
}

void frmMessageTest::showTableMessageRoutes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("toAdvice");
    QTest::addColumn<QString>("modalText");
    QTest::addColumn<QString>("adviceText");
    QTest::newRow("blanks show nothing") << "   " << false << ""
                                         << "";
    QTest::newRow("first of three alternatives") << "Hit me|Stand|Double" << false << "Hit me"
                                                 << "";
    QTest::newRow("advice box") << "Nice hand!|Well played" << true << ""
                                << "Nice hand!";
}

void frmMessageTest::showTableMessageRoutes() {
    QFETCH(QString, text);
    QFETCH(bool, toAdvice);
    QFETCH(QString, modalText);
    QFETCH(QString, adviceText);

    MessageCenter center;
    QString advice;
    center.SetAdviceSink([&](const QString& t) { advice = t; });
    QString shown;
    bool showingWhileUp = false;
    if (!modalText.isEmpty()) {
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<frmMessage*>(modal);
            QVERIFY(box);
            shown = box->lblmessage->text();
            showingWhileUp = center.MessageShowing();
            QVERIFY(!box->chkDontShow->isVisible());
            box->cmdOK->click();
        });
    }
    QWidget owner;
    center.ShowTableMessage(text, &owner, QStringLiteral("Announce"), toAdvice);
    QCOMPARE(shown, modalText);
    QCOMPARE(advice, adviceText);
    QCOMPARE(showingWhileUp, !modalText.isEmpty());
    QVERIFY(!center.MessageShowing());
    QVERIFY(!QApplication::activeModalWidget());
}

void frmMessageTest::okWritesTheNoticeFlag_data() {
    QTest::addColumn<int>("notice");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::newRow("no sound card, ticked") << notices::kNoSoundCard << true << "NoSoundCard"
                                           << "False";
    QTest::newRow("no sound card, left") << notices::kNoSoundCard << false << "NoSoundCard"
                                         << "True";
    QTest::newRow("colours, ticked") << notices::kColors << true << "Colors"
                                     << "False";
    QTest::newRow("no current player, ticked") << notices::kNoCurrentPlayer << true << "NoCurrentPlayer"
                                               << "False";
    QTest::newRow("number without a key") << 9 << true << ""
                                          << "";
}

void frmMessageTest::okWritesTheNoticeFlag() {
    QFETCH(int, notice);
    QFETCH(bool, ticked);
    QFETCH(QString, key);
    QFETCH(QString, stored);

    QTemporaryDir dir;
    Settings settings;
    settings.ColorStatus = 65535;
    settings.NoSoundCard = settings.Colors = settings.NoCurrentPlayer = true;
    settings.SettingsIni.Init(dir.filePath(QStringLiteral("TBX.DAT")));
    MessageCenter center;
    center.SetSettings(&settings);

    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<frmMessage*>(modal);
        QVERIFY(box);
        QVERIFY(box->chkDontShow->isVisible());
        QCOMPARE(box->lblmessage->palette().color(QPalette::WindowText), QColor(Qt::yellow));
        box->chkDontShow->setChecked(ticked);
        box->cmdOK->click();
    });
    center.ShowOptionalMessage(QStringLiteral("It appears your system has no Sound Card installed. "),
                               notice);

    if (key.isEmpty()) {
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("TBX.DAT"))));
        return;
    }
    QCOMPARE(settings.SettingsIni.GetSetting(QStringLiteral("Messages"), key), stored);
    QCOMPARE(center.NoticeWanted(notice), !ticked);
    // The next start reads the flag back the same way.
    QCOMPARE(settings.SettingsIni.GetTrueFalseSetting(QStringLiteral("Messages"), key, true), !ticked);
}

QTEST_MAIN(frmMessageTest)
#include "frmMessageTest.moc"
