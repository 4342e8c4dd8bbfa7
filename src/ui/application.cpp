#include "ui/application.h"

#include "document/atomicfile.h"
#include "sp_config.h"
#include "ui/deferredicons.h"

#include <QMessageBox>
#include <QScopedValueRollback>

namespace sp {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(kApplicationTitle));
    // Ties the windows to the installed desktop entry (task-bar grouping, its icon).
    setDesktopFileName(QStringLiteral(SP_APP_ID));
    // A save beyond the file size limit (ulimit -f) shows its error; the program goes on.
    IgnoreFileSizeSignal();
    setStyle(new TDeferredIconStyle);
}

void Application::SetMainForm(QWidget *form)
{
    FMainForm = form;
    // Qt's own rule ends the program when the last visible window closes: with the main
    // window hidden in the tray, that can be a message box shown without a parent. And the
    // close of a hidden main window (Exit from the tray) does not count at all.
    setQuitOnLastWindowClosed(false);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        const bool handled = QApplication::notify(receiver, event);
        // The close event has passed the window's close prompt: accepted means closed.
        if (event->type() == QEvent::Close && receiver == FMainForm && event->isAccepted())
            quit();
        return handled;
    } catch (...) {
        // A close whose prompt failed half-way (a Save that could not write) is refused.
        if (event->type() == QEvent::Close)
            event->ignore();
        ShowException(std::current_exception());
        return false;
    }
}

void Application::ShowException(const std::exception_ptr &error)
{
    QString message = QStringLiteral("Unknown error");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
    }
    // An error raised while the box is up (a paint handler, say) would otherwise stack
    // boxes without end; it goes to the diagnostic stream instead.
    static bool showing = false;
    if (showing) {
        qWarning("%s", qUtf8Printable(message));
        return;
    }
    const QScopedValueRollback guard(showing, true);
    ShowError(QApplication::activeWindow(), message);
}

void Application::ShowError(QWidget *parent, const QString &message)
{
    QMessageBox::critical(parent, QString::fromUtf8(kApplicationTitle), message);
}

} // namespace sp
