#pragma once
// The program's own message window and the two ways of telling the player something: a short remark in
// the advice box of the table, or this modal window with its shadowed text on dark felt. Start-up
// notices add a box for not showing them again, kept as a flag in section "Messages" of TBX.DAT.

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;
struct Settings;

// Notice numbers of the message window and the keys of their flags.
namespace notices {
inline constexpr int kTours = 1;
inline constexpr int kColors = 2;
inline constexpr int kResolution = 3;
inline constexpr int kNoSoundCard = 4;
inline constexpr int kNoCurrentPlayer = 5;
// The flag's key in section "Messages"; "" for a number without one.
QString Key(int messageID);
// The in-memory flag of a notice in settings; nullptr for a number without one.
bool* Flag(Settings& settings, int messageID);
} // namespace notices

// A status colour as stored: red + 256 * green + 65536 * blue.
QColor ColorFromStored(int32_t stored);

class frmMessage : public QDialog {
    Q_OBJECT
public:
    // settings may be null: the window then writes no notice flag.
    explicit frmMessage(QWidget* owner = nullptr, Settings* settings = nullptr);

    // The text in both copies, the front one in the status colour.
    void SetMessage(const QString& text, const QColor& statusColor);
    // Makes the window a notice: the don't-show box appears, unticked.
    void SetNotice(int messageID);

    int MessageID = 0;
    bool IsNotice() const { return isNotice_; }

    // Controls, named as the rest of the program and the tests know them.
    QLabel* picture = nullptr;
    QWidget* piclabel = nullptr;
    QLabel* lblmessage = nullptr;
    QLabel* lblmessageShadow = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QCheckBox* chkDontShow = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    // The wheel over the text scrolls it, as over the scroll bar.
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOutMessage();
    void VScroll1_Change(int value);
    void cmdOK_Click();

    Settings* settings_;
    bool isNotice_ = false;
};

// Owns the MessageShowing flag and routes every message of the table.
class MessageCenter {
public:
    using AdviceSink = std::function<void(const QString& text)>;

    void SetSettings(Settings* settings) { settings_ = settings; }
    // The table window puts advice texts into both copies of its advice label and repaints.
    void SetAdviceSink(AdviceSink sink) { advice_ = std::move(sink); }

    // True while ShowTableMessage or a notice runs; the felt ignores clicks meanwhile.
    bool MessageShowing() const { return messageShowing_; }

    // Shows the first of the "|"-separated alternatives in the advice box (toAdviceBox) or in the modal
    // message window. kind ("Announce", "Greet", "GetAttention") names the message; it is not shown.
    void ShowTableMessage(const QString& text, QWidget* owner, const QString& kind = QString(),
                          bool toAdviceBox = false);
    // A start-up notice with the box for not showing it again.
    void ShowOptionalMessage(const QString& text, int messageID, QWidget* owner = nullptr);
    // Whether a notice is still wanted (its flag in memory; yes without settings).
    bool NoticeWanted(int messageID) const;
    // Places a message window before it opens (the table puts it where it hides no cards); without one
    // the window is centred on its owner.
    void SetPlacer(std::function<void(QWidget* window)> placer) { placer_ = std::move(placer); }

    QColor StatusColor() const;

private:
    Settings* settings_ = nullptr;
    AdviceSink advice_;
    std::function<void(QWidget*)> placer_;
    bool messageShowing_ = false;
};
