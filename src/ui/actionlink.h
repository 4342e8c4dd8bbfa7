// Menu items and tool buttons bound to the commands of the window's action list.
//
// A bound item takes caption, hints, icon and shortcut from its command wherever it states
// none of its own, follows the command's enabled state, and runs the command when chosen.
// The command actions themselves sit on no widget, so each shortcut is live only where an
// item in the menu bar carries it (the pop-up menus show theirs without competing).
#pragma once

class QAbstractButton;
class QAction;
class QObject;

namespace sp {

void LinkToAction(QAction *item, QAction *command);
void LinkToAction(QAbstractButton *button, QAction *command);

/// Links every action and button below `form` whose dynamic property "action" names a
/// command action of the form.
void LinkDesignedItems(QObject *form);

} // namespace sp
