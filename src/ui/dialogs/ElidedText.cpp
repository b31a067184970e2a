#include "ui/dialogs/ElidedText.h"

#include <QComboBox>
#include <QLabel>

namespace ui {

void SetElidedText(QLabel* label, const QString& text, int maxWidth) {
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideMiddle, maxWidth);
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

void KeepComboWidth(QComboBox* combo, int characters) {
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(characters);
}

} // namespace ui
