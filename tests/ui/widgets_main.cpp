// Test main with a QApplication, run offscreen.
#include "qtestmain.h"

#include <QApplication>

int main(int argc, char **argv) { return sp::test::RunTestsInApplication<QApplication>(argc, argv); }
