// Answering the modal box a command opens: the command waits in the box's own event loop,
// so the answer comes from a timer that looks for the box while it is up.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace sp::test {

/// Runs action; the first visible modal box of type Box that it opens is handed to answer,
/// which reads it and closes it.
template <typename Box> void AnswerModal(const std::function<void()> &action, const std::function<void(Box *)> &answer)
{
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<Box *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        answer(box);
    });
    poll.start();
    action();
}

} // namespace sp::test
