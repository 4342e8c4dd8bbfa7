// Byte-exact comparison of written files that names the first line that differs.
#pragma once

#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace sp::test {

/// Every byte of a string literal, NUL bytes inside it included (not the final one).
template <std::size_t N> QByteArray LiteralBytes(const char (&literal)[N])
{
    return QByteArray(literal, static_cast<qsizetype>(N - 1));
}

/// Bytes as readable text: printable ASCII as it is, every other byte as \xNN.
inline std::string Printable(const QByteArray &bytes)
{
    std::string out;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F) {
            out += c;
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

/// Lines are split after each LF, so a CR before it shows as \x0D.
inline void ExpectSameBytes(const QByteArray &expected, const QByteArray &actual)
{
    if (expected == actual)
        return;
    const QList<QByteArray> want = expected.split('\n');
    const QList<QByteArray> got = actual.split('\n');
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
        const QByteArray w = i < want.size() ? want[i] : QByteArray("(no line)");
        const QByteArray g = i < got.size() ? got[i] : QByteArray("(no line)");
        if (w != g) {
            ADD_FAILURE() << "line " << i + 1 << "\n  expected: " << Printable(w) << "\n  actual:   " << Printable(g);
            return;
        }
    }
}

} // namespace sp::test
