// The program's three windows as the program makes them (the main window at start, the
// Nomenclature window and the About box as its children at their first showing, see
// mainwindowtest.h), for tests of what passes between them; and a way to look at and answer
// the modal box a command opens.
#pragma once

#include "fakedialogs.h"
#include "mainwindowtest.h"
#include "modalanswer.h"

#include "ui/about.h"
#include "ui/nomenclature.h"
#include "ui/spmain.h"
#include "ui/startup.h"

#include <QAction>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sp::test {

/// What a modal box looked like while it was up.
struct TSeenModal {
    QWidget *Box = nullptr; // to compare only: a message box is gone once answered
    bool MessageBox = false;
    QString Title, Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    bool Modal = false;
    bool MainWindowVisible = false;
};

/// Runs action; the first modal box it opens is read and then closed (rejected).
inline TSeenModal CloseModalBox(const std::function<void()> &action)
{
    TSeenModal seen;
    AnswerModal<QDialog>(action, [&](QDialog *box) {
        seen.Box = box;
        seen.Title = box->windowTitle();
        seen.Modal = box->isModal();
        seen.MainWindowVisible = MainGUI && MainGUI->isVisible();
        if (auto *message = qobject_cast<QMessageBox *>(box)) {
            seen.MessageBox = true;
            seen.Text = message->text();
            seen.Icon = message->icon();
        }
        if (auto *about = qobject_cast<TAboutBox *>(box))
            about->setUrlOpener([](const QUrl &) {}); // the browser stays shut
        box->reject();
    });
    return seen;
}

/// The main window's fixture, as the tests of what passes between the windows call it.
using AppWindowsTest = MainWindowFixture;

} // namespace sp::test
