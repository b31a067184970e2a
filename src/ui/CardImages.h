#pragma once
// The card image layer of the table: card numbers 1..52 ((suit - 1) * 13 + rank; clubs, diamonds, hearts,
// spades), 71 x 96 cards, a face state per card number and six backs. Faces come from an SVG deck of the
// system's card themes; backs are our own paintings. Drawing puts the card into a panel's retained
// drawing, so the felt repaints it by itself.

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class PicturePanel;
class RoundSteps;
class QSvgRenderer;

class CardImages {
public:
    static constexpr int kCardWidth = 71;
    static constexpr int kCardHeight = 96;

    // Decks looked for, best first; the first that exists and renders is used.
    explicit CardImages(QStringList deckFiles = DefaultDeckFiles());
    ~CardImages();
    CardImages(const CardImages&) = delete;
    CardImages& operator=(const CardImages&) = delete;

    static QStringList DefaultDeckFiles();

    // Non-zero when a deck was found and renders; 0 when the layer is unusable.
    int InitializeDeck(PicturePanel* felt);
    // Reading a deck takes tens of milliseconds, which a start-up can leave until the table shows:
    // ChooseDeck only finds the deck files there are (0 when none), LoadDeck reads them, best first,
    // until one renders (false when none does). A card drawn before LoadDeck loads the deck itself.
    int ChooseDeck();
    bool LoadDeck();
    bool deckLoaded() const { return renderer_ != nullptr; }
    void SetCurrentBack(int back);
    int CurrentBack() const { return currentBack_; }
    void DrawBack(PicturePanel* window, int back, int x, int y);
    void SetCardStatus(int cardNumber, int faceUp);
    int CardStatus(int cardNumber) const;
    // A newly dealt card slides in from the shoe at the top right and comes to rest at (x, y). The glide is
    // a wait of the table's operation under way (steps); without one that can wait the card lands at once.
    void DealCard(PicturePanel* window, int cardNumber, int x, int y, RoundSteps* steps = nullptr);
    void DrawCard(PicturePanel* window, int cardNumber, int x, int y);

    // How long a dealt card takes to slide in; 0 draws it at once.
    void setDealAnimationMs(int ms) { dealAnimationMs_ = ms; }
    int dealAnimationMs() const { return dealAnimationMs_; }

    QString deckFile() const { return deckFile_; }

    // Pictures at the given device pixel ratio, cached.
    QPixmap facePixmap(int cardNumber, qreal dpr);
    // Paints the next picture not yet cached at dpr (the current back, then the faces), for idle time: one
    // painted during a deal would hold the window for a moment. False once all are cached (or there is no
    // deck).
    bool PrepareNextFace(qreal dpr);
    QPixmap backPixmap(int back, qreal dpr);

    // The SVG element of a card number: "club_1" .. "spade_king"; "" outside 1..52.
    static QString ElementId(int cardNumber);

private:
    QPixmap pixmapFor(int cardNumber, qreal dpr);

    QStringList deckFiles_;
    QString deckFile_;
    QStringList pending_; // deck files chosen and not read yet
    std::unique_ptr<QSvgRenderer> renderer_;
    std::array<bool, 53> faceUp_{};
    int currentBack_ = 6;
    int dealAnimationMs_ = 0;
    QHash<QString, QPixmap> cache_;
};

// The six backs: 1 Dots, 2 Blue, 3 Red, 4 Mountain, 5 Checks, 6 Piano.
QPixmap PaintCardBack(int back, qreal dpr);
