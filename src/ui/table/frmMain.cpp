// The table window: its regions, its load, its layout and the status panel.

#include "ui/table/frmMain.h"

#include "audio/MidiDevice.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundPlayer.h"
#include "common/Durations.h"
#include "common/ErrorReport.h"
#include "common/Paths.h"
#include "common/Random.h"
#include "common/StartupTrace.h"
#include "players/PlayerProfile.h"
#include "table/Table.h"
#include "training/counting/CountTracking.h"
#include "ui/PicturePanel.h"
#include "ui/ShoeGauge.h"
#include "ui/art/ArtCommon.h"
#include "ui/table/AfterFirstPaint.h"
#include "ui/table/FocusReturn.h"
#include "ui/table/RoundSteps.h"
#include "ui/table/TableDialogHost.h"
#include "ui/table/TrainingPort.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QImageReader>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace {

// Texts of the layout are sized in points at 96 dots per inch; pixel sizes keep them on their places
// whatever the screen's own resolution.
QFont Arial(double points, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}

const QColor kShadow(0x40, 0x40, 0x40);
const QColor kRed(0xff, 0x00, 0x00);
const QColor kLightGrey(0xe0, 0xe0, 0xe0);
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignTop;

// A frame's four bands around the panel's edges, each a plain copy at whole pixels of its own ratio.
void DrawFrameBands(QPainter& p, const QRect& frame, const Artwork::FrameBands& bands) {
    const int b = bands.band;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawPixmap(frame.topLeft(), bands.top);
    p.drawPixmap(frame.topLeft() + QPoint(0, frame.height() - b), bands.bottom);
    p.drawPixmap(frame.topLeft() + QPoint(0, b), bands.left);
    p.drawPixmap(frame.topLeft() + QPoint(frame.width() - b, b), bands.right);
    p.restore();
}

} // namespace

frmMain::frmMain(Options options)
    : options_(std::move(options)),
      cards_(options_.deckFiles.isEmpty() ? CardImages::DefaultDeckFiles() : options_.deckFiles),
      random_(std::make_unique<ClockRandom>()), steps_(std::make_unique<RoundSteps>()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(err::ProgramTitle());
    setMinimumSize(771, 490);
    resize(771, 490);
    if (options_.messages) {
        messages_ = options_.messages;
    } else {
        ownMessages_ = std::make_unique<MessageCenter>();
        messages_ = ownMessages_.get();
    }
    messages_->SetSettings(&settings_);
    messages_->SetAdviceSink([this](const QString& text) { ShowAdvice(text); });
    messages_->SetPlacer([this](QWidget* window) { PlaceOffTheCards(window); });
    settings_.ProgramFolder = options_.programFolder;
    settings_.ColorStatus = 65535;
    art_.setDiskCache(options_.artworkCache);
    buildControls();
    starttrace::Mark("table controls");
    buildStatusLabels();
    buildSideBetPanels();
    connectInput();
    starttrace::Mark("status and side-bet panels");
    // The table goes into the view once every panel is on it: the view shows it, and a panel made after
    // that would stay hidden.
    proxy_ = scene_->addWidget(client);
    flash_ = new IdleBlink(
        this, [this](bool lit) { lblStartNewGame.setVisible(lit); },
        std::chrono::milliseconds(durations::kNoticeBlink));
    table_ = std::make_unique<Table>(settings_, this, random_.get());
    buildAdvisor();
}

frmMain::~frmMain() {
    // An operation still waiting ends first, while everything it talks to is there.
    steps_->finish();
    flash_->Stop();
    if (messages_) messages_->SetPlacer({});
    if (music_) music_->StopMusic();
    // The game talks to the window while it goes; let it go first, and test play before it.
    testPlay_.reset();
    table_.reset();
}

void frmMain::buildControls() {
    tableView = new QGraphicsView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tableView->setBackgroundBrush(Qt::black);
    tableView->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                              QPainter::TextAntialiasing);
    tableView->setFocusPolicy(Qt::StrongFocus);
    scene_ = new QGraphicsScene(tableView);
    tableView->setScene(scene_);
    setCentralWidget(tableView);

    // The space around the table is the table's black, not the window's grey.
    client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette black = client->palette();
    black.setColor(QPalette::Window, Qt::black);
    client->setPalette(black);
    client->resize(771, 490);

    picContainer = new PicturePanel(QStringLiteral("picContainer"), client);
    picContainer->setBackgroundColor(Qt::black);

    picStatusContainer = new PicturePanel(QStringLiteral("picStatusContainer"), picContainer);
    picStatusContainer->setBackgroundColor(Qt::black);
    picStatusContainer->resize(162, 300);
    picStatus = new PicturePanel(QStringLiteral("picStatus"), picStatusContainer);
    picStatus->setBackgroundColor(QColor(0x00, 0x80, 0x00));
    picStatus->move(0, 0);

    auto* gauge = new ShoeGauge(picStatus);
    gauge->setObjectName(QStringLiteral("PicDeckStatus"));
    gauge->setGeometry(11, 115, 142, 21);
    PicDeckStatus = gauge;
    SplitLine = new QFrame(PicDeckStatus);
    SplitLine->setObjectName(QStringLiteral("SplitLine"));
    SplitLine->setAutoFillBackground(true);
    QPalette red = SplitLine->palette();
    red.setColor(QPalette::Window, kRed);
    SplitLine->setPalette(red);
    SplitLine->setGeometry(0, 0, 2, 21);
    SplitLine->hide();

    picAdvice = new PicturePanel(QStringLiteral("picAdvice"), picStatusContainer);
    picAdvice->setBackgroundColor(Qt::black);
    picAdvice->setUnderlay([this](QPainter& p, const QRect& r) {
        DrawFrameBands(p, r, art_.adviceFrame(r.size(), p.device()->devicePixelRatioF()));
    });

    picfeltcontainer = new PicturePanel(QStringLiteral("picfeltcontainer"), picContainer);
    picfeltcontainer->setBackgroundColor(QColor(0x0e, 0x6a, 0x34));
    picFelt = new PicturePanel(QStringLiteral("picFelt"), picfeltcontainer);
    picFelt->setFocusPolicy(Qt::StrongFocus);
    picfeltcontainer->setUnderlay([this](QPainter& p, const QRect& frame) {
        DrawFrameBands(p, frame, art_.rail(frame.size(), p.device()->devicePixelRatioF()));
    });
    shpCutCard = new CutCardMarker(picFelt);
    shpCutCard->setObjectName(QStringLiteral("shpCutCard"));
    shpCutCard->setGeometry(26, 12, 71, 96);
    shpCutCard->hide();

    picAction = new PicturePanel(QStringLiteral("picAction"), picContainer);
    picS7 = new PicturePanel(QStringLiteral("picS7"), picContainer);
    PicOU = new PicturePanel(QStringLiteral("PicOU"), picContainer);
    picS7->hide();
    PicOU->hide();
    picChipArea = new PicturePanel(QStringLiteral("picChipArea"), picContainer);
    picspacer = new PicturePanel(QStringLiteral("picspacer"), picContainer);
    picspacer->setBackgroundColor(QColor(0x00, 0x40, 0x00));
    picCurrBet = new PicturePanel(QStringLiteral("picCurrBet"), picspacer);
    picCurrBet->move(0, 0);
    pic21spacer = new PicturePanel(QStringLiteral("pic21spacer"), picspacer);
    // The felt keeps the keyboard whatever the player clicks: a panel that took the focus on a click (a
    // side-bet panel, the advice box, the bet plate) would swallow the key releases that carry the moves.
    for (PicturePanel* p : client->findChildren<PicturePanel*>())
        if (p != picFelt) p->setFocusPolicy(Qt::NoFocus);
    refreshPictures();
}

QList<QFont> frmMain::TextFonts() {
    return {Arial(8.4), Arial(12, true)};
}

qreal frmMain::RenderRatio() const {
    return devicePixelRatioF() * renderScale_;
}

void frmMain::refreshPictures() {
    // Faces at a new size are painted ahead too.
    if (cards_.deckLoaded()) prepareFaces();
    const qreal dpr = RenderRatio();
    picStatus->setPicture(art_.statusPlate(dpr));
    picFelt->setPicture(art_.felt(dpr));
    picAction->setPicture(art_.actionPanel(dpr, false));
    picChipArea->setPicture(art_.chipRack(dpr, false));
    picS7->setPicture(art_.superSevens(dpr));
    PicOU->setPicture(art_.overUnder(dpr));
    picCurrBet->setPicture(art_.betPlate(dpr));
    pic21spacer->setPicture(art_.decoration(dpr));
}

void frmMain::buildStatusLabels() {
    const QColor c = statusColor_;
    QWidget* s = picStatus;
    lblCurrentStatus = ShadowLabel(s, QStringLiteral("lblCurrentStatus"), QRect(6, 4, 149, 23), Arial(12),
                                   kCentre, QString(), c, kShadow, QPoint(2, 1));
    lblWinsCaption = ShadowLabel(s, QStringLiteral("lblWinsCaption"), QRect(7, 27, 78, 12), Arial(8.4),
                                 kCentre, QStringLiteral("Wins/Losses:"), c);
    lblWins = ShadowLabel(s, QStringLiteral("lblWins"), QRect(90, 27, 77, 12), Arial(8.4), kLeft,
                          QStringLiteral("0-0-0"), c);
    lblCountCaption = ShadowLabel(s, QStringLiteral("lblCountCaption"), QRect(12, 42, 86, 14), Arial(8.4),
                                  kLeft, QStringLiteral("Current Count:"), c);
    lblCurrentCount = ShadowLabel(s, QStringLiteral("lblCurrentCount"), QRect(90, 42, 77, 11), Arial(8.4),
                                  kLeft, QStringLiteral("0"), c);
    lblCurrentCount.setToolTip(counting::CountToolTip(QStringLiteral("0")));
    lblCurrentCount.setCursor(art_.handCursor());
    lblTrainingCaption = ShadowLabel(s, QStringLiteral("lblTrainingCaption"), QRect(12, 59, 46, 14),
                                     Arial(8.4), kLeft, QStringLiteral("Training:"), c);
    lblTrainingMode = ShadowLabel(s, QStringLiteral("lblTrainingMode"), QRect(66, 59, 92, 15), Arial(8.4),
                                  kLeft, QStringLiteral("OFF"), c);
    lblPlayerCaption = ShadowLabel(s, QStringLiteral("lblPlayerCaption"), QRect(12, 76, 35, 18), Arial(8.4),
                                   kLeft, QStringLiteral("Player:"), c);
    lblGambler = ShadowLabel(s, QStringLiteral("lblGambler"), QRect(67, 75, 91, 23), Arial(8.4), kLeft,
                             QStringLiteral("None"), c);
    // The name's label starts a pixel higher than its caption; its text sits on the caption's line.
    for (QLabel* l : {lblGambler.front(), lblGambler.shadow()})
        l->setContentsMargins(0, 1, 0, 0);
    lblDecks = ShadowLabel(s, QStringLiteral("lblDecks"), QRect(12, 94, 67, 23), Arial(8.4), kLeft,
                           QStringLiteral("Deck(s)"), c);
    lblDealerTotal = ShadowLabel(s, QStringLiteral("lblDealerTotal"), QRect(12, 138, 147, 16), Arial(9, true),
                                 kLeft, QStringLiteral("Dealer:"), c);
    lblvsCaption = ShadowLabel(s, QStringLiteral("lblvsCaption"), QRect(13, 151, 35, 16), Arial(9, true),
                               kCentre, QStringLiteral("vs"), c);
    lblPlayerTotal = ShadowLabel(s, QStringLiteral("lblPlayerTotal"), QRect(12, 166, 143, 16), Arial(9, true),
                                 kLeft, QStringLiteral("Player:"), c);
    for (ShadowLabel* l : {&lblDealerTotal, &lblvsCaption, &lblPlayerTotal}) {
        l->setToolTip(QStringLiteral("Left / Right click stack to adjust bet"));
        l->setVisible(false);
    }

    lblAdvice = ShadowLabel(picAdvice, QStringLiteral("lblAdvice"), QRect(3, 3, 145, 100), Arial(8.4),
                            Qt::AlignCenter, QString(), c, Qt::black);
    lblAdvice.front()->setWordWrap(true);
    lblAdvice.shadow()->setWordWrap(true);

    lblCurrentBet = ShadowLabel(picCurrBet, QStringLiteral("lblCurrentBet"), QRect(16, 24, 103, 16),
                                Arial(12, true), kCentre, QString(), c);
    lblCurrentBalance = ShadowLabel(picCurrBet, QStringLiteral("lblCurrentBalance"), QRect(12, 77, 110, 23),
                                    Arial(12, true), kCentre, QStringLiteral("0"), c);

    // The invitation to start a game, flashing in the middle of the felt until one starts.
    lblStartNewGame = ShadowLabel(picFelt, QStringLiteral("lblStartNewGame"), QRect(130, 40, 300, 34),
                                  art::SerifFont(26, true, true), Qt::AlignCenter,
                                  QStringLiteral("Start a New Game"), c, QColor(0, 0, 0, 200), QPoint(2, 2));
    lblStartNewGame.setVisible(false);
    for (QLabel* l : {lblStartNewGame.front(), lblStartNewGame.shadow()})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void frmMain::buildSideBetPanels() {
    const QColor c = statusColor_;
    lblWinner_S7 = ShadowLabel(picS7, QStringLiteral("lblWinner_S7"), QRect(8, 23, 39, 13), Arial(8.4),
                               kCentre, QStringLiteral("Winner!"), kRed);
    lblBetAmount_S7 = ShadowLabel(picS7, QStringLiteral("lblBetAmount_S7"), QRect(60, 48, 36, 16),
                                  Arial(9.6, true), kCentre, QStringLiteral("$0"), kLightGrey);
    lblLost_S7 = ShadowLabel(picS7, QStringLiteral("lblLost_S7"), QRect(13, 70, 39, 12), Arial(8.4), kCentre,
                             QStringLiteral("Lost"), kRed);
    QFont system = Arial(8.4);
    lblWinner_OU = ShadowLabel(PicOU, QStringLiteral("lblWinner_OU"), QRect(7, 25, 39, 12), system, kCentre,
                               QStringLiteral("Winner!"), kRed);
    lblBetAmount_OU = ShadowLabel(PicOU, QStringLiteral("lblBetAmount_OU"), QRect(5, 46, 36, 12),
                                  Arial(7.8, true), kCentre, QStringLiteral("$0"), kLightGrey);
    lblLost_OU = ShadowLabel(PicOU, QStringLiteral("lblLost_OU"), QRect(14, 71, 39, 12), system, kCentre,
                             QStringLiteral("Lost"), kRed);
    for (ShadowLabel* l : {&lblBetAmount_S7, &lblBetAmount_OU})
        l->setCursor(art_.handCursor());
    lblOU_X = new QLabel(QStringLiteral("X"), PicOU);
    lblOU_X->setObjectName(QStringLiteral("lblOU_X"));
    lblOU_X->setFont(Arial(13.8, true));
    lblOU_X->setAlignment(Qt::AlignCenter);
    QPalette green = lblOU_X->palette();
    green.setColor(QPalette::WindowText, QColor(0x00, 0xff, 0x00));
    lblOU_X->setPalette(green);
    lblOU_X->setGeometry(83, 65, 16, 20);
    lblOU_X->setCursor(art_.handCursor());
    lblOU_X->hide();
    (void)c;
}

QPixmap frmMain::tileFromFile(const QString& stored) const {
    const QString path = paths::Resolve(settings_.ProgramFolder, stored);
    const auto decode = [&path] {
        QImageReader reader(path);
        const QImage image = reader.read();
        return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    };
    // The tiles are the player's files, but decoding one wakes every image-format plugin (and GIF's
    // library) before the table's first paint: the decoded tile is kept with the artwork, known by the
    // file's name, size and time, so a changed file is decoded anew.
    const QFileInfo file(path);
    if (options_.artworkCache.isEmpty() || !file.exists()) return decode();
    const QByteArray id = (path + QLatin1Char('|') + QString::number(file.size()) + QLatin1Char('|') +
                           QString::number(file.lastModified().toMSecsSinceEpoch()))
                              .toUtf8();
    const QString key = QStringLiteral("tile-") +
                        QString::fromLatin1(QCryptographicHash::hash(id, QCryptographicHash::Sha1).toHex());
    return Artwork::CachedOnDisk(options_.artworkCache, key, decode);
}

void frmMain::loadTiles() {
    tiles_[0] = tileFromFile(QStringLiteral("\\Data\\Backgrounds\\background02.gif"));
    tiles_[1] = tileFromFile(QStringLiteral("\\Data\\Backgrounds\\background01.gif"));
    tiles_[2] = tiles_[1];
    // A missing tile leaves the panel's plain colour.
    picfeltcontainer->setTile(tiles_[0]);
    picStatusContainer->setTile(tiles_[1]);
    picspacer->setTile(tiles_[2]);
}

bool frmMain::Form_Load() {
    int step = 0;
    bool keepGoing = true;
    auto load = [&] {
        step = 1; // panels take their pictures' sizes (done as they were built)
        step = 2;
        StatusScaleX =
            picStatus->picture().deviceIndependentSize().width() / double(Artwork::kStatusSize.width());
        StatusScaleY =
            picStatus->picture().deviceIndependentSize().height() / double(Artwork::kStatusSize.height());
        step = 3;
        loadTiles();
        starttrace::Mark("tiles");
        step = 4;
        if (!qFuzzyCompare(StatusScaleX, 1.0) || !qFuzzyCompare(StatusScaleY, 1.0))
            ScaleStatusPanel(StatusScaleX, StatusScaleY);
        step = 6;
        if (options_.closeSplash) options_.closeSplash();
        step = 7;
        lblCurrentBet.setText(QString());
        step = 9;
        ReadLocaleSymbols();
        step = 10;
        SplitLine->hide();
        step = 14;
        SetMenus();
        starttrace::Mark("menus");
        step = 15;
        ShowTableMessage(QStringLiteral("Good Luck Playing ") + err::ProgramTitle() + QStringLiteral("."),
                         QStringLiteral("Announce"), true);
        step = 16;
        settings_.SettingsIni.Init(settings_.MainSettingsPath());
        step = 17;
        if (options_.closeSplash) options_.closeSplash();
        {
            // Every value of the player's files that cannot be used is told in one message.
            err::NoticeBatch batch;
            LoadRulesAndOptions(settings_, *this);
        }
        starttrace::Mark("rules and options");
        art_.setDealerHitsSoft17(settings_.HitSoft17 != 0);
        picFelt->setPicture(art_.felt(RenderRatio()));
        starttrace::Mark("felt");
        if (QAction* scale = menuAction(QStringLiteral("mnuScaleTable"))) {
            const QSignalBlocker quiet(scale);
            scale->setChecked(settings_.ScaleTable != 0);
        }
        cards_.setDealAnimationMs(settings_.DealDelayShort > 0 ? durations::kDealGlide : 0);
        step = 18;
        if (settings_.WindowState == 2)
            setWindowState(Qt::WindowMaximized);
        else if (settings_.WindowState == 1)
            setWindowState(Qt::WindowMinimized);
        step = 19;
        // The deck is read once the table is on screen (it takes longer than drawing the table); a card
        // dealt before that reads it at once.
        const int deckReady = cards_.ChooseDeck();
        if (deckReady != 0) {
            AfterFirstPaint(tableView->viewport(), this, [this] {
                if (cards_.LoadDeck()) {
                    prepareFaces();
                    return;
                }
                QMessageBox::critical(this, QStringLiteral("Attention"),
                                      QStringLiteral("Unable to Initialize QCard32.DLL\n") +
                                          err::ProgramTitle() +
                                          QStringLiteral(" was not properly installed."));
                QCoreApplication::exit(1);
            });
        }
        starttrace::Mark("card deck");
        if (deckReady == 0) {
            QMessageBox::critical(this, QStringLiteral("Attention"),
                                  QStringLiteral("Unable to Initialize QCard32.DLL\n") + err::ProgramTitle() +
                                      QStringLiteral(" was not properly installed."));
            keepGoing = false;
            return;
        }
        step = 20;
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
        if (screenSize.width() < 800 || screenSize.height() < 600) {
            QMessageBox::warning(
                this, QStringLiteral("Attention"),
                QStringLiteral("Sorry, ") + err::ProgramTitle() +
                    QStringLiteral(" requires a minimum 800 X 600 Screen Size with 256 Colors.") +
                    QStringLiteral("The game is best enjoyed at 1024 X 768 with High Color."));
            keepGoing = false;
            return;
        }
        step = 21;
        cards_.SetCurrentBack(settings_.DeckBack);
        step = 22;
        UpdateStatusLabel(QStringLiteral("Start a New Game"));
        // The player the settings name is current already; "None" until New Game would say otherwise.
        UpdateGambler(settings_.HasCurrentPlayer()
                          ? settings_.PlayerFile->GetSetting(players::kSection, QStringLiteral("Name"),
                                                             settings_.CurrentGambler)
                          : QStringLiteral("None"));
        step = 23;
        table_->ResetFelt();
        step = 24;
        if (screen && screen->depth() == 4) {
            QMessageBox::warning(
                this, QStringLiteral("Attention"),
                QStringLiteral("Sorry, ") + err::ProgramTitle() +
                    QStringLiteral(" requires a minimum of 256 Colors.") +
                    QStringLiteral("The game is best enjoyed at 1024 X 768 with High Color."));
            keepGoing = false;
            return;
        }
        step = 25;
        CenterWindow();
        step = 26;
        CheckDisplayAndSound();
        starttrace::Mark("display and sound");
        ShowStartNewGame(true);
        // The felt holds the keyboard at start-up, so the table's keys work at once.
        tableView->setFocus();
        picFelt->setFocus();
        new FocusReturn(this, [this] {
            tableView->setFocus();
            picFelt->setFocus();
        });
        loaded_ = true;
        FormResize();
    };
    // A failing step is reported with its number; the steps after it do not run and the window stays as
    // far as it got.
    try {
        load();
    } catch (const std::exception& e) {
        err::ReportError(QStringLiteral("frmMain.Form_Load"), step, e);
    } catch (...) {
        err::ReportError(QStringLiteral("frmMain.Form_Load"), step, 0, QStringLiteral("Unknown error"));
    }
    return keepGoing;
}

void frmMain::prepareFaces() {
    if (preparingFaces_) return;
    preparingFaces_ = true;
    // One face per turn of the event loop, so the window answers in between; a deal finds them ready.
    QTimer::singleShot(1, this, [this] {
        preparingFaces_ = false;
        if (cards_.PrepareNextFace(picFelt->renderRatio())) prepareFaces();
    });
}

void frmMain::ReadLocaleSymbols() {
    const QLocale locale = QLocale::system();
    CurrencySymbol = locale.currencySymbol(QLocale::CurrencySymbol);
    // The C locale knows no currency; a table without a symbol reads oddly, so fall back to the dollar.
    if (CurrencySymbol.isEmpty() || CurrencySymbol == QStringLiteral("\u00a4"))
        CurrencySymbol = QStringLiteral("$");
    DecimalSeparator = locale.decimalPoint();
    if (DecimalSeparator.isEmpty()) DecimalSeparator = QStringLiteral(".");
}

QString frmMain::Money(int32_t amount) const {
    return CurrencySymbol + QString::number(amount);
}

void frmMain::CenterWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || isMaximized() || isMinimized()) return;
    const QRect area = screen->availableGeometry();
    move(area.left() + (area.width() - frameGeometry().width()) / 2,
         area.top() + (area.height() - frameGeometry().height()) / 2);
}

void frmMain::CheckDisplayAndSound() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const bool colors256 = screen && screen->depth() == 8;
    const auto silence = [this] {
        // Silence for this run only; the player's choice in the file stays as it is.
        settings_.Sounds = 0;
        settings_.Music = 0;
    };
    if (!options_.audio) silence();
    // The sound system is asked for its devices once the table is on screen (asking a sound server takes
    // a while, and nothing sounds before the player starts a game), and the notices are said over the
    // table then: each is a window of its own, and building it first would keep the table from showing.
    AfterFirstPaint(tableView->viewport(), this, [this, colors256, silence] {
        bool device = false;
        if (options_.audio) {
            device = SoundPlayer::HasOutputDevice();
            sounds_ = std::make_unique<SoundPlayer>();
            sounds_->setPause([this](int ms) { Pause(ms); });
            if (!device) silence();
        }
        if (!options_.startupNotices) return;
        if (settings_.Colors && colors256)
            ShowOptionalMessage(
                QStringLiteral("It appears your system is displaying only 256 Colors. \n") +
                    err::ProgramTitle() + QStringLiteral(" looks best at High Color or better. \n") +
                    QStringLiteral("You won't see as much detail with only 256 Colors and you may "
                                   "experience some color flashing. "),
                2);
        if (settings_.NoSoundCard && !device)
            ShowOptionalMessage(
                QStringLiteral("It appears your system has no Sound Card installed. \n") +
                    QStringLiteral("Without a Sound Card you will not hear Game Sounds or Music. "),
                4);
    });
}

void frmMain::ScaleStatusPanel(double scaleX, double scaleY) {
    picStatusContainer->resize(picStatus->width(), picStatusContainer->height());
    auto scaleRect = [&](const QRect& r) {
        return QRect(qRound(r.left() * scaleX), qRound(r.top() * scaleY), qRound(r.width() * scaleX),
                     qRound(r.height() * scaleY));
    };
    for (ShadowLabel* l :
         {&lblCurrentStatus, &lblWinsCaption, &lblWins, &lblCountCaption, &lblCurrentCount,
          &lblTrainingCaption, &lblTrainingMode, &lblPlayerCaption, &lblGambler, &lblDecks, &lblDealerTotal,
          &lblvsCaption, &lblPlayerTotal, &lblCurrentBet, &lblCurrentBalance}) {
        l->setGeometry(scaleRect(l->front()->geometry()));
        for (QLabel* label : {l->front(), l->shadow()}) {
            QFont f = label->font();
            f.setPixelSize(qMax(1, qRound(f.pixelSize() * scaleX)));
            label->setFont(f);
        }
    }
    PicDeckStatus->setGeometry(scaleRect(PicDeckStatus->geometry()));
    shpCutCard->setGeometry(scaleRect(shpCutCard->geometry()));
}

void frmMain::FormResize() {
    // Each step on its own: a failing one must not keep the others from laying the window out.
    auto step = [](const std::function<void()>& fn) {
        try {
            fn();
        } catch (...) {
        }
    };
    step([&] {
        if (!loaded_) return;
        const int state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
        // Written when it changes, not on every pixel of a drag.
        if (state != settings_.WindowState) {
            settings_.WindowState = int16_t(state);
            settings_.GameOptionsIni.SaveSetting(QStringLiteral("Options"), QStringLiteral("WindowState"),
                                                 state);
        }
    });
    if (isMinimized()) return;
    step([&] {
        if (width() < 771 || height() < 490) resize(qMax(width(), 771), qMax(height(), 490));
    });
    step([&] { FitTable(); });
    const int cw = client->width();
    const int ch = client->height();
    step([&] { picContainer->setGeometry(5, 5, cw - 10, ch - 10); });
    const int W = picContainer->width();
    const int H = picContainer->height();
    step([&] {
        picStatusContainer->setGeometry(5, 5, picStatusContainer->width(), H - picAction->height() - 15);
    });
    const QRect status = picStatusContainer->geometry();
    step([&] {
        picfeltcontainer->setGeometry(status.right() + 1 + 5, status.top(), W - (status.width() + 15),
                                      status.height());
    });
    step([&] {
        picFelt->move(picfeltcontainer->width() / 2 - picFelt->width() / 2,
                      picfeltcontainer->height() / 2 - picFelt->height() / 2);
    });
    step([&] {
        const int top = lblPlayerTotal.front()->geometry().bottom() + 1 + 15;
        picAdvice->setGeometry(5, top, picStatus->width() - 10, status.height() - picStatus->height() - 8);
        lblAdvice.setGeometry(QRect(3, 3, picAdvice->width() - 6, picAdvice->height() - 6));
    });
    step([&] { picAction->move(5, status.top() + status.height() + 5); });
    const QRect action = picAction->geometry();
    step([&] {
        const config::SideBetRule sideBet = settings_.sideBetRule();
        if (sideBet == config::SideBetRule::SuperSevens || sideBet == config::SideBetRule::OverUnder) {
            picS7->setGeometry(action.right() + 1 + 5, action.top(), picS7->width(), action.height());
            PicOU->setGeometry(picS7->geometry());
            picChipArea->setGeometry(picS7->geometry().right() + 1 + 5, action.top(), picChipArea->width(),
                                     picS7->height());
            picspacer->setGeometry(picChipArea->geometry().right() + 1 + 5, action.top(),
                                   W - (action.width() + picS7->width() + picChipArea->width() + 25),
                                   picChipArea->height());
        } else {
            picChipArea->setGeometry(action.right() + 1 + 5, action.top(), picChipArea->width(),
                                     action.height());
            picspacer->setGeometry(picChipArea->geometry().right() + 1 + 5, action.top(),
                                   W - (action.width() + picChipArea->width() + 20), picChipArea->height());
        }
    });
    step([&] {
        const int plate = picCurrBet->width();
        const int x = (picspacer->width() - plate) / 2 + plate - pic21spacer->width() / 2;
        if (x > plate) {
            pic21spacer->move(x, 0);
            pic21spacer->show();
        } else {
            pic21spacer->hide();
        }
    });
    step([&] {
        // The house rules may have changed the dealer's rule printed on the felt.
        art_.setDealerHitsSoft17(settings_.HitSoft17 != 0);
        picFelt->setPicture(art_.felt(RenderRatio()), false);
    });
    step([&] { Repaint(); });
}

void frmMain::FitTable() {
    if (!proxy_) return;
    // The designed table is the client area of a window of the least size: 771 x 490 less the menu bar.
    const int menu = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    const QSize design(771, 490 - menu);
    const QSize area = tableView->size();
    qreal scale = 1.0;
    if (settings_.ScaleTable != 0 && area.width() > 0 && area.height() > 0)
        scale = qMax(1.0, qMin(qreal(area.width()) / design.width(), qreal(area.height()) / design.height()));
    // Laid out for the window's shape: the designed size in the tighter direction, more in the other.
    const QSize logical(qMax(1, int(area.width() / scale + 1e-6)),
                        qMax(1, int(area.height() / scale + 1e-6)));
    proxy_->setGeometry(QRectF(QPointF(0, 0), QSizeF(logical)));
    scene_->setSceneRect(QRectF(QPointF(0, 0), QSizeF(logical)));
    tableView->setTransform(QTransform::fromScale(scale, scale));
    tableScale_ = scale;
    // Pictures are painted for the drawn size in quarter steps, so a drag does not repaint them at every
    // pixel and they stay sharp.
    const qreal render = std::ceil(scale * 4.0 - 1e-6) / 4.0;
    if (!qFuzzyCompare(render, renderScale_)) applyRenderScale(render);
    if (QAction* action = menuAction(QStringLiteral("mnuScaleTable"))) {
        const QSignalBlocker quiet(action);
        action->setChecked(settings_.ScaleTable != 0);
    }
}

void frmMain::applyRenderScale(qreal scale) {
    renderScale_ = scale;
    for (PicturePanel* panel : client->findChildren<PicturePanel*>())
        panel->setRenderScale(scale);
    refreshPictures();
    // What lies on the felt is painted anew at the new size: the cards, the chips and the arrow.
    Repaint();
    DrawChipStacks(false, betChips_);
    DrawChipStacks(true, insuranceChips_);
    QList<PicturePanel::Item> arrow = picFelt->layer(QStringLiteral("z-arrow"));
    if (!arrow.isEmpty()) {
        arrow[0].pixmap = art_.arrow(RenderRatio());
        picFelt->setLayer(QStringLiteral("z-arrow"), arrow);
    }
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Pictures are painted for the screen's pixel ratio; a move to another screen paints them anew.
    if (QWindow* window = windowHandle(); window && !screenWatched_) {
        screenWatched_ = true;
        connect(window, &QWindow::screenChanged, this, [this] {
            refreshPictures();
            Repaint();
        });
    }
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) FormResize();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // A deal or the dealer's play under way ends at once, so the round's money is settled, or still on
    // the table to ask about, before the window decides whether it may close.
    steps_->finish();
    if (TestPlayRunning()) StopTestPlay(TestPlayRun::StopReason::WindowClosed);
    if (table_ && !table_->QueryUnload()) {
        event->ignore();
        return;
    }
    const auto stopMusic = [this] {
        if (music_) music_->StopMusic();
    };
    if (options_.terminate)
        options_.terminate(stopMusic);
    else
        stopMusic();
    event->accept();
}
