#include "app/frmAbout.h"

#include "common/ErrorReport.h"
#include "ui/art/ShellArt.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    setFixedSize(391, 225);
    setWindowTitle(QStringLiteral("About ") + err::ProgramTitle());

    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setFrameShape(QFrame::Box);
    picture->setLineWidth(1);
    picture->setGeometry(8, 8, shellart::kProgramPictureSize.width() + 2,
                         shellart::kProgramPictureSize.height() + 2);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(shellart::ProgramPicture(devicePixelRatioF()));

    lblTitle = new QLabel(err::ProgramTitle(), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(12);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setGeometry(104, 11, 259, 22);

    lblVersion = new QLabel(QStringLiteral("Version %1.%2.%3")
                                .arg(err::kVersionMajor)
                                .arg(err::kVersionMinor)
                                .arg(err::kVersionRevision),
                            this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    QFont versionFont = lblVersion->font();
    versionFont.setPointSizeF(7.8);
    versionFont.setBold(true);
    lblVersion->setFont(versionFont);
    lblVersion->setGeometry(104, 34, 264, lblVersion->sizeHint().height());

    lblDescription = new QLabel(QStringLiteral("A blackjack game and trainer: basic strategy, card counting, "
                                               "house rules and their advantage, drills and flash cards."),
                                this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setGeometry(104, 70, 264, 80);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(301, 192, 84, 23);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    // OK is both the default and the cancel button: Enter and Esc close the window the same way.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The etched separator: a dark line with a light one under it.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(8, 180, 385, 180);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(8, 181, 385, 181);
}
