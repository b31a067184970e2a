#include "ui/dialogs/ConfigFileDialog.h"

#include "ui/dialogs/DialogHost.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

ConfigFileDialog::ConfigFileDialog(DialogHost& host, const QString& name, const QString& title,
                                   QWidget* owner)
    : QDialog(owner), host_(host) {
    setObjectName(name);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
}

QHBoxLayout* ConfigFileDialog::ButtonRow(const Tips& tips) {
    imgHelp = new QToolButton(this);
    imgHelp->setObjectName(QStringLiteral("imgHelp"));
    imgHelp->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    imgHelp->setIconSize(QSize(24, 24));
    imgHelp->setAutoRaise(true);
    imgHelp->setToolTip(QStringLiteral("Help"));
    auto button = [this](const char* name, const char* caption, const char* tip) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        if (tip && *tip) b->setToolTip(QString::fromLatin1(tip));
        b->setMinimumWidth(84);
        return b;
    };
    cmdLoad = button("cmdLoad", "Ope&n", tips.load);
    cmdSave = button("cmdSave", "&Save as...", tips.save);
    cmdOK = button("cmdOK", "&OK", tips.ok);
    cmdOK->setDefault(true);
    cmdCancel = button("cmdCancel", "&Cancel", nullptr);

    // While the dealer's hand is played out the buttons wait, as every command does.
    auto guarded = [this](auto action) {
        return [this, action] {
            if (!host_.DealerPlaying()) action();
        };
    };
    connect(cmdOK, &QPushButton::clicked, this, guarded([this] { cmdOK_Click(); }));
    connect(cmdCancel, &QPushButton::clicked, this, guarded([this] { cmdCancel_Click(); }));
    connect(cmdLoad, &QPushButton::clicked, this, guarded([this] { OpenFile(); }));
    connect(cmdSave, &QPushButton::clicked, this, guarded([this] { SaveFile(); }));
    connect(imgHelp, &QToolButton::clicked, this, guarded([this] { ShowHelp(); }));

    auto* row = new QHBoxLayout;
    row->addWidget(imgHelp);
    row->addStretch(1);
    for (QPushButton* b : {cmdLoad, cmdSave, cmdOK, cmdCancel})
        row->addWidget(b);
    return row;
}

void ConfigFileDialog::ShowHelp() {
    host_.ShowHelpText(this, helpText());
}

void ConfigFileDialog::reject() {
    if (host_.DealerPlaying()) return;
    cmdCancel_Click();
}

void ConfigFileDialog::done(int result) {
    QDialog::done(result);
    if (closing_) return;
    closing_ = true;
    Closed();
}
