/*
 * Binds menu items and buttons to command actions. Each linked item takes from its command
 * whatever it lacks of caption, shortcut, status tip and icon (a button also takes its tooltip),
 * follows the command's enabled state, and triggers the command when chosen. LinkDesignedItems
 * walks every child of a form, reads the child's "action" property and links the child to the
 * form's QAction of that name.
 */
#include "ui/actionlink.h"

#include <QAbstractButton>
#include <QAction>

namespace sp {

namespace {

// What items and buttons alike take from their command.
template <typename Item> void FollowCommand(Item *item, QAction *command)
{
    if (item->statusTip().isEmpty())
        item->setStatusTip(command->statusTip());
    if (item->icon().isNull())
        item->setIcon(command->icon());
    // Copied once now, then again on each changed signal of the command; with the item as context
    // object, the connection ends when the item is destroyed.
    auto follow = [item, command] { item->setEnabled(command->isEnabled()); };
    follow();
    QObject::connect(command, &QAction::changed, item, follow);
}

} // namespace

void LinkToAction(QAction *item, QAction *command)
{
    if (item->text().isEmpty())
        item->setText(command->text());
    if (item->shortcut().isEmpty())
        item->setShortcut(command->shortcut());
    FollowCommand(item, command);
    QObject::connect(item, &QAction::triggered, command, [command] { command->trigger(); });
}

void LinkToAction(QAbstractButton *button, QAction *command)
{
    // QAction::toolTip() falls back on the caption; a command without a hint gives none.
    if (button->toolTip().isEmpty() && !command->statusTip().isEmpty())
        button->setToolTip(command->toolTip());
    FollowCommand(button, command);
    QObject::connect(button, &QAbstractButton::clicked, command, [command] { command->trigger(); });
}

void LinkDesignedItems(QObject *form)
{
    const auto objects = form->findChildren<QObject *>();
    for (QObject *object : objects) {
        const QString name = object->property("action").toString();
        if (name.isEmpty())
            continue;
        QAction *command = form->findChild<QAction *>(name);
        // A name matching no action stops debug builds here; release builds skip it.
        Q_ASSERT_X(command, "LinkDesignedItems", qPrintable(name));
        if (!command)
            continue;
        if (auto *item = qobject_cast<QAction *>(object))
            LinkToAction(item, command);
        else if (auto *button = qobject_cast<QAbstractButton *>(object))
            LinkToAction(button, command);
    }
}

} // namespace sp
