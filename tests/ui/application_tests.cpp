// The application object: its default error display, and the end of the program with the
// main window's close, also from the tray.
#include "document/atomicfile.h"
#include "ui/about.h"
#include "ui/tools/designcheck.h"
#include "ui/application.h"
#include "ui/deferredicons.h"
#include "ui/nomenclature.h"
#include "ui/spmain.h"
#include "ui/startup.h"
#include "ui/tray.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>
#include <QTimer>

#include "fakedialogs.h"
#include "qtestmain.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <stdexcept>

#include <sys/resource.h>

namespace {

struct SeenBox {
    QString Title, Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

// Throws from a handler while the message loop runs; returns the box shown for it and
// whether the loop went on to the next event.
std::pair<SeenBox, bool> ThrowFromHandler(const std::function<void()> &thrower)
{
    QWidget window; // the program's window stays up while the box comes and goes
    window.show();
    SeenBox seen;
    bool wentOn = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = {box->windowTitle(), box->text(), box->icon()};
            box->accept();
        }
    });
    poll.start();
    QTimer::singleShot(0, thrower);
    QTimer::singleShot(50, [&] {
        wentOn = true;
        QApplication::quit();
    });
    QApplication::exec();
    return {seen, wentOn};
}

TEST(ApplicationTest, ShowsWhatAHandlerThrowsUnderTheApplicationTitle)
{
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Rireder Ividizivozo Varirivura"));
    const auto [box, wentOn] = ThrowFromHandler([] { throw std::runtime_error("Disk full"); });
    EXPECT_EQ(box.Title, QStringLiteral("Rireder Ividizivozo Varirivura"));
    EXPECT_EQ(box.Text, QStringLiteral("Disk full"));
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_TRUE(wentOn);
}

TEST(ApplicationTest, ShowsSomethingForAnErrorWithoutMessage)
{
    const auto [box, wentOn] = ThrowFromHandler([] { throw 42; });
    EXPECT_EQ(box.Title, QStringLiteral("Rireder Ividizivozo Varirivura"));
    EXPECT_FALSE(box.Text.isEmpty());
    EXPECT_TRUE(wentOn);
}

// Unsaved work must never die with the program: a save beyond the file size limit (ulimit -f)
// fails with its reason, for the error box, instead of SIGXFSZ ending the program.
TEST(ApplicationTest, AWriteBeyondTheFileSizeLimitFailsInsteadOfEndingTheProgram)
{
    struct sigaction current {};
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &current), 0);
    ASSERT_EQ(current.sa_handler, SIG_IGN); // else the write below ends this test program
    QTemporaryDir dir;
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit lowered = old;
    lowered.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    const QString path = dir.filePath(QStringLiteral("beam.txt"));
    const sp::TFileResult result = sp::WriteFileAtomically(path, QByteArray(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Error, QStringLiteral("Cannot write \"%1\": File too large").arg(path));
}

TEST(StartUpTest, MakesTheMainWindowAndLeavesTheOthersToTheirFirstShowing)
{
    // The menu bar's overflow arrow waits for its first drawing (no image plug-ins at start).
    EXPECT_NE(dynamic_cast<sp::TDeferredIconStyle *>(QApplication::style()), nullptr);
    const auto mainGui = sp::CreateWindows(*static_cast<sp::Application *>(qApp));
    EXPECT_EQ(sp::MainGUI, mainGui.get());
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed()) << "the main window ends the program";
    // Nobody sees these at start: made then, they only cost time.
    EXPECT_EQ(sp::AboutBox, nullptr);
    EXPECT_EQ(sp::NomenclatureForm, nullptr);
    EXPECT_TRUE(mainGui->findChildren<QDialog *>().isEmpty());

    // Made on demand as the main window's children, once.
    sp::TAboutBox &about = sp::EnsureAboutBox();
    sp::TNomenclatureForm &nomenclature = sp::EnsureNomenclatureForm();
    EXPECT_EQ(&about, sp::AboutBox);
    EXPECT_EQ(&nomenclature, sp::NomenclatureForm);
    EXPECT_EQ(about.parent(), mainGui.get());
    EXPECT_EQ(&sp::EnsureAboutBox(), &about);
    EXPECT_EQ(&sp::EnsureNomenclatureForm(), &nomenclature);
    EXPECT_FALSE(about.isVisible());
    EXPECT_FALSE(nomenclature.isVisible());
    sp::MainGUI = nullptr;
}

// Whether Qt Charts is mapped into this process. This program, like the desktop program,
// links no Qt Charts of its own.
bool ChartsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return maps.readAll().contains("libQt6Charts");
}

TEST(StartUpTest, LoadsQtChartsOnlyWhenTheDesignCheckWindowIsFirstOpened)
{
    const auto mainGui = sp::CreateWindows(*static_cast<sp::Application *>(qApp));
    mainGui->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ChartsLoaded()) << "nobody sees the chart at start";

    mainGui->findChild<QAction *>(QStringLiteral("DesignCheck1"))->trigger();
    ASSERT_NE(mainGui->ToolWindow<sp::TDesignCheckWindow>(), nullptr);
    EXPECT_TRUE(ChartsLoaded());
    EXPECT_NE(mainGui->ToolWindow<sp::TDesignCheckWindow>()->findChild<QWidget *>(QStringLiteral("strengthChartView")),
              nullptr);
    EXPECT_EQ(mainGui->ToolWindow<sp::TDesignCheckWindow>()->findChild<QWidget *>(QStringLiteral("chartMessage")),
              nullptr);
    sp::MainGUI = nullptr;
}

// Runs the steps one after the other in the program's message loop; returns how many ran
// before the loop ended, and the loop's exit code (-1: still running after a long wait).
std::pair<std::size_t, int> RunSteps(const std::vector<std::function<void()>> &steps)
{
    std::size_t done = 0;
    QObject context; // a step still pending when the loop ends never runs
    std::function<void()> next = [&] {
        steps[done]();
        if (++done < steps.size())
            QTimer::singleShot(20, &context, next);
    };
    QTimer::singleShot(0, &context, next);
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QApplication::exit(-1); });
    timeout.start(10000);
    return {done, QApplication::exec()};
}

class ProgramEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<sp::TMainGUI>(nullptr, &dialogs);
        sp::MainGUI = form.get();
        form->findChild<sp::TTrayIcon *>("CoolTrayIcon1")->SetTrayProbe([] { return true; });
        static_cast<sp::Application *>(qApp)->SetMainForm(form.get());
        form->show();
    }
    void TearDown() override
    {
        sp::MainGUI = nullptr;
        form.reset();
    }
    void Trigger(const char *item) const { form->findChild<QAction *>(item)->trigger(); }
    // Closes the modal box that the step opens.
    static void CloseModal(const std::function<void()> &step)
    {
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        closer.start(50);
        step();
    }

    // The user changed an input and left the field: closing now asks about saving.
    void MakeChange() const
    {
        form->findChild<QLineEdit *>("bfcEdit")->setModified(true);
        form->InputChangedExecute(nullptr);
    }

    FakeDialogs dialogs;
    std::unique_ptr<sp::TMainGUI> form;
};

TEST_F(ProgramEndTest, ExitFromTheTrayEndsTheProgramAndNothingElseDoes)
{
    MakeChange();
    dialogs.saveChangesAnswers = {sp::TSaveChangesAnswer::Cancel, sp::TSaveChangesAnswer::No};
    const std::vector<std::function<void()>> steps = {
        [&] { form->showMinimized(); },
        [&] { ASSERT_FALSE(form->isVisible()) << "in the tray"; },
        [&] { CloseModal([&] { Trigger("About2"); }); },
        [&] { CloseModal([] { QMessageBox::critical(nullptr, "Error", "without a window"); }); },
        [&] {
            sp::EnsureNomenclatureForm().show();
            sp::NomenclatureForm->close();
        },
        [&] { Trigger("Exit2"); }, // Cancel in the close prompt
        [&] {
            EXPECT_FALSE(form->isVisible());
            EXPECT_EQ(dialogs.log, QStringList{QStringLiteral("AskSaveChanges")});
            Trigger("Exit2"); // No: end without saving
        },
        [] { ADD_FAILURE() << "still running after Exit"; },
    };
    const auto [done, exitCode] = RunSteps(steps);
    EXPECT_EQ(done, steps.size() - 1);
    EXPECT_EQ(exitCode, 0);
}

TEST_F(ProgramEndTest, AClosePromptThatFailsKeepsTheProgramRunning)
{
    // As a close prompt whose Save could not write.
    class TFailingPrompt : public QObject {
    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Close)
                throw std::runtime_error("Cannot write beam.input");
            return false;
        }
    } prompt;
    form->installEventFilter(&prompt);
    const std::vector<std::function<void()>> steps = {
        [&] { CloseModal([&] { form->close(); }); },
        [&] {
            EXPECT_TRUE(form->isVisible());
            form->removeEventFilter(&prompt);
            form->close();
        },
        [] { ADD_FAILURE() << "still running after the close"; },
    };
    const auto [done, exitCode] = RunSteps(steps);
    EXPECT_EQ(done, 2u);
    EXPECT_EQ(exitCode, 0);
}

TEST_F(ProgramEndTest, ClosingTheShownWindowEndsTheProgram)
{
    const std::vector<std::function<void()>> steps = {
        [&] { CloseModal([&] { Trigger("About1"); }); },
        [&] { form->close(); },
        [] { ADD_FAILURE() << "still running after the close"; },
    };
    const auto [done, exitCode] = RunSteps(steps);
    EXPECT_EQ(done, 2u);
    EXPECT_EQ(exitCode, 0);
}

} // namespace

int main(int argc, char **argv) { return sp::test::RunTestsInApplication<sp::Application>(argc, argv); }
