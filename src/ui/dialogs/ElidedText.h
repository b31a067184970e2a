#pragma once
// A file's name in a dialog's label: a name of hundreds of characters would widen the dialog past the
// screen, so a long one is shortened in the middle to fit and the whole name goes in the tool tip.

#include <QString>

class QLabel;
class QComboBox;

namespace ui {

void SetElidedText(QLabel* label, const QString& text, int maxWidth);

// A list of file names keeps its width, whatever the longest name; the current one is elided to fit.
void KeepComboWidth(QComboBox* combo, int characters);

} // namespace ui
