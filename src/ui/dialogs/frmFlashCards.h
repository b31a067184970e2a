#pragma once
// "Flash Cards": a counting drill away from the table. It flips one to four cards at a time from a shoe of
// its own (as many decks as the game options deal), by hand or on a timer, and shows on request the running
// and true count of what has been flipped. A count-down pace passes one deck in a chosen number of
// seconds; a count-down run ends with the player giving the count, timed, with a best time per number of
// decks kept in the player's profile.
//
// The drill's shoe, state and view are its own: the table's shoe, gauge, cut card and running count are
// as they were when the window closes, however it closes.

#include "training/counting/FlashCards.h"
#include "ui/ShadowLabel.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class CardImages;
class DialogHost;
class PicturePanel;
class QComboBox;
class QPushButton;
class RandomSource;
class ShoeGauge;
class Table;
struct Settings;

class frmFlashCards : public QDialog {
    Q_OBJECT
public:
    // host.table() may be null (no game yet). random null: clock-seeded shuffles.
    frmFlashCards(DialogHost& host, CardImages& cards, QWidget* owner = nullptr,
                  RandomSource* random = nullptr);
    ~frmFlashCards() override;

    void Flip();
    void cmdAutoFlip_Click();
    void cmdShowCount_Click();
    void Help();
    static QString HelpText();
    static QString HeadingText();

    counting::FlashCardDrill& drill() { return *drill_; }
    const counting::FlashPace& pace() const { return pace_; }
    bool countDownRunning() const { return run_.has_value(); }
    QTimer& timer() { return tmrFlip_; }

    PicturePanel* picFlash = nullptr;
    ShoeGauge* picProgress = nullptr;
    QComboBox* cboCards = nullptr;
    QComboBox* cboSpeed = nullptr;
    QComboBox* cboCountDown = nullptr;
    QPushButton* cmdFlip = nullptr;
    QPushButton* cmdAutoFlip = nullptr;
    QPushButton* cmdShowCount = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;
    ShadowLabel lblHeading, lblSystemCaption, lblSystem, lblDecksCaption, lblDecks, lblRunningCaption,
        lblRunningCount, lblTrueCaption, lblTrueCount, lblRemainingCaption;

protected:
    void done(int result) override;

private:
    class View;
    struct Run {
        bool wholeShoe = false;
        QElapsedTimer clock;
    };

    bool busy() const;
    void showCounts();
    void startAutoFlip();
    void stopAutoFlip();
    void endRun();
    // Stops the timer and gives the table back its flags and running count; once.
    void finish();

    DialogHost& host_;
    Settings& settings_;
    Table* table_;
    CardImages& cards_;
    std::unique_ptr<View> view_;
    std::unique_ptr<counting::FlashCardDrill> drill_;
    counting::FlashPace pace_;
    bool showCount_ = false;
    bool loading_ = false;
    bool closed_ = false;
    std::optional<Run> run_;
    QTimer tmrFlip_;
};
