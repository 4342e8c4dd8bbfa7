// The shortest-number writer, compiled into run_tests (the path the build chose) and into
// shortest_portable_tests (the portable path), so that both paths pass the same tests.
#include "run/shortest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#ifdef SP_EXPECTED_SHORTEST_PATH
TEST(ShortestPathName, IsThePathThisProgramTests) { EXPECT_EQ(sp::ShortestPathName(), SP_EXPECTED_SHORTEST_PATH); }
#endif

TEST(ShortestText, ReadsBackExactly)
{
    for (double v : {0.645, 14.7, 1.0 / 3, 599329.79812345, 1e300, -2.5e-310, 0.0}) {
        const std::string text = sp::ShortestText(v);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    }
    EXPECT_EQ(sp::ShortestText(0.645), "0.645");
    EXPECT_EQ(sp::ShortestText(12), "12");
}

TEST(ShortestText, Forms)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.645, "0.645"},
        {12, "12"},
        {-0.5, "-0.5"},
        {1e16, "10000000000000000"},
        {1.5e17, "1.5e+17"},
        {1e18, "1e+18"},
        {0.0001, "0.0001"},
        {0.00001, "0.00001"},
        {0.000001, "1e-06"},
        {1e300, "1e+300"},
        {-2.5e-310, "-2.5e-310"},
        {0.0, "0"},
        {-0.0, "-0"},
        {599329.7981, "599329.7981"},
        {1.0 / 3, "0.3333333333333333"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sp::ShortestText(c.value), c.text);
    EXPECT_EQ(sp::ShortestText(HUGE_VAL), "inf");
    EXPECT_EQ(sp::ShortestText(-HUGE_VAL), "-inf");
    EXPECT_EQ(sp::ShortestText(NAN), "nan");
}

// The shortest digits as std::to_chars finds them, laid out by the same rule: fixed
// notation while the decimal point falls within 17 places (or up to four zeros after it),
// scientific otherwise.
static std::string ReferenceShortest(double v)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::scientific).ptr;
    const std::string sci(buffer, end); // d[.ddd]e±XX
    const auto e = sci.find('e');
    std::string digits = sci.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::stoi(sci.substr(e + 1));
    const int n = static_cast<int>(digits.size());
    const int point = exponent + 1;
    std::string out = std::signbit(v) ? "-" : "";
    if (v == 0)
        return out + "0";
    if (point > 0 && point <= 17) {
        if (point >= n)
            out += digits + std::string(static_cast<std::size_t>(point - n), '0');
        else
            out += digits.substr(0, static_cast<std::size_t>(point)) + "."
                   + digits.substr(static_cast<std::size_t>(point));
    } else if (point <= 0 && point > -5) {
        out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (n > 1)
            out += "." + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    }
    return out;
}

TEST(ShortestText, MatchesTheReferenceOnRandomDoubles)
{
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> section(0.001, 1e7);
    for (int k = 0; k < 300000; ++k) {
        double v;
        if (k % 3 == 0) {
            const std::uint64_t bits = random();
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v))
                continue;
        } else if (k % 3 == 1) {
            v = section(random);
        } else {
            v = std::round(section(random) * 1000) / 1000; // typed-looking values
        }
        const std::string text = sp::ShortestText(v);
        ASSERT_EQ(text, ReferenceShortest(v)) << v;
        // strtod shares nothing with to_chars, which the portable path and the reference use.
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    }
}

TEST(ShortestText, MatchesTheReferenceOnEdgeDoubles)
{
    // The cases the fast route hands on or could get wrong: powers of two (a narrower
    // rounding interval), subnormals, exact integers, short decimals with trailing zeros
    // in their digits, and both neighbours of each.
    std::vector<double> values;
    for (int e = -1074; e <= 1023; ++e)
        values.push_back(std::ldexp(1.0, e));
    for (int k = 1; k <= 20000; ++k) {
        values.push_back(k);
        values.push_back(k / 8.0);
        values.push_back(k / 1000.0);
        values.push_back(k * 1e10);
    }
    for (double v = 1; v < 1e300; v *= 10)
        values.push_back(v);
    values.push_back(std::numeric_limits<double>::denorm_min());
    values.push_back(std::numeric_limits<double>::min());
    values.push_back(std::numeric_limits<double>::max());
    values.push_back(12345678901234567.0);
    values.push_back(0.1 + 0.2);
    for (const double v : std::vector<double>(values)) {
        values.push_back(std::nextafter(v, 0.0));
        values.push_back(std::nextafter(v, HUGE_VAL));
    }
    for (const double v : values) {
        if (!std::isfinite(v))
            continue; // beyond the largest double
        ASSERT_EQ(sp::ShortestText(v), ReferenceShortest(v)) << v;
        ASSERT_EQ(sp::ShortestText(-v), ReferenceShortest(-v)) << v;
    }
}

TEST(WriteShortestList, WritesEachValueAfterTheSeparator)
{
    // More values than one block of work, with every kind of value among them.
    std::vector<double> values = {0.645, -0.0, 0.0, HUGE_VAL, -HUGE_VAL, NAN, 1e-7, 0.00012, 1e16, -12, 1.0 / 3};
    std::mt19937_64 random(5);
    while (values.size() < 100) {
        const std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(values.size() % 2 ? v : std::ldexp(static_cast<double>(bits % 100000), -7));
    }
    std::string expected;
    for (const double v : values)
        expected += ';' + sp::ShortestText(v);
    std::vector<char> out(values.size() * (sp::kMaxShortestLength + 1));
    char *end = sp::WriteShortestList(out.data(), values, ';');
    EXPECT_EQ(std::string(out.data(), end), expected);
    EXPECT_EQ(sp::WriteShortestList(out.data(), {}, ';'), out.data());
}

// A length kept in inches and shown in feet comes back as typed, not as inches / 12 rounded.
TEST(ScaledShortest, GivesTheValueAsTypedInTheOtherUnit)
{
    constexpr double kFoot = 12;
    for (double feet : {0.0, 0.1, 0.35, 11.7, 12.5, 20.0, 33.3, 1e-5, 123456.789}) {
        SCOPED_TRACE(feet);
        EXPECT_EQ(sp::ScaledShortest(feet * kFoot, kFoot), feet);
        EXPECT_EQ(sp::ScaledShortestText(feet * kFoot, kFoot), sp::ShortestText(feet));
    }
    EXPECT_NE(11.7 * kFoot / kFoot, 11.7) << "the plain division would not do";
    EXPECT_EQ(sp::ShortestText(sp::ScaledShortest(0, kFoot)), "0");
    // Inches that no foot value reaches: inches / 12.
    const double inches = std::nextafter(11.7 * kFoot, 0.0);
    EXPECT_EQ(sp::ScaledShortest(inches, kFoot), inches / kFoot);
    EXPECT_EQ(sp::ScaledShortest(100, kFoot), 100 / kFoot);
}
