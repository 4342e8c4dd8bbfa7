// The program's windows: the main window at start-up, the others when first needed.
#pragma once

#include <memory>

namespace sp {

class Application;
class TAboutBox;
class TMainGUI;
class TNomenclatureForm;

/// Creates MainGUI and makes it the window whose close ends the program. The About box
/// and the Nomenclature window wait for their first showing: nobody sees them at start.
std::unique_ptr<TMainGUI> CreateWindows(Application &app);

/// AboutBox, created on the first call (owned by the main window).
TAboutBox &EnsureAboutBox();
/// NomenclatureForm, created on the first call (owned by the main window).
TNomenclatureForm &EnsureNomenclatureForm();

} // namespace sp
