#include "ui/dialogs/frmFileDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

struct Asked {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
};

// A dialog over a folder of data files whose message boxes are recorded and answered.
struct Fixture {
    Fixture(int16_t mode, QMessageBox::StandardButton answer = QMessageBox::Ok) {
        for (const char* name : {"Vegas.HRL", "atlantic.hrl", "Basic.OPT", "Zed.HRL"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            f.open(QIODevice::WriteOnly);
            f.write("[House Rules]\r\n");
        }
        dialog.DialogMode = mode;
        dialog.InitDir = dir.path();
        dialog.DialogTitle = mode == frmOpenDialog::SaveMode ? "Save House Rules" : "Open House Rules";
        dialog.Filter = "*.HRL";
        dialog.Filename = dialog.Filter;
        dialog.SetAsker([this, answer](QMessageBox::Icon icon, const QString& title, const QString& text,
                                       QMessageBox::StandardButtons) {
            asked.append({icon, title, text});
            return answer;
        });
        dialog.show();
    }
    QStringList listed() const {
        QStringList names;
        for (int i = 0; i < dialog.File1->count(); ++i)
            names << dialog.File1->item(i)->text();
        return names;
    }
    void typeAndOk(const QString& name) {
        dialog.txtFileName->setText(name);
        dialog.cmdOK->click();
    }

    QTemporaryDir dir;
    frmOpenDialog dialog;
    QList<Asked> asked;
};

} // namespace

class frmFileDialogTest : public QObject {
    Q_OBJECT
private slots:
    void loadShowsTheFolderForThePattern();
    void nameCheck_data();
    void nameCheck();
    void saveRefusesABadNameAndStaysOpen_data();
    void saveRefusesABadNameAndStaysOpen();
    void saveGivesThePath();
    void openPicksAListedFile();
    void openRefusesAMissingFile();
    void cancelAndCloseGiveNoFile();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void chooseRunsTheWholeRoundTrip();
    void replacingAFileAsksFirst();
};

void frmFileDialogTest::loadShowsTheFolderForThePattern() {
    Fixture f(frmOpenDialog::OpenMode);
    QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Open House Rules"));
    QCOMPARE(f.dialog.lblFileTypes->text(), QStringLiteral("File Types: *.HRL"));
    QCOMPARE(f.listed(), (QStringList{"atlantic.hrl", "Vegas.HRL", "Zed.HRL"}));
    QVERIFY(!f.dialog.Dir1->isEnabled());
    QVERIFY(!f.dialog.Drive1->isEnabled());
    QVERIFY(f.dialog.cmdOK->isDefault());
    QCOMPARE(f.dialog.cmdCancel->text(), QStringLiteral("&Cancel"));
    // A click on a file puts its name in the name box.
    const QRect item = f.dialog.File1->visualItemRect(f.dialog.File1->item(1));
    QTest::mouseClick(f.dialog.File1->viewport(), Qt::LeftButton, {}, item.center());
    QCOMPARE(f.dialog.txtFileName->text(), QStringLiteral("Vegas.HRL"));
}

void frmFileDialogTest::nameCheck_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("name");
    using P = FileNameCheck::Problem;
    QTest::newRow("extension added") << "Vegas" << int(P::None) << "Vegas.HRL";
    QTest::newRow("lower case kept") << "vegas.hrl" << int(P::None) << "vegas.hrl";
    QTest::newRow("blanks trimmed") << "  Strip  " << int(P::None) << "Strip.HRL";
    QTest::newRow("other extension") << "Vegas.txt" << int(P::WrongExtension) << "";
    QTest::newRow("two dots") << "my.rules.HRL" << int(P::WrongExtension) << "";
    QTest::newRow("only an extension") << ".HRL" << int(P::WrongExtension) << "";
    QTest::newRow("empty") << "   " << int(P::Empty) << "";
    for (const char* bad : {"a:b", "a\\b", "a/b", "a*", "a?", "a\"b", "a<b", "a>b", "a|b", "a\tb"})
        QTest::newRow(bad) << QString::fromLatin1(bad) << int(P::ForbiddenCharacter) << "";
}

void frmFileDialogTest::nameCheck() {
    QFETCH(QString, typed);
    QFETCH(int, problem);
    QFETCH(QString, name);
    const FileNameCheck check = CheckFileName(typed, QStringLiteral("*.HRL"));
    QCOMPARE(int(check.problem), problem);
    QCOMPARE(check.name, name);
}

void frmFileDialogTest::saveRefusesABadNameAndStaysOpen_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("message");
    QTest::newRow("colon")
        << "Vegas:Strip" << int(QMessageBox::Warning)
        << "A Filename can not contain any of the following characters:\n\\ / : * ? \" < > | ";
    QTest::newRow("empty") << "" << int(QMessageBox::Information) << "Please enter a valid File Name.";
    QTest::newRow("extension") << "Vegas.txt" << int(QMessageBox::Warning)
                               << "Please enter a valid File Name\nExample: 'MyFile' or 'MyFile.HRL'.";
}

void frmFileDialogTest::saveRefusesABadNameAndStaysOpen() {
    QFETCH(QString, typed);
    QFETCH(int, icon);
    QFETCH(QString, message);
    Fixture f(frmOpenDialog::SaveMode);
    f.typeAndOk(typed);
    QCOMPARE(f.asked.size(), 1);
    QCOMPARE(f.asked[0].title, QStringLiteral("Attention"));
    QCOMPARE(int(f.asked[0].icon), icon);
    QCOMPARE(f.asked[0].text, message);
    QVERIFY(f.dialog.isVisible());
    QVERIFY(f.dialog.txtFileName->text().isEmpty());
}

void frmFileDialogTest::saveGivesThePath() {
    const struct {
        const char* typed;
        const char* file;
    } cases[] = {{"Strip", "Strip.HRL"}, {"Reno.hrl", "Reno.hrl"}, {"VEGAS", "Vegas.HRL"}};
    for (const auto& c : cases) {
        Fixture f(frmOpenDialog::SaveMode);
        f.typeAndOk(QString::fromLatin1(c.typed));
        QVERIFY(f.asked.isEmpty());
        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
        // An existing file in another case is the one overwritten, not a twin beside it.
        QCOMPARE(f.dialog.Filename, f.dir.path() + "/" + QString::fromLatin1(c.file));
    }
}

void frmFileDialogTest::openPicksAListedFile() {
    Fixture f(frmOpenDialog::OpenMode);
    f.typeAndOk(QStringLiteral("  ATLANTIC.HRL "));
    QVERIFY(f.asked.isEmpty());
    QCOMPARE(f.dialog.Filename, f.dir.path() + "/atlantic.hrl");
}

void frmFileDialogTest::openRefusesAMissingFile() {
    const char* names[] = {"Reno.HRL", "../Vegas.HRL", ""};
    for (const char* name : names) {
        Fixture f(frmOpenDialog::OpenMode);
        f.typeAndOk(QString::fromLatin1(name));
        QCOMPARE(f.asked.size(), 1);
        QCOMPARE(int(f.asked[0].icon), int(QMessageBox::Warning));
        QCOMPARE(f.asked[0].text,
                 QStringLiteral("The file '%1' does not exist.\nPlease select a file from the list.")
                     .arg(QString::fromLatin1(name)));
        QVERIFY(f.dialog.isVisible());
        QVERIFY(f.dialog.txtFileName->text().isEmpty());
    }
}

void frmFileDialogTest::cancelAndCloseGiveNoFile() {
    {
        Fixture f(frmOpenDialog::OpenMode);
        f.dialog.txtFileName->setText("Vegas.HRL");
        f.dialog.cmdCancel->click();
        QCOMPARE(f.dialog.Filename, QString());
    }
    {
        Fixture f(frmOpenDialog::SaveMode);
        f.dialog.close();
        QCOMPARE(f.dialog.Filename, QString());
    }
    {
        Fixture f(frmOpenDialog::OpenMode);
        QTest::keyClick(&f.dialog, Qt::Key_Escape);
        QCOMPARE(f.dialog.Filename, QString());
    }
}

void frmFileDialogTest::deleteAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void frmFileDialogTest::deleteAsksFirst() {
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    Fixture f(frmOpenDialog::OpenMode, QMessageBox::StandardButton(answer));
    // Nothing selected: nothing asked.
    QTest::keyClick(f.dialog.File1, Qt::Key_Delete);
    QVERIFY(f.asked.isEmpty());

    f.dialog.File1->setCurrentRow(2);
    QTest::keyClick(f.dialog.File1, Qt::Key_Delete);
    QCOMPARE(f.asked.size(), 1);
    QCOMPARE(int(f.asked[0].icon), int(QMessageBox::Question));
    QCOMPARE(f.asked[0].text, QStringLiteral("Are you sure you want to delete Zed.HRL?"));
    QCOMPARE(QFile::exists(f.dir.filePath("Zed.HRL")), !deleted);
    QCOMPARE(f.listed().contains("Zed.HRL"), !deleted);
    QVERIFY(f.dialog.txtFileName->text().isEmpty());
}

void frmFileDialogTest::chooseRunsTheWholeRoundTrip() {
    QTemporaryDir dir;
    QTimer poll;
    poll.setInterval(5);
    QString title;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<frmOpenDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        title = dialog->windowTitle();
        dialog->txtFileName->setText(QStringLiteral("Trip"));
        dialog->cmdOK->click();
    });
    poll.start();
    const QString chosen =
        frmOpenDialog::Choose(nullptr, frmOpenDialog::SaveMode, dir.path(), "Save Play Set", "*.SET");
    QCOMPARE(title, QStringLiteral("Save Play Set"));
    QCOMPARE(chosen, dir.path() + "/Trip.SET");
}

void frmFileDialogTest::replacingAFileAsksFirst() {
    for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        Fixture f(frmOpenDialog::SaveMode, answer);
        f.dialog.AskBeforeReplacing = true;
        f.typeAndOk(QStringLiteral("vegas"));
        QCOMPARE(f.asked.size(), 1);
        QCOMPARE(f.asked[0].icon, QMessageBox::Question);
        QCOMPARE(f.asked[0].text,
                 QStringLiteral("The file 'Vegas.HRL' already exists.\nDo you want to replace it?"));
        // No keeps the dialog open with the name, for another one; Yes gives the existing file.
        QCOMPARE(f.dialog.isVisible(), answer == QMessageBox::No);
        QCOMPARE(f.dialog.txtFileName->text(), QStringLiteral("vegas"));
        if (answer == QMessageBox::Yes) QCOMPARE(f.dialog.Filename, f.dir.path() + "/Vegas.HRL");
    }
    // A new name is not asked about.
    Fixture f(frmOpenDialog::SaveMode, QMessageBox::No);
    f.dialog.AskBeforeReplacing = true;
    f.typeAndOk(QStringLiteral("Reno"));
    QVERIFY(f.asked.isEmpty());
    QCOMPARE(f.dialog.Filename, f.dir.path() + "/Reno.HRL");
}

QTEST_MAIN(frmFileDialogTest)
#include "frmFileDialogTest.moc"
