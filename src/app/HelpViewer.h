#pragma once
// The help pages are our own HTML, shown in a small browser window of the program. F1 in any window
// opens it at that window's page (the start page for a window without one); while a modal dialog is up
// the viewer opens over that dialog, so the player can read help without closing it.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QTextBrowser;
class QToolButton;

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(const QString& helpFolder, QWidget* parent = nullptr);

    // Shows a page of the help folder ("index.html" when empty); a missing page shows a short note.
    void ShowPage(const QString& page = QString());
    QString CurrentPage() const;

    QTextBrowser* txtHelp = nullptr;
    QToolButton* cmdContents = nullptr;
    QToolButton* cmdBack = nullptr;
    QToolButton* cmdForward = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pageShown();

    QString helpFolder_;
};

class HelpController : public QObject {
    Q_OBJECT
public:
    explicit HelpController(const QString& helpFolder, QObject* parent = nullptr);
    ~HelpController() override;

    // Watches every window of the application for F1.
    void InstallOnApplication();
    // Opens the viewer at a page (the start page when empty) and brings it to the front.
    void ShowHelp(const QString& page = QString());

    QString HelpFolder() const { return helpFolder_; }
    HelpViewer* Viewer() const { return viewer_.data(); }
    // The window a viewer opens over when no dialog is up and no window of the program is active.
    void SetMainWindow(QWidget* window) { mainWindow_ = window; }
    // The help page of a window ("houserules.html"), "" for the start page.
    void SetPageOf(std::function<QString(const QWidget* window)> pageOf) { pageOf_ = std::move(pageOf); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString helpFolder_;
    QPointer<HelpViewer> viewer_;
    QPointer<QWidget> mainWindow_;
    std::function<QString(const QWidget* window)> pageOf_;
};
