#pragma once
// Work that can wait until a window is on screen: run once, just after the widget's first paint.

#include <functional>

class QObject;
class QWidget;

// `then` runs on the event loop's next turn after the first paint of `widget`, unless `context` is gone.
void AfterFirstPaint(QWidget* widget, QObject* context, std::function<void()> then);
