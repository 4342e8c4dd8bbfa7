// The floor: the least a Qt Widgets program of this build does to paint a main window.
#include "first_paint.h"

#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("floor")));
    window.resize(674, 600);
    new FirstPaintProbe(&window);
    window.show();
    return app.exec();
}
