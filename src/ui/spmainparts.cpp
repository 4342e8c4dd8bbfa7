#include "ui/spmainparts.h"

#include "ui/kit/formfont.h"
#include "ui/kit/groupboxstyle.h"
#include "ui_spmain.h"

#include "check/checkreport.h"
#include "engine/fields.h"
#include "run/number.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QMenu>
#include <QToolButton>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <QTextEdit>

#include <array>

namespace sp {

namespace {

struct QuickPanelRow {
    QLabel *Label;
    const TFieldInfo *Field; // shown with the report's decimals
};

// The thirteen value labels in the order they are written, with their quantities.
std::array<QuickPanelRow, 13> QuickPanelRows(const Ui::TMainGUI &ui)
{
    return {{{ui.ixLabel, &SectionField("Ix")},
             {ui.sxcLabel, &SectionField("Sxc")},
             {ui.sxtLabel, &SectionField("Sxt")},
             {ui.rxLabel, &SectionField("rx")},
             {ui.zxLabel, &SectionField("Zx")},
             {ui.iyLabel, &SectionField("Iy")},
             {ui.sycLabel, &SectionField("Syc")},
             {ui.sytLabel, &SectionField("Syt")},
             {ui.ryLabel, &SectionField("ry")},
             {ui.zyLabel, &SectionField("Zy")},
             {ui.rtsLabel, &SectionField("rts")},
             {ui.jLabel, &SectionField("J")},
             {ui.cwLabel, &SectionField("Cw")}}};
}

// Large values (a warping constant of eight digits and more) are wider than the value
// labels, which end at the panel's edge: they are drawn smaller rather than losing digits.
constexpr int kSmallestValuePixels = 7;

void SetValueText(QLabel *label, const QString &text)
{
    QFont font = FormFont();
    const int room = label->contentsRect().width();
    while (font.pixelSize() > kSmallestValuePixels && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    label->setText(text);
}

} // namespace

void ApplyDesignedLook(QMainWindow *window, const Ui::TMainGUI &ui)
{
    window->setFont(FormFont());
    ui.UserCommentsMemo1->setFont(FormFont(kTextFontPixels));
    ui.outputRE->setFont(FormFont(kTextFontPixels));
    // Menus are windows of their own and do not inherit the window's font.
    for (QMenu *menu : window->findChildren<QMenu *>())
        menu->setFont(FormFont());
    // The frames' top lines run level with the top edge of the quick-output panel.
    auto *groupBoxStyle = new TGroupBoxStyle(ui.OutputPanel->y() - ui.CompressionFlangeGroupBox->y(), window);
    for (QGroupBox *box : ui.centralwidget->findChildren<QGroupBox *>())
        box->setStyle(groupBoxStyle);

    for (QToolButton *button : ui.ToolBar1->findChildren<QToolButton *>()) {
        button->setAutoRaise(true);
        button->setIconSize(QSize(16, 16));
        button->setFocusPolicy(Qt::NoFocus);
    }
    ui.UpdateButton->setIconSize(QSize(16, 16));
}

TMenuAdditions AddMenuAdditions(QMainWindow *window, const Ui::TMainGUI &ui)
{
    TMenuAdditions added{};
    added.Tools = new QMenu(QStringLiteral("&Tools"), window);
    added.Tools->setObjectName(QStringLiteral("Tools1"));
    added.Tools->setFont(FormFont());
    ui.MainMenu1->insertMenu(ui.Help1->menuAction(), added.Tools);

    added.ExportDrawing = new QAction(QStringLiteral("&Export Drawing\u2026"), window);
    added.ExportDrawing->setObjectName(QStringLiteral("ExportDrawing1"));
    added.ExportDrawing->setStatusTip(QStringLiteral("Save the section drawing as SVG, PNG or PDF"));
    const QList<QAction *> fileItems = ui.File1->actions();
    ui.File1->insertAction(fileItems.value(fileItems.indexOf(ui.SaveAs1) + 1), added.ExportDrawing); // after Save As

    ui.Options1->addSeparator();
    added.DesignCheckInReport = ui.Options1->addAction(QStringLiteral("Design Check in &Report"));
    added.DesignCheckInReport->setObjectName(QStringLiteral("DesignCheckinReport1"));
    added.DesignCheckInReport->setCheckable(true);
    added.DesignCheckInReport->setStatusTip(
        QStringLiteral("Add the design check after the report at the next Calculate"));
    added.GirderInReport = ui.Options1->addAction(QStringLiteral("&Girder Design in Report"));
    added.GirderInReport->setObjectName(QStringLiteral("GirderDesigninReport1"));
    added.GirderInReport->setCheckable(true);
    added.GirderInReport->setStatusTip(
        QStringLiteral("Add the girder design along the span after the report at the next Calculate"));
    return added;
}

void ShowQuickOutput(const Ui::TMainGUI &ui, const TSection &S, const TNumberFormat &format)
{
    for (const QuickPanelRow &row : QuickPanelRows(ui))
        SetValueText(row.Label,
                     QString::fromStdString(FormatNumber(S.*row.Field->Value, row.Field->ReportDecimals, format)));
}

void ClearQuickOutput(const Ui::TMainGUI &ui)
{
    for (const QuickPanelRow &row : QuickPanelRows(ui))
        SetValueText(row.Label, QString());
}

void UpdateReportScrollBar(QTextEdit *pane)
{
    const QString text = pane->toPlainText();
    // The block's head, as the block writer makes it, ends the designed report.
    static const QString head = [] {
        QStringList lines;
        for (const std::string &line : BuildDesignCheckErrorLines(std::string()))
            lines << QString::fromStdString(line);
        return QLatin1Char('\n') + lines.mid(0, 4).join(QLatin1Char('\n')) + QLatin1Char('\n');
    }();
    const qsizetype at = text.lastIndexOf(head);
    bool wide = false;
    if (at >= 0) {
        const QFontMetrics metrics(pane->document()->defaultFont());
        // The room a line has: the viewport less the document's margins on both sides.
        const int room = pane->viewport()->width() - 2 * int(pane->document()->documentMargin());
        for (QStringView line : QStringView(text).mid(at + 1).split(QLatin1Char('\n'))) {
            if (metrics.horizontalAdvance(line.toString()) > room) {
                wide = true;
                break;
            }
        }
    }
    pane->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

} // namespace sp
