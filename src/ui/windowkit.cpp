#include "ui/windowkit.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace sp {

QFont FormFont(int pixelSize, bool bold)
{
    // One family, not a list: a font's family list does not pass on to child widgets.
    const QString tahoma = QStringLiteral("Tahoma");
    QFont font(QFontDatabase::hasFamily(tahoma) ? tahoma : QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void CentreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace sp
