// The application's default error display, under the program's own application object.
#include "ui/application.h"

#include <QMessageBox>
#include <QWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

struct SeenBox {
    QString Title, Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

// Throws from a handler while the message loop runs; returns the box shown for it and
// whether the loop went on to the next event.
std::pair<SeenBox, bool> ThrowFromHandler(const std::function<void()> &thrower)
{
    QWidget window;  // the program's window stays up while the box comes and goes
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

} // namespace

int main(int argc, char **argv)
{
    sp::Application app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
