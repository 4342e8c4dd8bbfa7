// A host for tool windows without the main window: a document with no fields, scripted
// dialogs, and the state the tool windows share.
#pragma once

#include "fakedialogs.h"

#include "document/document.h"
#include "ui/tools/tools.h"
#include "ui/tools/toolstate.h"

#include <QWidget>

#include <vector>

namespace sp::test {

// Every member returns an empty value or does nothing, so a document built on it has no inputs to
// read, no report text and nothing marked as modified.
class TNoFields : public IDocumentFields {
public:
    TInputFileData Inputs() const override { return {}; }
    void SetInputs(const TInputFileData &) override {}
    void EmptyFields() override {}
    QString ReportText() const override { return {}; }
    void SetStatusText(int, const QString &) override {}
    bool AnyInputModified() const override { return false; }
    void ClearInputModifiedMarks() override {}
};

// Records what the tool windows ask of it instead of acting on it: plates handed back are kept in
// used, exports are counted, and each tool asked for is kept in shownTools while ShowTool makes no
// window and returns null.
class TToolHost : public IToolHost {
public:
    QWidget window;
    TNoFields fields;
    FakeDialogs dialogs;
    // Declared after fields and dialogs, which it takes, because members are built in declaration
    // order; state follows document for the same reason.
    TDocument document{fields, dialogs};
    TToolState state{document};
    std::vector<TPlates> used;
    int exports = 0;
    std::vector<const TToolInfo *> shownTools;

    QWidget *HostWindow() override { return &window; }
    TToolState &ToolState() override { return state; }
    QList<QRect> FieldsInSight() const override { return {}; }
    void UsePlates(const TPlates &plates) override { used.push_back(plates); }
    void ExportDrawing() override { ++exports; }
    void Print(const QString &, const std::function<void(QPrinter &)> &) override {}
    QWidget *ShowTool(const TToolInfo &tool) override
    {
        shownTools.push_back(&tool);
        return nullptr;
    }
};

} // namespace sp::test
