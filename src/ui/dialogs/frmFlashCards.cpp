/*
 * Runs the flash-card counting drill window. The constructor builds the felt of shadow labels, the
 * three pace lists, the buttons and the F, P and S shortcuts. It then creates a
 * counting::FlashCardDrill that deals through a View into picFlash and picProgress, and calls the
 * table's FlashCardsOpened. Flips come from the button, the F key or tmrFlip_, and each command
 * does nothing while the host reports the dealer playing. A count-down run lives in run_ from its
 * start until a pause or the empty shoe, when endRun asks for the count, judges it and may store a
 * best time; finish(), from done() or the destructor, calls FlashCardsClosed once.
 */
#include "ui/dialogs/frmFlashCards.h"

#include "ui/dialogs/DialogHost.h"

#include "common/ErrorReport.h"
#include "common/Vb.h"
#include "players/DrillRecords.h"
#include "settings/Settings.h"
#include "table/Table.h"
#include "ui/CardImages.h"
#include "ui/InputHelpers.h"
#include "ui/PicturePanel.h"
#include "ui/ShoeGauge.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace {

QFont PanelFont(double points, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// kText colours every label; kCardArea fills picFlash, which sits on the kFelt panel.
const QColor kText(255, 255, 160);
const QColor kFelt(0x0b, 0x5e, 0x2e);
const QColor kCardArea(0x08, 0x4a, 0x24);

// 1 gives "1 deck" and 6 gives "6 decks".
QString DecksText(int decks) {
    return QString::number(decks) + (decks == 1 ? QStringLiteral(" deck") : QStringLiteral(" decks"));
}

} // namespace

// The drill's shoe deals onto the card area and moves the drill's own progress bar; nothing reaches the
// table's felt, gauge or cut card.
class frmFlashCards::View : public DeckView {
public:
    explicit View(frmFlashCards& owner) : owner_(owner) {}
    // The card's face-up state is stored in cards_ before DrawCard paints it at x, y on picFlash.
    void CardDealt(const cCard& card, int faceUpDown, int x, int y) override {
        owner_.cards_.SetCardStatus(card.Absolute, faceUpDown);
        owner_.cards_.DrawCard(owner_.picFlash, card.Absolute, x, y);
    }
    // Only the percentage reaches the drill's gauge; no caption is passed.
    void DrawShoeProgress(int percent) override { owner_.picProgress->setProgress(percent, QString()); }

private:
    frmFlashCards& owner_;
};

frmFlashCards::frmFlashCards(DialogHost& host, CardImages& cards, QWidget* owner, RandomSource* random)
    : QDialog(owner), host_(host), settings_(host.settings()), table_(host.table()), cards_(cards) {
    setObjectName(QStringLiteral("frmFlashCards"));
    setWindowTitle(QStringLiteral("Flash Cards"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    // loading_ keeps the list handlers from touching pace_ until construction is over.
    loading_ = true;

    // ---- The felt: heading, card area, counts and the shoe's progress
    auto* felt = new PicturePanel(QStringLiteral("picFlashFelt"), this);
    felt->setBackgroundColor(kFelt);
    felt->setFixedSize(530, 196);
    const QFont small = PanelFont(8.4);
    const QFont bold = PanelFont(8.4, true);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    lblHeading = ShadowLabel(felt, QStringLiteral("lblHeading"), QRect(10, 6, 510, 30), small,
                             Qt::AlignLeft | Qt::AlignTop, HeadingText(), kText);
    lblHeading.front()->setWordWrap(true);
    // The text and its shadow must wrap alike, or the shadow would no longer sit under the text.
    lblHeading.shadow()->setWordWrap(true);

    picFlash = new PicturePanel(QStringLiteral("picFlash"), felt);
    picFlash->setBackgroundColor(kCardArea);
    picFlash->setGeometry(10, 42, 342, 142);

    // cx is the caption column and vx the value column. The System and Decks values start 36
    // pixels left of vx, giving their longer text 110 pixels.
    const int cx = 366, vx = 456;
    lblSystemCaption = ShadowLabel(felt, QStringLiteral("lblSystemCaption"), QRect(cx, 46, 90, 16), small,
                                   left, QStringLiteral("System:"), kText);
    lblSystem = ShadowLabel(felt, QStringLiteral("lblSystem"), QRect(vx - 36, 46, 110, 16), bold, left,
                            vb::FileBaseName(settings_.CountingSystem), kText);
    lblDecksCaption = ShadowLabel(felt, QStringLiteral("lblDecksCaption"), QRect(cx, 66, 90, 16), small, left,
                                  QStringLiteral("Decks:"), kText);
    lblDecks = ShadowLabel(felt, QStringLiteral("lblDecks"), QRect(vx - 36, 66, 110, 16), bold, left,
                           QString(), kText);
    lblRunningCaption = ShadowLabel(felt, QStringLiteral("lblRunningCaption"), QRect(cx, 96, 90, 16), small,
                                    left, QStringLiteral("Running Count:"), kText);
    // The count values start as "." and are filled only while Show Count is on.
    lblRunningCount = ShadowLabel(felt, QStringLiteral("lblRunningCount"), QRect(vx, 96, 64, 16), bold, left,
                                  QStringLiteral("."), kText);
    lblTrueCaption = ShadowLabel(felt, QStringLiteral("lblTrueCaption"), QRect(cx, 116, 90, 16), small, left,
                                 QStringLiteral("True Count:"), kText);
    lblTrueCount = ShadowLabel(felt, QStringLiteral("lblTrueCount"), QRect(vx, 116, 64, 16), bold, left,
                               QStringLiteral("."), kText);
    lblRemainingCaption = ShadowLabel(felt, QStringLiteral("lblRemainingCaption"), QRect(cx, 146, 150, 16),
                                      small, left, QStringLiteral("Cards Remaining..."), kText);
    picProgress = new ShoeGauge(felt);
    picProgress->setObjectName(QStringLiteral("picProgress"));
    picProgress->setGeometry(cx, 166, 150, 14);

    // ---- Lists and buttons
    auto list = [this](const char* name, const QStringList& entries, int selected) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->addItems(entries);
        box->setCurrentIndex(selected);
        box->setMaxVisibleItems(12);
        input::InstallDownOpensList(box);
        return box;
    };
    cboCards = list("cboCards", counting::FlashCardsList(), 0);
    // Speed starts on its second entry and the others on their first. The handlers are connected
    // later and only run on changes, so these starting indexes must agree with pace_'s default
    // values.
    cboSpeed = list("cboSpeed", counting::FlashSpeedList(), 1);
    cboCountDown = list("cboCountDown", counting::FlashCountDownList(), 0);
    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(12);
    const char* captions[] = {"Cards", "Speed", "Count Down"};
    QComboBox* boxes[] = {cboCards, cboSpeed, cboCountDown};
    for (int i = 0; i < 3; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(captions[i]), this);
        caption->setBuddy(boxes[i]);
        lists->addWidget(caption, 0, i);
        lists->addWidget(boxes[i], 1, i);
    }

    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // With no auto-default buttons, Enter in the window doesn't press whichever button has the
        // focus.
        b->setAutoDefault(false);
        return b;
    };
    cmdFlip = button("cmdFlip", "&Flip");
    cmdAutoFlip = button("cmdAutoFlip", "&Auto Flip");
    cmdShowCount = button("cmdShowCount", "&Show Count");
    cmdClose = button("cmdClose", "&Close");
    cmdHelp = button("cmdHelp", "Help");
    cmdFlip->setToolTip(QStringLiteral("Flip the next cards (F)."));
    cmdAutoFlip->setToolTip(
        QStringLiteral("Flip on a timer; a Count Down run asks for your count at the end (P)."));
    cmdShowCount->setToolTip(QStringLiteral("Show or hide the running and true count (S)."));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdFlip, cmdAutoFlip, cmdShowCount, cmdClose})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdHelp);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(10, 10, 10, 10);
    page->setSpacing(10);
    page->addWidget(felt);
    page->addLayout(lists);
    page->addLayout(buttons);
    page->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdFlip, &QPushButton::clicked, this, [this] { Flip(); });
    connect(cmdAutoFlip, &QPushButton::clicked, this, [this] { cmdAutoFlip_Click(); });
    connect(cmdShowCount, &QPushButton::clicked, this, [this] { cmdShowCount_Click(); });
    // Closing is refused while the dealer plays, like every other command.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (!busy()) reject();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { Help(); });
    // Each list change updates pace_ and copies its interval into the timer, so a running auto
    // flip takes the new pace at once. Index -1 comes from a cleared list and is ignored.
    connect(cboCards, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (loading_ || index < 0) return;
        pace_.chooseCards(index);
        tmrFlip_.setInterval(pace_.interval);
    });
    connect(cboSpeed, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (loading_ || index < 0) return;
        pace_.chooseSpeed(index);
        tmrFlip_.setInterval(pace_.interval);
    });
    connect(cboCountDown, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (loading_ || index < 0) return;
        pace_.chooseCountDown(index);
        // The speed list is disabled whenever pace_.countDown() reports a count-down pace.
        cboSpeed->setEnabled(!pace_.countDown());
        tmrFlip_.setInterval(pace_.interval);
    });
    // F, P and S work wherever the focus is, a list included.
    auto key = [this](Qt::Key k, void (frmFlashCards::*command)()) {
        auto* shortcut = new QShortcut(QKeySequence(k), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, command);
    };
    key(Qt::Key_F, &frmFlashCards::Flip);
    key(Qt::Key_P, &frmFlashCards::cmdAutoFlip_Click);
    key(Qt::Key_S, &frmFlashCards::cmdShowCount_Click);

    // Each tick is one Flip, and Flip itself ignores ticks while the dealer plays.
    connect(&tmrFlip_, &QTimer::timeout, this, [this] { Flip(); });
    tmrFlip_.setInterval(pace_.interval);

    // ---- The drill's own shoe; the table's count is kept aside until the window closes.
    view_ = std::make_unique<View>(*this);
    // The drill gets a shoe of its own from the game's deck count, count values and start count,
    // and deals through view_, which must therefore exist first.
    drill_ = std::make_unique<counting::FlashCardDrill>(settings_.NumDecks, settings_.CountValues,
                                                        settings_.StartCount, view_.get(), random);
    lblDecks.setText(DecksText(drill_->NumDecks()));
    // The table is told before any flip can happen; finish() makes the matching FlashCardsClosed
    // call.
    if (table_) table_->FlashCardsOpened();
    loading_ = false;
    cmdFlip->setFocus();
}

frmFlashCards::~frmFlashCards() {
    // A window destroyed without being closed still gives the table back its flags and count.
    finish();
}

// While the host's dealer is playing, every command, every timer flip and Close return without
// acting.
bool frmFlashCards::busy() const {
    return host_.DealerPlaying();
}

void frmFlashCards::Flip() {
    if (busy()) return;
    err::Guarded(QStringLiteral("frmflashcards.Flip"), 0, [&] {
        // The previous flip's cards are wiped, so picFlash shows only the newest cardsPerFlip
        // cards.
        picFlash->clearDrawing();
        drill_->Flip(pace_.cardsPerFlip);
        if (showCount_) showCounts();
        // The gauge is set from PercentDelt after every flip, whether or not the drill reported
        // progress through the view.
        picProgress->setProgress(drill_->PercentDelt(), QString());
        picFlash->update();
    });
    // A count-down run ends with its shoe.
    if (run_ && drill_->ShoeEmpty()) endRun();
}

void frmFlashCards::showCounts() {
    lblRunningCount.setText(QString::number(drill_->RunningCount()));
    lblTrueCount.setText(QString::number(drill_->TrueCount()));
}

void frmFlashCards::cmdShowCount_Click() {
    if (busy()) return;
    // Hiding blanks both counts; showing fills them at once, and Flip keeps them current while
    // they are shown.
    showCount_ = !showCount_;
    if (showCount_) {
        showCounts();
        cmdShowCount->setText(QStringLiteral("&Hide Count"));
    } else {
        lblRunningCount.setText(QString());
        lblTrueCount.setText(QString());
        cmdShowCount->setText(QStringLiteral("&Show Count"));
    }
}

// Start and pause share one button and the P key. Pausing a count-down run ends it and asks for
// the count, so a run can't be resumed.
void frmFlashCards::cmdAutoFlip_Click() {
    if (busy()) return;
    if (!tmrFlip_.isActive()) {
        startAutoFlip();
    } else {
        stopAutoFlip();
        if (run_) endRun();
    }
}

void frmFlashCards::startAutoFlip() {
    // A new run opens only for a count-down pace with no run going; other paces just flip on the
    // timer.
    if (pace_.countDown() && !run_) {
        run_ = Run{};
        // Only a run through a whole shoe can stand as a time for that many decks.
        run_->wholeShoe = drill_->FreshShoe() || drill_->ShoeEmpty();
        // The clock starts before the timer, so the wait before the first flip counts in the time.
        run_->clock.start();
    }
    tmrFlip_.start(pace_.interval);
    cmdAutoFlip->setText(QStringLiteral("&Pause"));
}

void frmFlashCards::stopAutoFlip() {
    tmrFlip_.stop();
    cmdAutoFlip->setText(QStringLiteral("&Auto Flip"));
}

// Reached when the shoe runs out during a run or when the player pauses one. run_ is cleared
// before the question, so countDownRunning is false and the timer stopped while the player
// answers.
void frmFlashCards::endRun() {
    stopAutoFlip();
    if (!run_) return;
    const qint64 ms = run_->clock.elapsed();
    // A whole-shoe time needs both ends: the run began on a fresh or empty shoe and ends on an
    // empty one. A pause halfway through gives false.
    const bool wholeShoe = run_->wholeShoe && drill_->ShoeEmpty();
    run_.reset();
    const int decks = drill_->NumDecks();
    const QString question = wholeShoe
                                 ? QStringLiteral("That was the whole shoe.\nWhat is your running count?")
                                 : QStringLiteral("Count Down stopped.\nWhat is your running count?");
    const std::optional<int> answer = host_.AskNumber(this, QStringLiteral("Count Down"), question);
    // Cancelling the question records nothing. closed_ means the window closed while the question
    // was open, and then nothing is judged or written.
    if (!answer || closed_) return;
    // The table's record of the player when it has one: it may hold a bet placed since its last save, and
    // writing the file beside it would let its next save put the old best time back.
    std::optional<players::PlayerRecord> own;
    players::PlayerRecord* profile = table_ ? table_->CurrentPlayerRecord() : nullptr;
    // Without a table record, the player's file is read into own, which lives until endRun
    // returns. With no player file there is no profile and no best time.
    if (!profile && settings_.PlayerFile) profile = &own.emplace(settings_.PlayerFile->path());
    // The best is kept per deck count, so a 6-deck time is compared only with 6-deck times.
    const std::optional<qint64> best = profile ? players::ReadCountDownBest(*profile, decks) : std::nullopt;
    const counting::CountDownAnswer result =
        counting::JudgeCountDown(*answer, drill_->RunningCount(), ms, wholeShoe, best);
    QString text = result.right ? QStringLiteral("Right! The running count is %1.").arg(result.runningCount)
                                : QStringLiteral("Not quite: the running count is %1 (you said %2).")
                                      .arg(result.runningCount)
                                      .arg(*answer);
    text += QStringLiteral("\nTime: ") + counting::FormatRunTime(ms);
    // A new best is written only into a profile; without one the player is told how to keep it.
    if (result.newBest && profile) {
        players::WriteCountDownBest(*profile, decks, ms);
        text += QStringLiteral("\nA new best time for ") + DecksText(decks) + QStringLiteral("!");
    } else if (result.newBest) {
        text += QStringLiteral("\nSelect a Player to keep your best times.");
    } else if (best) {
        text += QStringLiteral("\nBest time for ") + DecksText(decks) + QStringLiteral(": ") +
                counting::FormatRunTime(*best);
    }
    if (!wholeShoe) text += QStringLiteral("\nOnly a count through a whole shoe is timed for a best time.");
    host_.Tell(this, text);
}

QString frmFlashCards::HeadingText() {
    return QStringLiteral(
        "Flipping is based on Current Game Options.  If you wish to change the Counting System "
        "or Number of Decks you can do so from the Main Screen.");
}

QString frmFlashCards::HelpText() {
    return QStringLiteral(
        "You can use Flash Cards to flip 1 to 4 cards at a time to help you practice card counting. "
        "Try the Auto Flip feature and sit back and watch the cards flip automatically at a preset speed. "
        "If you use the Count Down mode, you'll be trying to count down the equivalent of 1 deck in 'X' "
        "number "
        "of seconds. "
        "Your ultimate goal should be to count down a single deck of cards in about 30 seconds. ");
}

// Shows HelpText through the host, but not while the dealer plays.
void frmFlashCards::Help() {
    if (busy()) return;
    host_.Tell(this, HelpText());
}

// closed_ makes this run once, though both done() and the destructor call it.
void frmFlashCards::finish() {
    if (closed_) return;
    closed_ = true;
    // The timer goes first, so no flip can come after the table has its count back.
    tmrFlip_.stop();
    // An open run is dropped without asking for the count.
    run_.reset();
    if (table_) table_->FlashCardsClosed();
}

// finish runs before QDialog::done, so Close, Escape and any other ending give the table back its
// state before the window hides.
void frmFlashCards::done(int result) {
    finish();
    QDialog::done(result);
}
