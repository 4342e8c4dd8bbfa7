/*
 * Holds the Tools menu's table of tool windows and shows each window, making it the first time it
 * is asked for. AddMenuItems adds one action per table row, and each action calls ShowTool with
 * its row. ShowTool finds the window's slot from the row's position in the table, which is why
 * every TToolInfo it receives must be an element of Tools(). ToolMadeBy maps a factory back to its
 * row.
 */
#include "ui/tools/tools.h"

#include "ui/kit/windowkit.h"
#include "ui/tools/designcheck.h"
#include "ui/tools/girderdesign.h"
#include "ui/tools/girdersearch.h"
#include "ui/tools/sectiondrawing.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <array>

namespace sp {

namespace {

const std::array kToolTable{
    TToolInfo{"SectionDrawing1", "Section &Drawing", "Show the section to scale, dimensioned, as you type",
              &CreateSectionDrawingTool},
    TToolInfo{"DesignCheck1", "Design &Check\u2026", "Rate the girder in flexure and shear", &CreateDesignCheckTool},
    TToolInfo{"FindLightestGirder1", "&Find Lightest Girder\u2026",
              "Search stocked plates for the lightest girder that meets your requirements", &CreateGirderSearchTool},
    TToolInfo{"GirderDesign1", "&Girder Design…",
              "Rate the girder along its span: loads, braced segments, shear panels and deflection",
              &CreateGirderDesignTool},
};

} // namespace

std::span<const TToolInfo> Tools() { return kToolTable; }

const TToolInfo &ToolMadeBy(QWidget *(*create)(IToolHost &host))
{
    // `create` must be one of the table's Create functions, since the result of find is
    // dereferenced as it stands.
    return *std::ranges::find(kToolTable, create, &TToolInfo::Create);
}

// One slot per table row, all null until that tool is first shown.
TToolWindows::TToolWindows(IToolHost &host) : FHost(host), FWindows(Tools().size()) {}

void TToolWindows::AddMenuItems(QMenu *menu)
{
    for (const TToolInfo &tool : Tools()) {
        QAction *item = menu->addAction(QString::fromUtf8(tool.Caption));
        item->setObjectName(QString::fromLatin1(tool.ObjectName));
        item->setStatusTip(QString::fromUtf8(tool.Hint));
        // `tool` refers into the static table, so capturing it by reference stays valid; the
        // connection's context is `menu`, so it ends when the menu is destroyed.
        QObject::connect(item, &QAction::triggered, menu, [this, &tool] { ShowTool(tool); });
    }
}

QWidget *TToolWindows::ShowTool(const TToolInfo &tool)
{
    // The slot's index is the row's offset in the table, as with the rows AddMenuItems and
    // ToolMadeBy hand out.
    QPointer<QWidget> &window = FWindows.at(static_cast<std::size_t>(&tool - Tools().data()));
    // A QPointer turns null when its window is deleted, so a deleted window is made again on the
    // next call.
    if (!window) {
        // Made on first use: a session that never opens a tool pays nothing for it.
        window = tool.Create(FHost);
        // The list holds every slot, including null ones and the window just made.
        const QList<const QWidget *> others(FWindows.begin(), FWindows.end());
        PlaceToolWindow(window, FHost.HostWindow(), FHost.FieldsInSight(), others);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace sp
