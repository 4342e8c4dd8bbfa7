// The main() of a test program whose tests need a Qt application object.
#pragma once

#include <QByteArray>

#include <gtest/gtest.h>

namespace sp::test {

/// Runs the program's tests inside an application of type TApplication (QGuiApplication,
/// QApplication or the program's own). Before the application exists:
/// - a program asked only to list its tests (as ctest asks it, to find them, without the
///   tests' environment and perhaps without a display) makes no application: listing
///   needs none, and an application without a display would abort;
/// - the locale is pinned. The windows read QLocale::system(), which QLocale::setDefault
///   does not change: Qt takes it from LC_ALL (before LC_NUMERIC, LC_TIME and LANG) the
///   first time a locale is asked for. C.UTF-8, as ctest sets it, gives the point, the
///   comma groups and the date format the tests expect, whatever the machine's locale.
template <typename TApplication> int RunTestsInApplication(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    qputenv("LC_ALL", "C.UTF-8");
    TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace sp::test
