// The About box: program name, description, version, author and copyright over a
// maroon-to-white gradient, and a link to the maker's web site.
//
// Created once, at its first showing, as the main window's child, and shown modally with
// exec() from the Help menu and the tray menu; the texts are set again at every showing.
#pragma once

#include "ui/kit/windowkit.h"

#include <QDialog>
#include <QUrl>

#include <memory>

namespace Ui {
class TAboutBox;
}

namespace sp {

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    /// Opens a web address; the default hands it to the desktop's browser.
    using TUrlOpener = sp::TUrlOpener;

    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    /// The maker's home page, opened by the web link.
    static QUrl HomeUrl();
    /// Replaces the way the web link opens its address (tests use it to keep the browser shut).
    void setUrlOpener(TUrlOpener opener);

    /// Sets the caption and the six texts; runs at every showing.
    void FormShow();
    /// The web link: opens the maker's home page and leaves the box open.
    void URLkestrinLabelClick();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::TAboutBox> ui;
    TUrlOpener FOpenUrl;
};

/// The one About box; null until its first showing (EnsureAboutBox).
extern TAboutBox *AboutBox;

} // namespace sp
