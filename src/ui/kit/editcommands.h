// Cut, Copy, Paste and Select All on a window's focused text field (line edit, plain-text
// memo or rich-text pane), with each command enabled only where it can act.
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace sp {

struct TEditActions {
    QAction *Cut = nullptr;
    QAction *Copy = nullptr;
    QAction *Paste = nullptr;
    QAction *SelectAll = nullptr;
};

class TEditCommands : public QObject {
public:
    /// Binds `actions` to `window`'s focused text field; `fields` are the text fields whose
    /// selection changes the commands' states, `menus` those that show them.
    TEditCommands(QWidget *window, const TEditActions &actions, const QList<QWidget *> &fields,
                  const QList<QMenu *> &menus);

    /// Enables each command by the focused field, its selection and the clipboard.
    void Update();

private:
    /// The window's focused text field; null when the focus is elsewhere.
    QWidget *Target() const;

    QWidget *FWindow;
    TEditActions FActions;
};

} // namespace sp
