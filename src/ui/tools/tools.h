// The Tools menu: a table with one row per tool window, each opened through ShowTool.
//
// A tool window is a guest of the main window: it subscribes to the shared state
// (TToolState) and asks its host (IToolHost) for the little it cannot do itself. A new tool
// is a file of its own in this folder and a row in kTools; the main window does not change.
#pragma once

#include "run/plates.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <span>
#include <vector>

class QMenu;
class QPrinter;

namespace sp {

class TToolState;
struct TToolInfo;

/// What a tool window may ask of the main window.
class IToolHost {
public:
    virtual ~IToolHost() = default;
    /// The main window: the tool windows' parent.
    virtual QWidget *HostWindow() = 0;
    virtual TToolState &ToolState() = 0;
    /// The main window's inputs, in screen coordinates, that a tool window shown for the
    /// first time should leave in sight.
    virtual QList<QRect> FieldsInSight() const = 0;
    /// Plates into the fields (the web's height, both flanges as given), then Calculate.
    virtual void UsePlates(const TPlates &plates) = 0;
    /// File > Export Drawing...: the drawing of the fields as they stand, to a file.
    virtual void ExportDrawing() = 0;
    /// The print dialog, then `print` on the printer chosen, in a job named `jobName`.
    virtual void Print(const QString &jobName, const std::function<void(QPrinter &)> &print) = 0;
    /// Another tool's window shown, as its menu item shows it.
    virtual QWidget *ShowTool(const TToolInfo &tool) = 0;
};

/// One tool window, as the Tools menu offers it.
struct TToolInfo {
    const char *ObjectName; ///< the menu item's
    const char *Caption;
    const char *Hint;
    /// Makes the window, hidden, a child of the host's window and subscribed to its state.
    QWidget *(*Create)(IToolHost &host);
};

/// The Tools menu's items, in order.
std::span<const TToolInfo> Tools();

/// The tool whose windows `create` makes.
const TToolInfo &ToolMadeBy(QWidget *(*create)(IToolHost &host));

/// The tool windows of one main window, each made when first shown.
class TToolWindows {
public:
    explicit TToolWindows(IToolHost &host);

    /// Adds an item per tool to `menu`, each showing its window.
    void AddMenuItems(QMenu *menu);

    /// Shows the tool's window, raised and active; the first time, made and placed beside the
    /// main window, clear of the other tool windows, and of the fields where there is no
    /// room.
    QWidget *ShowTool(const TToolInfo &tool);

    /// The open window of type T; null while it has not been shown.
    template <class T> T *Find() const
    {
        for (const QPointer<QWidget> &window : FWindows) {
            if (auto *found = qobject_cast<T *>(window.data()))
                return found;
        }
        return nullptr;
    }

private:
    IToolHost &FHost;
    std::vector<QPointer<QWidget>> FWindows; ///< in the order of Tools()
};

} // namespace sp
