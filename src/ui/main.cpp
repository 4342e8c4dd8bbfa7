// Start-up: the application object, the windows, the message loop.
#include "ui/application.h"
#include "ui/spmain.h"

#include <memory>

int main(int argc, char *argv[])
{
    sp::Application app(argc, argv);
    try {
        auto mainGui = std::make_unique<sp::TMainGUI>();
        sp::MainGUI = mainGui.get();
        // NomenclatureForm (TNomenclatureForm), then AboutBox (TAboutBox), are created here.
        sp::MainGUI->show();
        app.exec();
    } catch (...) {
        sp::Application::ShowException(std::current_exception());
    }
    return 0;
}
