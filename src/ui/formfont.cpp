/*
 * Makes a form font of the given pixel size and weight.
 */
#include "ui/formfont.h"

#include <QFontDatabase>

namespace sp {

QFont FormFont(int pixelSize, bool bold)
{
    // Static: the installed-family check runs only on the first call.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Tahoma"))
                                      ? QStringLiteral("Tahoma")
                                      : QStringLiteral("Liberation Sans");
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace sp
