// Test main with a QGuiApplication: text documents need fonts.
#include "qtestmain.h"

#include <QGuiApplication>

int main(int argc, char **argv) { return sp::test::RunTestsInApplication<QGuiApplication>(argc, argv); }
