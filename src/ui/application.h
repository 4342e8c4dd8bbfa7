// The application object: its title, and the one place where an error that escaped an
// event handler is shown before the program goes on.
#pragma once

#include "sp_config.h"

#include <QApplication>
#include <QPointer>

#include <exception>

namespace sp {

/// Names the application as a whole: the caption of the error box.
inline constexpr char kApplicationTitle[] = SP_APPLICATION_TITLE;

class Application : public QApplication {
public:
    Application(int &argc, char **argv);

    /// The main window: closing it ends the program, also while it sits hidden in the tray.
    /// No other window's closing does, whether or not the main window is on the screen.
    void SetMainForm(QWidget *form);

    /// Delivers the event; what the handler throws is shown by ShowException.
    bool notify(QObject *receiver, QEvent *event) override;

    /// The default error display: an error box captioned with the application title and
    /// carrying the error's message.
    static void ShowException(const std::exception_ptr &error);
    /// The same box for an error that a command reports itself (a file it could not
    /// write or read).
    static void ShowError(QWidget *parent, const QString &message);

private:
    QPointer<QWidget> FMainForm;
};

} // namespace sp
