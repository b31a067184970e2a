#pragma once
// An icon painted with QPainter when it is first shown, at the size and pixel ratio it is shown at, and
// kept per size: a menu on a 1x screen never pays for 2x pictures, and a 2x screen gets sharp ones. The
// painter receives a canvas of `design` logical pixels (16 x 16 for a menu icon) scaled to the size asked.

#include <QIcon>
#include <QSize>
#include <functional>

class QPainter;

QIcon PaintedIcon(std::function<void(QPainter&)> paint, QSize design = QSize(16, 16));
