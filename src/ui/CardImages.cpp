#include "ui/CardImages.h"

#include "common/FeltLayout.h"
#include "ui/PicturePanel.h"
#include "ui/table/RoundSteps.h"

#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QVariantAnimation>

namespace {
constexpr const char* kSuitWords[] = {"club", "diamond", "heart", "spade"};
constexpr const char* kRankWords[] = {"1", "2", "3",  "4",    "5",     "6",   "7",
                                      "8", "9", "10", "jack", "queen", "king"};
// Where the shoe stands on the felt: dealt cards come out of it.
constexpr QPointF kShoeMouth(felt::kShoeMouth.x, felt::kShoeMouth.y);
} // namespace

CardImages::CardImages(QStringList deckFiles) : deckFiles_(std::move(deckFiles)) {}

CardImages::~CardImages() = default;

QStringList CardImages::DefaultDeckFiles() {
    // "paris" has the clearest indices and classic court cards at 71 x 96; the others are fallbacks.
    const QString dir = QStringLiteral("/usr/share/aisleriot/cards/");
    QStringList files;
    for (const char* name : {"paris", "anglo", "neoclassical", "guyenne-classic", "tango", "ornamental"})
        files << dir + QString::fromLatin1(name) + QStringLiteral(".svgz");
    return files;
}

QString CardImages::ElementId(int cardNumber) {
    if (cardNumber < 1 || cardNumber > 52) return {};
    const int suit = (cardNumber - 1) / 13;
    const int rank = (cardNumber - 1) % 13;
    return QString::fromLatin1(kSuitWords[suit]) + QLatin1Char('_') + QString::fromLatin1(kRankWords[rank]);
}

int CardImages::InitializeDeck(PicturePanel* /*felt*/) {
    return ChooseDeck() != 0 && LoadDeck() ? 1 : 0;
}

int CardImages::ChooseDeck() {
    pending_.clear();
    for (const QString& file : deckFiles_)
        if (QFile::exists(file)) pending_ << file;
    return pending_.isEmpty() ? 0 : 1;
}

bool CardImages::LoadDeck() {
    if (renderer_) return true;
    // Some system decks refer to symbols before defining them; the renderer copes but complains loudly.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    while (!pending_.isEmpty()) {
        const QString file = pending_.takeFirst();
        auto renderer = std::make_unique<QSvgRenderer>(file);
        if (!renderer->isValid() || !renderer->elementExists(QStringLiteral("club_1")) ||
            !renderer->elementExists(QStringLiteral("spade_king")))
            continue;
        renderer_ = std::move(renderer);
        deckFile_ = file;
        cache_.clear();
        pending_.clear();
        return true;
    }
    return false;
}

void CardImages::SetCurrentBack(int back) {
    if (back >= 1 && back <= 6) currentBack_ = back;
}

void CardImages::SetCardStatus(int cardNumber, int faceUp) {
    if (cardNumber >= 1 && cardNumber <= 52) faceUp_[size_t(cardNumber)] = faceUp != 0;
}

int CardImages::CardStatus(int cardNumber) const {
    return cardNumber >= 1 && cardNumber <= 52 && faceUp_[size_t(cardNumber)] ? 1 : 0;
}

QPixmap CardImages::facePixmap(int cardNumber, qreal dpr) {
    const QString key = QStringLiteral("f%1@%2").arg(cardNumber).arg(dpr);
    auto it = cache_.constFind(key);
    if (it != cache_.constEnd()) return *it;
    QImage image(QSize(kCardWidth, kCardHeight) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (LoadDeck()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer_->render(&painter, ElementId(cardNumber), QRectF(0, 0, image.width(), image.height()));
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(dpr);
    cache_.insert(key, pixmap);
    return pixmap;
}

bool CardImages::PrepareNextFace(qreal dpr) {
    if (!renderer_) return false;
    if (!cache_.contains(QStringLiteral("b%1@%2").arg(currentBack_).arg(dpr))) {
        backPixmap(currentBack_, dpr);
        return true;
    }
    for (int card = 1; card <= 52; ++card) {
        if (cache_.contains(QStringLiteral("f%1@%2").arg(card).arg(dpr))) continue;
        facePixmap(card, dpr);
        return true;
    }
    return false;
}

QPixmap CardImages::backPixmap(int back, qreal dpr) {
    back = (back >= 1 && back <= 6) ? back : 6;
    const QString key = QStringLiteral("b%1@%2").arg(back).arg(dpr);
    auto it = cache_.constFind(key);
    if (it != cache_.constEnd()) return *it;
    QPixmap pixmap = PaintCardBack(back, dpr);
    cache_.insert(key, pixmap);
    return pixmap;
}

QPixmap CardImages::pixmapFor(int cardNumber, qreal dpr) {
    return CardStatus(cardNumber) ? facePixmap(cardNumber, dpr) : backPixmap(currentBack_, dpr);
}

void CardImages::DrawBack(PicturePanel* window, int back, int x, int y) {
    if (window) window->drawPixmap(QPointF(x, y), backPixmap(back, window->renderRatio()), true);
}

void CardImages::DrawCard(PicturePanel* window, int cardNumber, int x, int y) {
    if (window && cardNumber >= 1 && cardNumber <= 52)
        window->drawPixmap(QPointF(x, y), pixmapFor(cardNumber, window->renderRatio()), true);
}

void CardImages::DealCard(PicturePanel* window, int cardNumber, int x, int y, RoundSteps* steps) {
    if (!window || cardNumber < 1 || cardNumber > 52) return;
    const QPixmap pixmap = pixmapFor(cardNumber, window->renderRatio());
    const QPointF target(x, y);
    if (dealAnimationMs_ <= 0 || !window->isVisible() || !steps || !steps->canWait()) {
        window->drawPixmap(target, pixmap, true);
        return;
    }
    const int index = window->drawPixmap(kShoeMouth, pixmap, true);
    // The card glides while the window goes on answering; the operation that dealt it carries on when
    // the glide has ended (or at once, at its end, when the operation is finished early).
    QPointer<PicturePanel> panel(window);
    auto* glide = new QVariantAnimation(window);
    glide->setStartValue(kShoeMouth);
    glide->setEndValue(target);
    glide->setDuration(dealAnimationMs_);
    glide->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(glide, &QVariantAnimation::valueChanged, window, [panel, index](const QVariant& at) {
        if (panel) panel->moveItem(index, at.toPointF());
    });
    glide->start(QAbstractAnimation::DeleteWhenStopped);
    const auto land = [panel, index, target] {
        if (panel) panel->moveItem(index, target);
    };
    steps->waitFor(glide, land);
    land();
}
