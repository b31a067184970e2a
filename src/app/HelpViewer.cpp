#include "app/HelpViewer.h"

#include "common/ErrorReport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

HelpViewer::HelpViewer(const QString& helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), helpFolder_(helpFolder) {
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Help left open must not keep the program running once the table window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(err::ProgramTitle() + QStringLiteral(" Help"));
    resize(760, 620);

    cmdContents = new QToolButton(this);
    cmdContents->setObjectName(QStringLiteral("cmdContents"));
    cmdContents->setText(QStringLiteral("&Contents"));
    cmdBack = new QToolButton(this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdBack->setText(QStringLiteral("&Back"));
    cmdBack->setEnabled(false);
    cmdForward = new QToolButton(this);
    cmdForward->setObjectName(QStringLiteral("cmdForward"));
    cmdForward->setText(QStringLiteral("&Forward"));
    cmdForward->setEnabled(false);

    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setOpenExternalLinks(true);
    txtHelp->setSearchPaths({helpFolder_});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdContents);
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdForward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(txtHelp);

    connect(cmdContents, &QToolButton::clicked, this, [this] { ShowPage(); });
    connect(cmdBack, &QToolButton::clicked, txtHelp, &QTextBrowser::backward);
    connect(cmdForward, &QToolButton::clicked, txtHelp, &QTextBrowser::forward);
    connect(txtHelp, &QTextBrowser::backwardAvailable, cmdBack, &QToolButton::setEnabled);
    connect(txtHelp, &QTextBrowser::forwardAvailable, cmdForward, &QToolButton::setEnabled);
    connect(txtHelp, &QTextBrowser::sourceChanged, this, [this] { pageShown(); });
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    // Esc closes the viewer, as it closes every other window of the program.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpViewer::pageShown() {
    // Named as a browser names its window: the page first, then the program's help. The start page is
    // titled "Feltmore Help" itself, so the title says it once.
    const QString help = err::ProgramTitle() + QStringLiteral(" Help");
    const QString title = txtHelp->documentTitle().trimmed();
    if (title.isEmpty() || title == help)
        setWindowTitle(help);
    else
        setWindowTitle(title + QStringLiteral(" \u2014 ") + help);
}

void HelpViewer::ShowPage(const QString& page) {
    const QString name = page.isEmpty() ? QStringLiteral("index.html") : page;
    const QString path = QDir(helpFolder_).filePath(name);
    if (!QFileInfo::exists(path.section(QLatin1Char('#'), 0, 0))) {
        // The viewer reports a missing page itself; the program goes on.
        txtHelp->setHtml(
            QStringLiteral("<h2>Help is not available</h2><p>The help page <b>%1</b> could not be "
                           "found in <tt>%2</tt>.</p>")
                .arg(name.toHtmlEscaped(), helpFolder_.toHtmlEscaped()));
        pageShown();
        return;
    }
    const QString file = path.section(QLatin1Char('#'), 0, 0);
    QUrl url = QUrl::fromLocalFile(file);
    if (path.contains(QLatin1Char('#'))) url.setFragment(path.section(QLatin1Char('#'), 1));
    txtHelp->setSource(url);
}

QString HelpViewer::CurrentPage() const {
    return QFileInfo(txtHelp->source().toLocalFile()).fileName();
}

HelpController::HelpController(const QString& helpFolder, QObject* parent)
    : QObject(parent), helpFolder_(helpFolder) {}

HelpController::~HelpController() {
    // A viewer over a dialog goes with its dialog; a free-standing one goes with the controller.
    if (viewer_ && !viewer_->parentWidget()) delete viewer_.data();
}

void HelpController::InstallOnApplication() {
    if (qApp) qApp->installEventFilter(this);
}

void HelpController::ShowHelp(const QString& page) {
    err::Guarded(QStringLiteral("frmMain.ShowHelp"), 0, [&] {
        // A window opened while a modal dialog is up only takes input when it belongs to that dialog.
        QWidget* modal = QApplication::activeModalWidget();
        if (viewer_ && viewer_->parentWidget() != modal) {
            viewer_->close();
            viewer_ = nullptr;
        }
        const bool opening = !viewer_;
        if (!viewer_) viewer_ = new HelpViewer(helpFolder_, modal);
        viewer_->ShowPage(page);
        if (opening) {
            // Over the window the player is looking at, not in a corner of the screen.
            QWidget* over = modal ? modal : QApplication::activeWindow();
            if (!over || over == viewer_) over = mainWindow_.data();
            if (over && over->isVisible()) {
                const QRect anchor = over->frameGeometry();
                QRect place(QPoint(), viewer_->size());
                place.moveCenter(anchor.center());
                if (const QScreen* screen = over->screen()) {
                    const QRect area = screen->availableGeometry();
                    place.moveLeft(
                        qBound(area.left(), place.left(), qMax(area.left(), area.right() - place.width())));
                    place.moveTop(
                        qBound(area.top(), place.top(), qMax(area.top(), area.bottom() - place.height())));
                }
                viewer_->move(place.topLeft());
            }
        }
        viewer_->show();
        viewer_->raise();
        viewer_->activateWindow();
    });
}

bool HelpController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // The page of the window the player is in: the modal dialog, or a window left open beside
            // the table (Simulate) when it is the active one.
            const QWidget* modal = QApplication::activeModalWidget();
            const QWidget* owner = modal ? modal : QApplication::activeWindow();
            ShowHelp(owner && pageOf_ ? pageOf_(owner) : QString());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
