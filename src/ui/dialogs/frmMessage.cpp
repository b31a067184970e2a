#include "ui/dialogs/frmMessage.h"

#include "common/ErrorReport.h"
#include "common/Vb.h"
#include "settings/Settings.h"
#include "ui/art/ShellArt.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace notices {

QString Key(int messageID) {
    switch (messageID) {
    case kTours:
        return QStringLiteral("Tours");
    case kColors:
        return QStringLiteral("Colors");
    case kResolution:
        return QStringLiteral("Resolution");
    case kNoSoundCard:
        return QStringLiteral("NoSoundCard");
    case kNoCurrentPlayer:
        return QStringLiteral("NoCurrentPlayer");
    default:
        return QString();
    }
}

bool* Flag(Settings& settings, int messageID) {
    switch (messageID) {
    case kTours:
        return &settings.Tours;
    case kColors:
        return &settings.Colors;
    case kResolution:
        return &settings.Resolution;
    case kNoSoundCard:
        return &settings.NoSoundCard;
    case kNoCurrentPlayer:
        return &settings.NoCurrentPlayer;
    default:
        return nullptr;
    }
}

} // namespace notices

QColor ColorFromStored(int32_t stored) {
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

namespace {
// The panel's designed place and the message's place on it.
constexpr QRect kPictureRect(3, 5, 82, 160);
constexpr QRect kPanelRect(93, 5, 222, 164);
constexpr int kMessageLeft = 1;
constexpr int kMessageTop = -2;
constexpr int kMessageWidth = 209;
constexpr int kMessageDesignedHeight = 267;
constexpr QSize kDesignedSize(342, 198);
constexpr QRect kScrollRect(319, 4, 18, 165);
constexpr QPoint kOKPlace(255, 174);
constexpr QPoint kDontShowPlace(3, 177);
// How much taller than designed the window may grow for a long text.
constexpr int kMostGrowth = 240;
} // namespace

frmMessage::frmMessage(QWidget* owner, Settings* settings) : QDialog(owner), settings_(settings) {
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(err::ProgramTitle());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    setFixedSize(kDesignedSize);

    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setGeometry(kPictureRect);
    picture->setFrameShape(QFrame::Box);
    picture->setLineWidth(1);
    picture->setAlignment(Qt::AlignCenter);
    const qreal dpr = devicePixelRatioF();
    picture->setPixmap(shellart::ProgramPicture(dpr));

    piclabel = new QWidget(this);
    piclabel->setObjectName(QStringLiteral("piclabel"));
    piclabel->setGeometry(kPanelRect);
    piclabel->setAutoFillBackground(true);
    QPalette panel = piclabel->palette();
    panel.setColor(QPalette::Window, QColor(0x00, 0x40, 0x00));
    piclabel->setPalette(panel);

    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.6);
    // The shadow is made first so it lies under the message.
    lblmessageShadow = new QLabel(piclabel);
    lblmessage = new QLabel(piclabel);
    lblmessageShadow->setObjectName(QStringLiteral("lblmessageShadow"));
    lblmessage->setObjectName(QStringLiteral("lblmessage"));
    for (QLabel* label : {lblmessageShadow, lblmessage}) {
        label->setFont(font);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setAutoFillBackground(false);
        label->setTextFormat(Qt::PlainText);
        // The text sits inside the panel with a little air above and beside it, not on its edge.
        label->setContentsMargins(5, 9, 5, 4);
    }
    for (QWidget* w : {piclabel, static_cast<QWidget*>(lblmessageShadow), static_cast<QWidget*>(lblmessage)})
        w->installEventFilter(this);
    QPalette shadow = lblmessageShadow->palette();
    shadow.setColor(QPalette::WindowText, Qt::black);
    lblmessageShadow->setPalette(shadow);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(kScrollRect);
    VScroll1->setSingleStep(10);
    VScroll1->setPageStep(50);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { VScroll1_Change(v); });

    chkDontShow = new QCheckBox(QStringLiteral("&Don't Show This Message Again."), this);
    chkDontShow->setObjectName(QStringLiteral("chkDontShow"));
    chkDontShow->move(kDontShowPlace);
    chkDontShow->adjustSize();
    chkDontShow->hide();

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(QRect(kOKPlace, QSize(82, 22)));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    SetMessage(QString(), QColor(Qt::yellow));
}

void frmMessage::SetMessage(const QString& text, const QColor& statusColor) {
    lblmessage->setText(text);
    lblmessageShadow->setText(text);
    QPalette front = lblmessage->palette();
    front.setColor(QPalette::WindowText, statusColor);
    lblmessage->setPalette(front);
    layOutMessage();
}

void frmMessage::SetNotice(int messageID) {
    MessageID = messageID;
    isNotice_ = true;
    chkDontShow->setChecked(false);
    chkDontShow->show();
}

void frmMessage::layOutMessage() {
    err::Guarded(QStringLiteral("frmMessage.Form_Load"), 0, [&] {
        // The message is as tall as its text needs, at least as designed; the scroll bar then runs just far
        // enough to bring the last line into the panel.
        const int needed = lblmessage->heightForWidth(kMessageWidth) + 4;
        const int height = std::max(kMessageDesignedHeight, needed);
        lblmessage->setGeometry(kMessageLeft, kMessageTop, kMessageWidth, height);
        lblmessageShadow->setGeometry(kMessageLeft + 1, kMessageTop + 1, kMessageWidth, height);
        // A text longer than the panel makes the window taller, so a help text or an explanation is read
        // whole rather than cut off at a line the player may take for its end; only a very long one scrolls.
        const int grow = std::clamp(needed + kMessageTop - kPanelRect.height(), 0, kMostGrowth);
        setFixedSize(kDesignedSize.width(), kDesignedSize.height() + grow);
        piclabel->setGeometry(kPanelRect.adjusted(0, 0, 0, grow));
        picture->move(kPictureRect.topLeft() + QPoint(0, grow / 2));
        VScroll1->setGeometry(kScrollRect.adjusted(0, 0, 0, grow));
        cmdOK->move(kOKPlace + QPoint(0, grow));
        chkDontShow->move(kDontShowPlace + QPoint(0, grow));
        VScroll1->setRange(0, std::max(0, needed + kMessageTop - piclabel->height()));
        VScroll1->setValue(0);
        VScroll1_Change(0);
    });
}

void frmMessage::wheelEvent(QWheelEvent* event) {
    if (VScroll1->maximum() > 0)
        QCoreApplication::sendEvent(VScroll1, event);
    else
        QDialog::wheelEvent(event);
}

bool frmMessage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel &&
        (watched == piclabel || watched == lblmessage || watched == lblmessageShadow)) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmMessage::VScroll1_Change(int value) {
    lblmessage->move(kMessageLeft, kMessageTop - value);
    lblmessageShadow->move(kMessageLeft + 1, kMessageTop - value + 1);
    piclabel->update();
}

void frmMessage::cmdOK_Click() {
    err::Guarded(QStringLiteral("frmMessage.cmdOK_Click"), 0, [&] {
        if (isNotice_ && settings_) {
            const QString key = notices::Key(MessageID);
            if (!key.isEmpty()) {
                const bool stillShown = !chkDontShow->isChecked();
                settings_->SettingsIni.SaveSetting(QStringLiteral("Messages"), key, stillShown);
                if (bool* flag = notices::Flag(*settings_, MessageID)) *flag = stillShown;
            }
        }
    });
    accept();
}

QColor MessageCenter::StatusColor() const {
    return ColorFromStored(settings_ ? settings_->ColorStatus : 65535);
}

bool MessageCenter::NoticeWanted(int messageID) const {
    if (!settings_) return true;
    const bool* flag = notices::Flag(*settings_, messageID);
    return flag ? *flag : true;
}

void MessageCenter::ShowTableMessage(const QString& text, QWidget* owner, const QString& kind,
                                     bool toAdviceBox) {
    (void)kind;
    if (text.trimmed().isEmpty()) return;
    const bool wasShowing = messageShowing_;
    messageShowing_ = true;
    err::Guarded(QStringLiteral("theGame.ShowTableMessage"), 0, [&] {
        const QString shown = vb::FirstAlternative(text);
        if (toAdviceBox) {
            if (advice_) advice_(shown);
            if (owner) owner->update();
            return;
        }
        frmMessage box(owner, settings_);
        box.SetMessage(shown, StatusColor());
        if (placer_) placer_(&box);
        box.exec();
        if (owner) owner->update();
    });
    messageShowing_ = wasShowing;
}

void MessageCenter::ShowOptionalMessage(const QString& text, int messageID, QWidget* owner) {
    const bool wasShowing = messageShowing_;
    messageShowing_ = true;
    err::Guarded(QStringLiteral("frmMessage.ShowOptionalMessage"), 0, [&] {
        frmMessage box(owner, settings_);
        box.SetMessage(text, StatusColor());
        box.SetNotice(messageID);
        if (placer_) placer_(&box);
        box.exec();
        if (owner) owner->update();
    });
    messageShowing_ = wasShowing;
}
