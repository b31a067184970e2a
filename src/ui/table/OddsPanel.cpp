#include "ui/table/OddsPanel.h"

#include "training/strategy/HintTexts.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QString ValueText(double v) {
    // A minus sign, not a hyphen, and never "-0.000".
    const double rounded = std::round(v * 1000.0) / 1000.0;
    QString text = QString::number(std::abs(rounded), 'f', 3);
    return (rounded < 0   ? QStringLiteral("\u2212")
            : rounded > 0 ? QStringLiteral("+")
                          : QStringLiteral(" ")) +
           text;
}

QString MoveCaption(Move m) {
    switch (m) {
    case Move::Stand:
        return QStringLiteral("Stand");
    case Move::Hit:
        return QStringLiteral("Hit");
    case Move::Double:
        return QStringLiteral("Double");
    case Move::Split:
        return QStringLiteral("Split");
    case Move::Surrender:
        return QStringLiteral("Surrender");
    }
    return {};
}

} // namespace

OddsPanel::OddsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picOdds"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setToolTip(QStringLiteral("The expected value of each move per unit of your bet, for the cards left in "
                              "the shoe. See Show the Odds in Help."));
    hide();
}

QString OddsPanel::DifferenceNote(const analysis::MoveOdds& odds, std::optional<Move> strategy) {
    if (!strategy || *strategy == odds.best || !odds.value(*strategy)) return QString();
    // Equal values are no difference worth a note.
    if (*odds.value(odds.best) - *odds.value(*strategy) < 0.0005) return QString();
    return QStringLiteral("the count favours %1 here").arg(advice::MoveGerund(odds.best).toLower());
}

void OddsPanel::ShowOdds(const analysis::MoveOdds& odds, std::optional<Move> strategy) {
    lines_.clear();
    bestLine_ = strategyLine_ = -1;
    for (Move m : {Move::Stand, Move::Hit, Move::Double, Move::Split, Move::Surrender}) {
        const auto v = odds.value(m);
        if (!v) continue;
        if (m == odds.best) bestLine_ = int(lines_.size());
        if (strategy && m == *strategy && m != odds.best) strategyLine_ = int(lines_.size());
        lines_ << MoveCaption(m) + QLatin1Char('\t') + ValueText(*v);
    }
    if (odds.insurance) lines_ << QStringLiteral("Insurance\t") + ValueText(*odds.insurance);
    note_ = DifferenceNote(odds, strategy);
    show();
    update();
}

void OddsPanel::ShowWorking() {
    // The last odds stay readable until the new ones come; only an empty panel says it is working.
    if (!lines_.isEmpty()) return;
    note_ = QStringLiteral("Working out the odds\u2026");
    show();
    update();
}

void OddsPanel::Clear() {
    lines_.clear();
    note_.clear();
    bestLine_ = strategyLine_ = -1;
    hide();
}

void OddsPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, 6, 6);
    p.fillPath(path, QColor(0, 0, 0, 150));
    p.setPen(QPen(QColor(230, 200, 90, 200), 1));
    p.drawPath(path);

    QFont font = this->font();
    font.setPixelSize(11);
    QFont bold = font;
    bold.setBold(true);
    const int left = 8, right = width() - 8, lineHeight = 14;
    int y = 4;
    p.setFont(bold);
    p.setPen(QColor(240, 215, 110));
    p.drawText(QRect(left, y, right - left, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Odds per unit bet"));
    y += lineHeight + 2;
    for (int i = 0; i < lines_.size(); ++i) {
        const QStringList parts = lines_[i].split(QLatin1Char('\t'));
        const bool best = i == bestLine_;
        p.setFont(best ? bold : font);
        p.setPen(best                 ? QColor(120, 255, 120)
                 : i == strategyLine_ ? QColor(255, 200, 120)
                                      : QColor(235, 235, 235));
        QString caption = parts.value(0);
        if (best)
            caption = QStringLiteral("\u25B6 ") + caption;
        else if (i == strategyLine_)
            caption = QStringLiteral("\u25C7 ") + caption;
        else
            caption = QStringLiteral("   ") + caption;
        p.drawText(QRect(left, y, right - left, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, caption);
        p.drawText(QRect(left, y, right - left, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                   parts.value(1));
        y += lineHeight;
    }
    if (!note_.isEmpty()) {
        p.setFont(font);
        p.setPen(QColor(255, 200, 120));
        p.drawText(QRect(left, y + 1, right - left, height() - y - 2),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note_);
    }
}
