#pragma once
// The platform's style, except for the few standard icons the table window asks for at start-up (the
// menu bar's overflow arrows), which are painted here. The style's own are image files, and reading one
// makes Qt load and ask every image-format plugin on the system (a dozen libraries and theirs) before
// it tries the format it has built in.

#include <QProxyStyle>

class PaintedIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
