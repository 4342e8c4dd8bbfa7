// Looking at and typing into a window's controls by object name, for the widget tests.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

// Failures print the texts, not their UTF-16 code units.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace sp::test {

/// The child of `owner` named `name`; a failure when there is none.
template <class T> T *FindNamed(const QObject &owner, const char *name)
{
    T *widget = owner.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

/// Replaces the field's text as the user would, key by key (an empty text: Backspace).
inline void TypeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

/// The label's text is drawn in red.
inline bool IsRed(const QLabel *label)
{
    const QColor c = label->palette().color(QPalette::Active, QPalette::WindowText);
    return c.red() > 2 * c.green() && c.red() > 2 * c.blue();
}

} // namespace sp::test
