// The program's windows, created in their order at start-up.
#pragma once

#include <memory>

namespace sp {

class Application;
class TMainGUI;

/// Creates MainGUI, then NomenclatureForm and AboutBox (owned by the main window), and
/// makes the main window the one whose close ends the program.
std::unique_ptr<TMainGUI> CreateWindows(Application &app);

} // namespace sp
