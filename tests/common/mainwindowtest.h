// The main window as the program makes it at start, for the widget tests: shown and active,
// the one main window (MainGUI) so that the windows it opens are its children, its dialogs
// scripted and its browser kept shut (the addresses it would open are collected). Controls
// are found by their designed names and typed into key by key.
#pragma once

#include "examplegirder.h"
#include "fakedialogs.h"

#include <QFile>

#include "ui/about.h"
#include "ui/nomenclature.h"
#include "ui/spmain.h"
#include "ui/startup.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace sp::test {

/// The quick-output panel's thirteen value labels, in the order they are written.
inline constexpr const char *kValueLabels[] = {"ixLabel",  "sxcLabel", "sxtLabel", "rxLabel", "zxLabel",
                                               "iyLabel",  "sycLabel", "sytLabel", "ryLabel", "zyLabel",
                                               "rtsLabel", "jLabel",   "cwLabel"};

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TMainGUI>(nullptr, &dialogs);
        MainGUI = form.get();
        form->setUrlOpener([this](const QUrl &url) { opened.push_back(url); });
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        MainGUI = nullptr;
        form.reset(); // with the windows it made, which forget themselves
        EXPECT_EQ(AboutBox, nullptr);
        EXPECT_EQ(NomenclatureForm, nullptr);
    }

    /// The child of the main window (or of `parent`) named `name`; a failure when there is none.
    template <typename T = QWidget> T *Find(const char *name) const { return Find<T>(form.get(), name); }
    template <typename T = QWidget> T *Find(QObject *parent, const char *name) const
    {
        T *found = parent->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *Edit(const char *name) const { return Find<QLineEdit>(name); }
    QAction *Action(const char *name) const { return Find<QAction>(name); }
    QWidget *Focus() const { return QApplication::focusWidget(); }
    QString FocusName() const { return Focus() ? Focus()->objectName() : QStringLiteral("(none)"); }

    /// Focuses the control and types `text` after what it holds.
    void Type(QWidget *w, const QString &text)
    {
        w->setFocus();
        QTest::keyClicks(w, text);
    }
    void Type(const char *name, const QString &text) { Type(Find(name), text); }
    /// Replaces the field's text by typing over it.
    void Retype(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        Type(edit, text);
    }
    /// The example section of the beam tables typed into the six plate fields.
    void TypeExampleSection()
    {
        for (const auto &[field, text] : ExampleFieldTexts())
            Type(field, QString::fromLatin1(text));
    }
    /// File > Save As `report` (a name chosen in the fake dialog); the bytes it wrote there and
    /// to the input file `inputFile` beside it.
    std::pair<QByteArray, QByteArray> SaveAsAndRead(const QString &report, const QString &inputFile)
    {
        dialogs.saveChoices = {report};
        Action("FileSaveAs")->trigger();
        QFile text(report), input(inputFile);
        EXPECT_TRUE(text.open(QIODevice::ReadOnly)) << report.toStdString();
        EXPECT_TRUE(input.open(QIODevice::ReadOnly)) << inputFile.toStdString();
        return {text.readAll(), input.readAll()};
    }
    void ClickCalculate() { QTest::mouseClick(Find<QToolButton>("UpdateButton"), Qt::LeftButton); }
    QString Pane() const { return Find<QTextEdit>("outputRE")->toPlainText(); }
    QStringList PaneLines() const { return Pane().split(u'\n'); }
    QStringList LabelTexts() const
    {
        QStringList texts;
        for (const char *name : kValueLabels)
            texts << Find<QLabel>(name)->text();
        return texts;
    }
    static QString Today() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }
    /// The window's expectations of numbers are written with comma groups and a point.
    static void RequireCommaPointLocale()
    {
        ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral("."))
            << "run under ctest, which sets LC_ALL=C.UTF-8";
        ASSERT_EQ(QLocale::system().groupSeparator(), QStringLiteral(","));
    }

    FakeDialogs dialogs;
    std::unique_ptr<TMainGUI> form;
    std::vector<QUrl> opened; ///< what Online Help and the links would have opened
};

} // namespace sp::test
