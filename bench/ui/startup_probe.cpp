// The program's own start-up (as in src/ui/main.cpp), ending at the first paint.
#include "first_paint.h"

#include "ui/application.h"
#include "ui/spmain.h"
#include "ui/startup.h"

int main(int argc, char *argv[])
{
    sp::Application app(argc, argv);
    const auto mainGui = sp::CreateWindows(app);
    new FirstPaintProbe(mainGui.get());
    mainGui->show();
    return app.exec();
}
