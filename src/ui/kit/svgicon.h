// Icons drawn from SVG files, read when first drawn.
//
// Qt's own SVG icons read their file twice when they are made (to check it), through an
// icon-engine plug-in, and again when drawn: a window with some twenty icons, most of them
// in menus nobody has opened yet, pays for forty readings before it first shows. These
// draw the same pixels (Qt's rendering, and the style's look for the disabled, active
// and selected modes) and read the file only to draw it.
#pragma once

#include <QIcon>

class QObject;

namespace sp {

/// The icon of an SVG file (a resource path such as ":/icons/new.svg"), scalable to any
/// size and device pixel ratio.
QIcon SvgIcon(const QString &fileName);

/// Gives every action and button below `form` (and `form` itself, as its window icon) whose
/// dynamic property "iconFile" names an SVG file that icon; objects naming the same file
/// share one icon.
void SetDesignedIcons(QObject *form);

} // namespace sp
