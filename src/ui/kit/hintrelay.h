// The application's hint line: every status tip of the program, from a control under the
// pointer or a highlighted menu item, whatever window it belongs to, goes to one place.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace sp {

class THintRelay : public QObject {
public:
    /// Install it on the application (qApp->installEventFilter) to take the status tips.
    THintRelay(QObject *parent, std::function<void(const QString &)> showHint)
        : QObject(parent), FShowHint(std::move(showHint))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QString &)> FShowHint;
};

} // namespace sp
