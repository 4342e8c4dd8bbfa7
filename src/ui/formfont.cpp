#include "ui/formfont.h"

#include <QFontDatabase>

namespace sp {

QFont FormFont(int pixelSize)
{
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Tahoma"))
                                      ? QStringLiteral("Tahoma")
                                      : QStringLiteral("Liberation Sans");
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace sp
