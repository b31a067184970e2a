#pragma once
// The platform's style, except for the standard icons the program shows (the menu bar's overflow arrows,
// the message box's signs), which are painted here, and dialog buttons, which carry their words only. The
// style's own icons are image files or icon themes, and reading one makes Qt load and ask every
// image-format plugin on the system (a dozen libraries and theirs) before it tries the format it has
// built in: the first message box would wait for that.

#include <QProxyStyle>

class PaintedIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
