// Start-up: the application object, the windows, the message loop.
#include "ui/about.h"
#include "ui/application.h"
#include "ui/nomenclature.h"
#include "ui/spmain.h"

#include <memory>

int main(int argc, char *argv[])
{
    sp::Application app(argc, argv);
    try {
        auto mainGui = std::make_unique<sp::TMainGUI>();
        sp::MainGUI = mainGui.get();
        // Both belong to the main window and go with it.
        sp::NomenclatureForm = new sp::TNomenclatureForm(sp::MainGUI);
        sp::AboutBox = new sp::TAboutBox(sp::MainGUI);
        app.SetMainForm(sp::MainGUI);
        sp::MainGUI->show();
        app.exec();
    } catch (...) {
        sp::Application::ShowException(std::current_exception());
    }
    return 0;
}
