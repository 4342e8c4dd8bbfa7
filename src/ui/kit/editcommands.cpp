/*
 * Ties the four edit actions to whichever text field holds the window's focus and keeps their
 * enabled states current. Each action goes through WithTextField, which casts the widget to a line
 * edit, plain-text memo or rich-text pane and calls the matching method; any other widget is
 * ignored. Update re-reads the target's selection, its read-only flag and the clipboard, and runs
 * on focus and clipboard changes, selection changes in the listed fields, menus about to show, and
 * Select All.
 */
#include "ui/kit/editcommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace sp {

namespace {

// Calls f with the text field as its own type; false when w is no text field.
template <typename F> bool WithTextField(QWidget *w, F &&f)
{
    // A widget matching none of the three casts returns false without calling f.
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        f(edit);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
        f(memo);
    else if (auto *pane = qobject_cast<QTextEdit *>(w))
        f(pane);
    else
        return false;
    return true;
}

// Line edits report their selection directly; the template below covers the two document-based
// fields through their text cursor.
bool HasSelection(const QLineEdit *edit) { return edit->hasSelectedText(); }

template <typename T> bool HasSelection(const T *text) { return text->textCursor().hasSelection(); }

} // namespace

TEditCommands::TEditCommands(QWidget *window, const TEditActions &actions, const QList<QWidget *> &fields,
                             const QList<QMenu *> &menus)
    : FWindow(window), FActions(actions)
{
    connect(actions.Cut, &QAction::triggered, this, [this] { WithTextField(Target(), [](auto *f) { f->cut(); }); });
    connect(actions.Copy, &QAction::triggered, this, [this] { WithTextField(Target(), [](auto *f) { f->copy(); }); });
    connect(actions.Paste, &QAction::triggered, this, [this] { WithTextField(Target(), [](auto *f) { f->paste(); }); });
    connect(actions.SelectAll, &QAction::triggered, this, [this] {
        WithTextField(Target(), [](auto *f) { f->selectAll(); });
        Update();
    });
    connect(qApp, &QApplication::focusChanged, this, &TEditCommands::Update);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TEditCommands::Update);
    for (QWidget *field : fields) {
        WithTextField(field, [this](auto *f) {
            using Field = std::remove_pointer_t<decltype(f)>;
            connect(f, &Field::selectionChanged, this, &TEditCommands::Update);
        });
    }
    for (QMenu *menu : menus)
        connect(menu, &QMenu::aboutToShow, this, &TEditCommands::Update);
    // Sets the first states before any signal has fired.
    Update();
}

QWidget *TEditCommands::Target() const
{
    // The window's own focus widget: it stays while a menu is open or the window is
    // inactive.
    QWidget *focus = FWindow->focusWidget();
    return WithTextField(focus, [](auto *) {}) ? focus : nullptr;
}

void TEditCommands::Update()
{
    // With no focused text field, selected stays false and readOnly stays true, so Cut, Copy and
    // Paste are all disabled.
    bool selected = false, readOnly = true;
    const bool isField = WithTextField(Target(), [&](auto *field) {
        selected = HasSelection(field);
        readOnly = field->isReadOnly();
    });
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    FActions.Cut->setEnabled(selected && !readOnly);
    FActions.Copy->setEnabled(selected);
    // Paste needs text on the clipboard, and mimeData may be null.
    FActions.Paste->setEnabled(!readOnly && clip && clip->hasText());
    FActions.SelectAll->setEnabled(isField);
}

} // namespace sp
