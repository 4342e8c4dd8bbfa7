/*
 * Creates the main window, stores it in MainGUI and makes it the application's main form. The
 * About box and the Nomenclature window are created on first request with MainGUI as their parent,
 * so CreateWindows has to run before either Ensure call.
 */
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
    app.SetMainForm(MainGUI);
    return mainGui;
}

// Both belong to the main window and go with it.

TAboutBox &EnsureAboutBox()
{
    if (!AboutBox)
        AboutBox = new TAboutBox(MainGUI);
    return *AboutBox;
}

TNomenclatureForm &EnsureNomenclatureForm()
{
    if (!NomenclatureForm)
        NomenclatureForm = new TNomenclatureForm(MainGUI);
    return *NomenclatureForm;
}

} // namespace sp
