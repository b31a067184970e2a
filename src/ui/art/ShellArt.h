#pragma once
// The shell's own pictures, painted rather than shipped: the splash, and the program picture that the
// message window and the About window show beside their text.

#include <QPixmap>
#include <QSize>

class QPainter;
class QRectF;

namespace shellart {

inline constexpr QSize kSplashSize{456, 283};
inline constexpr QSize kProgramPictureSize{82, 160};

// Rendered at the given device pixel ratio so the picture stays crisp on dense screens.
QPixmap SplashPicture(qreal devicePixelRatio = 1.0);
QPixmap ProgramPicture(qreal devicePixelRatio = 1.0);

// Painting pieces shared by both pictures, exposed for the icon of the help viewer.
enum class Suit { Spades, Hearts, Diamonds, Clubs };
void PaintSuit(QPainter& p, Suit suit, const QRectF& box);
void PaintCard(QPainter& p, const QRectF& rect, const QString& rank, Suit suit);
void PaintChipStack(QPainter& p, const QPointF& baseCentre, qreal width, int chips, const QColor& colour);

} // namespace shellart
