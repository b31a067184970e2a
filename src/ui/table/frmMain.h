#pragma once
// The table window. It owns the settings and the game (Table) for the life of the program, shows the
// game through the TableView port, and passes the player's mouse, keys and menu commands to the game.
//
// Regions keep their control names as object names (picContainer, picStatus, picFelt, lblCurrentStatus…)
// and sit at the pixel places of the table's layout; FormResize lays them out again on every resize.

#include "settings/LoadRulesAndOptions.h"
#include "settings/Settings.h"
#include "table/TableView.h"
#include "table/TestPlayRun.h"
#include "ui/CardImages.h"
#include "ui/ShadowLabel.h"
#include "ui/art/Artwork.h"
#include "ui/dialogs/frmMessage.h"
#include "ui/table/IdleBlink.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

class PicturePanel;
class QAction;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;
class QMenu;
class QFrame;
class Table;
class RandomSource;
class SoundPlayer;
class MusicPlayer;
class FluidMidiDevice;
class StrategyAdvisor;
class StrategyFitCheck;
class TrainingPort;
class DialogHost;
class TableDialogHost;
class RoundSteps;
class TrainingAids;

class frmMain : public QMainWindow, public TableView, public LoadHooks {
    Q_OBJECT
public:
    struct Options {
        QString programFolder;
        // The shell's message routing; the window keeps its own when none is given.
        MessageCenter* messages = nullptr;
        std::function<void()> closeSplash;
        std::function<void()> showHelp;
        std::function<void(QWidget*)> showAbout;
        // The last step of closing: the shell closes every other window, then runs stopMusic.
        std::function<void(const std::function<void()>& stopMusic)> terminate;
        // Notices of the start-up checks (no sound card, 256 colours) are shown; tests turn them off.
        bool startupNotices = true;
        // Audio devices are opened; tests and screenshots run silent.
        bool audio = true;
        // Card decks to look for, best first (empty: the system's).
        QStringList deckFiles;
        // Where painted artwork is kept between starts (Artwork::setDiskCache); "" paints it every time.
        QString artworkCache;
    };

    explicit frmMain(Options options);
    ~frmMain() override;

    // The window's load. False when the program must end (no card images, screen too small, 16 colours).
    bool Form_Load();

    Settings& settings() { return settings_; }
    Table* table() const { return table_.get(); }
    CardImages& cards() { return cards_; }
    Artwork& artwork() { return art_; }

    // ---- Layout and status panel
    void FormResize();
    // The table is laid out at its designed size (the client area of a 771 x 490 window) or larger in one
    // direction, then drawn larger by one factor so it fills the window (game option ScaleTable); without
    // the option it keeps its size. TableScale is that factor, RenderRatio the pixel ratio of pictures.
    void FitTable();
    qreal TableScale() const { return tableScale_; }
    qreal RenderRatio() const;
    // The families and styles the table writes its texts in (each at one of its sizes).
    static QList<QFont> TextFonts();
    void CenterWindow();
    void ScaleStatusPanel(double scaleX, double scaleY);
    void CheckDisplayAndSound();
    void ReadLocaleSymbols();
    QString Money(int32_t amount) const;
    void UpdateGambler(const QString& name) override;
    void UpdateTrainingMode(const QString& text) override;
    void ShowPractice(const QString& caption) override; // PracticeCommands.cpp
    void ApplyStatusColor(int32_t color) override;
    void ShowSideBetSpot(int16_t sidebet) override;
    QColor StatusColor() const { return statusColor_; }
    void ShowAdvice(const QString& text);
    // Lays the chip stacks of 1, 5, 25, 100, 1000 and 10000 out on the felt.
    void DrawChipStacks(bool insurance, const QList<int32_t>& chips);

    // ---- Buttons of the action panel and the chip rack (1..5)
    void ActionButtonHighLight(int button);
    void BetButtonHighLight(int button);
    void ActionButtonDown(int button);
    void BetButtonDown(int button);
    void WipeActionPanel();
    void WipeChipRack();
    static int ButtonAt(bool chipRack, const QPointF& pos);
    int ActionButtonState(int button) const { return actionState_[size_t(button)]; }
    int BetButtonState(int button) const { return betState_[size_t(button)]; }

    // ---- Menus and colours
    void SetMenus();
    void mnuScreenColors_Click();
    QAction* menuAction(const QString& name) const;
    // Runs a menu command; while the dealer plays and the hands are settled it does nothing.
    void runCommand(const std::function<void()>& command);
    // Training: the strategy editor, and the play-error log menu by index (0 Start Logging, 1 View Log,
    // 2 Stop Logging). `generate`: the editor opens computing the strategy for the rules in force.
    void mnuBasicStrategies_Click(bool generate = false);
    void mnuErrorLogging_Click(int index);
    // What every dialog asks of the table (settings, game, messages, file chooser, training word).
    DialogHost& dialogHost();
    const Options& options() const { return options_; }
    // The routing of every message of the table and its dialogs.
    MessageCenter& messages() const { return *messages_; }
    // The training word shows the right move ("S", "H", "D", "P", "R") in red for a moment, then
    // "Error Logging" again.
    void SetErrorLabel(const QString& move);
    StrategyAdvisor& advisor() const { return *advisor_; }
    // Hint, Show the Odds and the strategy chart (TrainingAids.cpp).
    TrainingAids* trainingAids() const { return trainingAids_; }
    // Tells once when training starts with a strategy that is not the one computed for the rules.
    StrategyFitCheck* strategyFit() const { return strategyFit_; }
    // Automatic test play (with the setting Debug on): a double-click on the status text starts it,
    // another double-click or Esc stops it, and so does closing the window. The last run stays readable.
    void lblCurrentStatus_DblClick();
    void StartTestPlay();
    void StopTestPlay(TestPlayRun::StopReason reason = TestPlayRun::StopReason::Asked);
    bool TestPlayRunning() const { return testPlay_ && testPlay_->running(); }
    TestPlayRun* testPlay() const { return testPlay_.get(); }

    // The table's operations run as steps that wait (pauses, glides) without holding the window.
    RoundSteps& steps() const { return *steps_; }
    // The player's action on the table: refused while the dealer plays, as every input is then; otherwise
    // an operation still waiting in a pause or a glide ends at once and the action runs next (a key
    // pressed during the deal hurries the deal to its end, then acts). True when the action has ended
    // (rather than waiting in a pause of its own).
    bool PlayerAction(const std::function<void()>& action);

    // ---- TableView
    void CardDealt(const cCard& card, int x, int y) override;
    void CardTurned(const cCard& card) override;
    void CardMoved(const cCard& card, int fromX, int fromY) override;
    void CardOnChipArea(const cCard& card, int x, int y) override;
    void ClearFelt() override;
    void ClearChipArea() override;
    void Repaint() override;
    void ShowHandPointer(int x, int y) override;
    void HideHandPointer() override;
    void DrawShoeProgress(int percent) override;
    void SetShuffleMarker(double fraction) override;
    void ShowShuffleMarker(bool visible) override;
    void ShowCutCard(bool visible) override;
    void UpdateDeckLabel(const QString& text) override;
    void UpdateStatusLabel(const QString& text) override;
    void UpdateBetLabel(int32_t amount) override;
    void UpdateCurrentBalance(int32_t amount) override;
    void UpdateWins(int32_t wins, int32_t losses, int32_t pushes) override;
    void UpdateHandTotals(const QString& player, const QString& dealer) override;
    void ShowHandTotals(bool visible) override;
    void UpdateCurrentCount(const QString& text) override;
    void ShowStartNewGame(bool visible) override;
    void DrawBettedChips(const QList<int32_t>& chips) override;
    void DrawInsuranceChips(const QList<int32_t>& chips) override;
    void UpdateSideBetStake(int32_t amount) override;
    void ShowSideBetResult(bool winnerLit, bool lostLit) override;
    void ShowOverUnderMarker(bool visible, int x, int y) override;
    void ShowTableMessage(const QString& text, const QString& kind, bool adviceBox) override;
    void ClearAdvice() override { ShowAdvice(QString()); }
    void ShowOptionalMessage(const QString& text, int number) override;
    bool AskYesNo(const QString& title, const QString& text) override;
    void ShowInformation(const QString& title, const QString& text) override;
    void ShowWarning(const QString& title, const QString& text) override;
    void PlaySound(const QString& name, bool wait) override;
    void StartMusic(bool randomTrack, const QString& musicFile) override;
    void StopMusic() override;
    void Pause(int ms) override;

    // Moves a question or message that is about to open to where it covers none of the cards on the felt.
    void PlaceOffTheCards(QWidget* dialog);
    // The places of the cards on the felt (and of the chip stacks), in screen coordinates.
    QList<QRect> CardPlaces(bool withChips) const;
    QRect FeltToGlobal(const QRectF& rect) const;

    // Deals a few cards and chips through the window's own operations, to show the table off.
    void ShowDemo();

    // ---- Controls, by their names
    // The view that draws the table at its scale; the table's panels live in client, inside it.
    QGraphicsView* tableView = nullptr;
    QWidget* client = nullptr;
    PicturePanel* picContainer = nullptr;
    PicturePanel* picStatusContainer = nullptr;
    PicturePanel* picStatus = nullptr;
    QWidget* PicDeckStatus = nullptr;
    QFrame* SplitLine = nullptr;
    PicturePanel* picAdvice = nullptr;
    PicturePanel* picfeltcontainer = nullptr;
    PicturePanel* picFelt = nullptr;
    QWidget* shpCutCard = nullptr;
    PicturePanel* picAction = nullptr;
    PicturePanel* picS7 = nullptr;
    PicturePanel* PicOU = nullptr;
    PicturePanel* picChipArea = nullptr;
    PicturePanel* picspacer = nullptr;
    PicturePanel* picCurrBet = nullptr;
    PicturePanel* pic21spacer = nullptr;

    ShadowLabel lblCurrentStatus, lblWinsCaption, lblWins, lblCountCaption, lblCurrentCount,
        lblTrainingCaption, lblTrainingMode, lblPlayerCaption, lblGambler, lblDecks, lblDealerTotal,
        lblvsCaption, lblPlayerTotal;
    ShadowLabel lblAdvice;
    ShadowLabel lblCurrentBet, lblCurrentBalance;
    ShadowLabel lblWinner_S7, lblBetAmount_S7, lblLost_S7, lblWinner_OU, lblBetAmount_OU, lblLost_OU;
    QLabel* lblOU_X = nullptr;
    ShadowLabel lblStartNewGame;

    // While the play-error log is open, every status text is appended to it as well.
    std::function<void(const QString&)> StatusLog;

    QString CurrencySymbol;
    QString DecimalSeparator;
    double StatusScaleX = 1.0;
    double StatusScaleY = 1.0;
    bool ChipsBeingDrawn = false;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void buildStatusLabels();
    void buildSideBetPanels();
    void loadTiles();
    void connectInput();
    void refreshPictures();
    void prepareFaces();
    QPixmap tileFromFile(const QString& stored) const;
    void buildAdvisor();
    void testPlayTick();
    void testPlayEnded();

    // Input of the panels.
    void actionMouseMove(QMouseEvent* event);
    void actionMouseDown(QMouseEvent* event);
    void actionMouseUp(QMouseEvent* event);
    void chipMouseMove(QMouseEvent* event);
    void chipMouseDown(QMouseEvent* event);
    void chipMouseUp(QMouseEvent* event);
    void feltMouseMove(QMouseEvent* event);
    void feltMouseUp(QMouseEvent* event);
    void frameMouseUp(QMouseEvent* event);
    void sideBetMouseMove(bool overUnder, QMouseEvent* event);
    void sideBetMouseUp(bool overUnder, QMouseEvent* event);
    void HotKeyDown(QKeyEvent* event);
    void HotKeyUp(QKeyEvent* event);

    Options options_;
    Settings settings_;
    Artwork art_;
    CardImages cards_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<RoundSteps> steps_;
    std::unique_ptr<Table> table_;
    std::unique_ptr<MessageCenter> ownMessages_;
    MessageCenter* messages_ = nullptr;
    std::unique_ptr<SoundPlayer> sounds_;
    std::unique_ptr<FluidMidiDevice> midi_;
    std::unique_ptr<MusicPlayer> music_;

    QPixmap tiles_[3];
    QColor statusColor_{255, 255, 0};
    std::array<int, 6> actionState_{};
    std::array<int, 6> betState_{};
    IdleBlink* flash_ = nullptr; // the "Start a New Game" invitation
    QTimer tmrError_;
    std::unique_ptr<TrainingPort> trainingPort_;
    std::unique_ptr<StrategyAdvisor> advisor_;
    StrategyFitCheck* strategyFit_ = nullptr;
    TrainingAids* trainingAids_ = nullptr; // a child object of the window
    std::unique_ptr<TestPlayRun> testPlay_;
    QTimer tmrTestPlay_;
    bool testPlayStepping_ = false;
    TestPlayRun::StopReason testPlayStopAsked_ = TestPlayRun::StopReason::Running;
    QMap<QString, QAction*> actions_;
    std::unique_ptr<TableDialogHost> dialogHost_;
    void applyRenderScale(qreal scale);
    QGraphicsScene* scene_ = nullptr;
    QGraphicsProxyWidget* proxy_ = nullptr;
    qreal tableScale_ = 1.0;
    qreal renderScale_ = 1.0;
    QList<int32_t> betChips_, insuranceChips_;
    bool loaded_ = false;
    bool screenWatched_ = false;
    bool preparingFaces_ = false;
    int deckPercent_ = 0;
    double shuffleFraction_ = 0;
};
