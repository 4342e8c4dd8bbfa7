// The application object: its title, and the one place where an error that escaped an
// event handler is shown before the program goes on.
#pragma once

#include <QApplication>

#include <exception>

namespace sp {

/// Names the application as a whole: the caption of the error box.
inline constexpr char kApplicationTitle[] = "Rireder Ividizivozo Varirivura";

class Application : public QApplication {
public:
    Application(int &argc, char **argv);

    /// Delivers the event; what the handler throws is shown by ShowException.
    bool notify(QObject *receiver, QEvent *event) override;

    /// The default error display: an error box captioned with the application title and
    /// carrying the error's message.
    static void ShowException(const std::exception_ptr &error);
};

} // namespace sp
