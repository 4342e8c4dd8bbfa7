// Start-up: the application object, the windows, the message loop.
#include "ui/application.h"
#include "ui/spmain.h"
#include "ui/startup.h"

int main(int argc, char *argv[])
{
    sp::Application app(argc, argv);
    try {
        const auto mainGui = sp::CreateWindows(app);
        mainGui->show();
        app.exec();
    } catch (...) {
        sp::Application::ShowException(std::current_exception());
    }
    return 0;
}
