// Fixtures in tests/document/data.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace sp {

// Joins name to SP_TEST_DATA_DIR. A failed open only records a non-fatal failure, and readAll's
// result is returned anyway.
inline QByteArray ReadTestFile(const QString &name)
{
    QFile file(QStringLiteral(SP_TEST_DATA_DIR "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

} // namespace sp
