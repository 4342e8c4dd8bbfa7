#include "ui/application.h"

#include <QMessageBox>
#include <QScopedValueRollback>

namespace sp {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(kApplicationTitle));
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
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
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), message);
}

} // namespace sp
