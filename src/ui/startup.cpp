#include "ui/startup.h"

#include "ui/about.h"
#include "ui/application.h"
#include "ui/nomenclature.h"
#include "ui/spmain.h"

namespace sp {

std::unique_ptr<TMainGUI> CreateWindows(Application &app)
{
    auto mainGui = std::make_unique<TMainGUI>();
    MainGUI = mainGui.get();
    // Both belong to the main window and go with it.
    NomenclatureForm = new TNomenclatureForm(MainGUI);
    AboutBox = new TAboutBox(MainGUI);
    app.SetMainForm(MainGUI);
    return mainGui;
}

} // namespace sp
