#include "ui/CardImages.h"
#include "ui/PicturePanel.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class CardImagesTest : public QObject {
    Q_OBJECT
private slots:
    void elementIds_data();
    void elementIds();
    void faceStatePerCardNumber();
    void drawsFaceOrBackAsTheStateSays();
    void picturesAreCachedPerPixelRatio();
    void sixDistinctBacks();
    void noDeckIsUnusable();
    void aChosenDeckIsReadWhenFirstNeeded();
};

void CardImagesTest::elementIds_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("id");
    QTest::newRow("ace of clubs") << 1 << "club_1";
    QTest::newRow("king of clubs") << 13 << "club_king";
    QTest::newRow("ace of diamonds") << 14 << "diamond_1";
    QTest::newRow("ten of hearts") << 36 << "heart_10";
    QTest::newRow("jack of spades") << 50 << "spade_jack";
    QTest::newRow("king of spades") << 52 << "spade_king";
    QTest::newRow("below") << 0 << "";
    QTest::newRow("above") << 53 << "";
}

void CardImagesTest::elementIds() {
    QFETCH(int, number);
    QFETCH(QString, id);
    QCOMPARE(CardImages::ElementId(number), id);
}

void CardImagesTest::faceStatePerCardNumber() {
    CardImages cards;
    QCOMPARE(cards.CardStatus(7), 0);
    cards.SetCardStatus(7, 1);
    QCOMPARE(cards.CardStatus(7), 1);
    QCOMPARE(cards.CardStatus(20), 0); // another number keeps its own state
    cards.SetCardStatus(7, 0);
    QCOMPARE(cards.CardStatus(7), 0);
    cards.SetCardStatus(99, 1); // out of range: ignored, nothing breaks
    QCOMPARE(cards.CardStatus(99), 0);
    cards.SetCurrentBack(3);
    QCOMPARE(cards.CurrentBack(), 3);
    cards.SetCurrentBack(9);
    QCOMPARE(cards.CurrentBack(), 3);
}

void CardImagesTest::drawsFaceOrBackAsTheStateSays() {
    CardImages cards;
    if (!cards.InitializeDeck(nullptr)) QSKIP("no card deck installed");
    PicturePanel felt(QStringLiteral("picFelt"));
    felt.resize(560, 306);
    cards.SetCurrentBack(2);
    cards.SetCardStatus(1, 0);
    cards.DealCard(&felt, 1, 30, 120);
    cards.SetCardStatus(1, 1);
    cards.DrawCard(&felt, 1, 105, 12);
    QCOMPARE(felt.drawing().size(), 2);
    const auto& down = felt.drawing()[0];
    const auto& up = felt.drawing()[1];
    QCOMPARE(down.pos, QPointF(30, 120));
    QCOMPARE(down.pixmap.deviceIndependentSize(), QSizeF(71, 96));
    QCOMPARE(down.pixmap.cacheKey(), cards.backPixmap(2, felt.devicePixelRatioF()).cacheKey());
    QCOMPARE(up.pixmap.cacheKey(), cards.facePixmap(1, felt.devicePixelRatioF()).cacheKey());
    // Turning a card over at its place replaces it instead of piling up.
    cards.SetCardStatus(1, 1);
    cards.DrawCard(&felt, 1, 30, 120);
    QCOMPARE(felt.drawing().size(), 2);
}

void CardImagesTest::picturesAreCachedPerPixelRatio() {
    CardImages cards;
    if (!cards.InitializeDeck(nullptr)) QSKIP("no card deck installed");
    const QPixmap one = cards.facePixmap(30, 1.0);
    QCOMPARE(cards.facePixmap(30, 1.0).cacheKey(), one.cacheKey());
    const QPixmap two = cards.facePixmap(30, 2.0);
    QVERIFY(two.cacheKey() != one.cacheKey());
    QCOMPARE(two.size(), QSize(142, 192));
    QCOMPARE(two.deviceIndependentSize(), QSizeF(71, 96));
    // A face is not blank: the deck really rendered.
    const QImage image = one.toImage();
    QVERIFY(image.pixelColor(35, 48) != image.pixelColor(0, 0) ||
            image.pixelColor(5, 5) != image.pixelColor(0, 0));
}

void CardImagesTest::sixDistinctBacks() {
    QList<QImage> backs;
    for (int back = 1; back <= 6; ++back) {
        const QImage image = PaintCardBack(back, 1.0).toImage();
        QCOMPARE(image.size(), QSize(71, 96));
        for (const QImage& other : backs)
            QVERIFY(image != other);
        backs << image;
    }
}

void CardImagesTest::noDeckIsUnusable() {
    CardImages cards({QStringLiteral("/nonexistent/deck.svgz")});
    QCOMPARE(cards.InitializeDeck(nullptr), 0);
    QVERIFY(cards.deckFile().isEmpty());
}

void CardImagesTest::aChosenDeckIsReadWhenFirstNeeded() {
    // A broken deck file first in the list is passed over when the decks are read.
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.svgz"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a deck");
    file.close();
    CardImages cards(QStringList{broken} + CardImages::DefaultDeckFiles());
    QCOMPARE(cards.ChooseDeck(), 1);
    QVERIFY(!cards.deckLoaded());
    if (CardImages::DefaultDeckFiles().filter(QStringLiteral("svgz")).isEmpty() ||
        !CardImages().InitializeDeck(nullptr))
        QSKIP("no card deck installed");
    // A face asked for before the deck was read reads it.
    const QImage face = cards.facePixmap(1, 1.0).toImage();
    QVERIFY(cards.deckLoaded());
    QVERIFY(cards.deckFile() != broken);
    QCOMPARE(face.pixelColor(35, 48).alpha(), 255);

    CardImages onlyBroken(QStringList{broken});
    QCOMPARE(onlyBroken.ChooseDeck(), 1);
    QVERIFY(!onlyBroken.LoadDeck());
}

QTEST_MAIN(CardImagesTest)
#include "CardImagesTest.moc"
