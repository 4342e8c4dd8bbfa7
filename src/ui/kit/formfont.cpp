#include "ui/kit/formfont.h"

#include <QFontDatabase>

namespace sp {

QFont FormFont(int pixelSize, bool bold)
{
    // One family, not a list: a font's family list does not pass on to child widgets.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Tahoma"))
                                      ? QStringLiteral("Tahoma")
                                      : QStringLiteral("Liberation Sans");
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace sp
