#include "ui/kit/hintrelay.h"

#include <QStatusTipEvent>

namespace sp {

bool THintRelay::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::StatusTip)
        return false;
    FShowHint(static_cast<QStatusTipEvent *>(event)->tip());
    return true; // no temporary status-bar message over the panels
}

} // namespace sp
