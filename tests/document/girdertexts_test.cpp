// The girder's inputs as texts: what reads, what does not and how it is named, and values
// written back as texts that read to them again.
#include "document/girdertexts.h"

#include <gtest/gtest.h>

namespace sp {
namespace {

// A complete set of input texts that all read. Live has blanks around it to show they are trimmed,
// and the second point's empty middle text reads as 0.
TGirderTexts SixtyFootSpan()
{
    TGirderTexts texts;
    texts.Span = QStringLiteral("60");
    texts.Dead = QStringLiteral("0.5");
    texts.Live = QStringLiteral(" 1.25 ");
    texts.Points = {{QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("15.5")},
                    {QStringLiteral("40"), QString(), QStringLiteral("12")}};
    texts.Braces = {QStringLiteral("20"), QStringLiteral("40")};
    texts.LiveLimit = QStringLiteral("800");
    return texts;
}

TEST(GirderTexts, TextsReadInTheirUnitsAndEmptyLoadsAreNone)
{
    TGirderInputs girder;
    girder.Span = 99; // overwritten
    ASSERT_EQ(ReadGirderTexts(SixtyFootSpan(), girder), "");
    TGirderInputs expected;
    expected.Span = 60;
    expected.Dead = 0.5;
    expected.Live = 1.25;
    expected.Points = {{20, 10, 15.5}, {40, 0, 12}};
    expected.Braces = {20, 40};
    expected.LiveLimit = 800;
    // The expected TotalLimit is the default because SixtyFootSpan leaves that text as
    // default-constructed texts hold it.
    expected.TotalLimit = kDefaultTotalLimit;
    EXPECT_EQ(girder, expected);

    TGirderTexts spanOnly;
    spanOnly.Span = QStringLiteral("30");
    // Reads into the same girder again: every field is written, not only those the texts give, as
    // Dead and Live dropping back to 0 shows.
    ASSERT_EQ(ReadGirderTexts(spanOnly, girder), "");
    EXPECT_EQ(girder.Dead, 0);
    EXPECT_EQ(girder.Live, 0);
    EXPECT_EQ(girder.LiveLimit, kDefaultLiveLimit) << "the default texts are the default limits";
    EXPECT_EQ(girder.TotalLimit, kDefaultTotalLimit);
}

// The first text that does not read, named with the input and quoted as it stands.
TEST(GirderTexts, TheFirstTextThatIsNoNumberIsNamed)
{
    using TChange = void (*)(TGirderTexts &);
    // Each case breaks one text of a good set, or two to show which is reported first. The message
    // names the input and quotes the text, and adds a hint when a comma stands where a point is
    // expected.
    const struct {
        const char *name;
        TChange change;
        std::string message;
    } cases[] = {
        {"no span", [](TGirderTexts &t) { t.Span.clear(); }, "Span is empty"},
        {"span of blanks", [](TGirderTexts &t) { t.Span = QStringLiteral("  "); }, "Span is empty"},
        {"span before loads",
         [](TGirderTexts &t) {
             // Both texts are bad, and Span is the one named because it is read first.
             t.Span = QStringLiteral("x");
             t.Dead = QStringLiteral("y");
         },
         "Span: 'x' is not a number"},
        {"dead load", [](TGirderTexts &t) { t.Dead = QStringLiteral("1/2"); },
         "Uniform dead load: '1/2' is not a number"},
        {"live load, comma", [](TGirderTexts &t) { t.Live = QStringLiteral("1,5"); },
         "Uniform live load: '1,5' is not a number (the file takes a point as decimal separator)"},
        {"point x empty", [](TGirderTexts &t) { t.Points[1].X.clear(); }, "Point load 2: x is empty"},
        {"point PD", [](TGirderTexts &t) { t.Points[1].PD = QStringLiteral("x"); },
         "Point load 2: PD: 'x' is not a number"},
        {"point PL infinite", [](TGirderTexts &t) { t.Points[0].PL = QStringLiteral("inf"); },
         "Point load 1: PL: 'inf' is not a number"},
        {"brace with a comma", [](TGirderTexts &t) { t.Braces[0] = QStringLiteral("2,5"); },
         "Brace 1: '2,5' is not a number (the file takes a point as decimal separator)"},
        {"brace empty", [](TGirderTexts &t) { t.Braces[1].clear(); }, "Brace 2 is empty"},
        {"live limit", [](TGirderTexts &t) { t.LiveLimit = QStringLiteral("L/360"); },
         "Live load deflection limit: 'L/360' is not a number"},
        {"total limit empty", [](TGirderTexts &t) { t.TotalLimit.clear(); }, "Total load deflection limit is empty"},
        {"braces read with continuous bracing too",
         [](TGirderTexts &t) {
             // Continuous bracing does not skip the braces: they are still read and checked.
             t.ContinuousBracing = true;
             t.Braces[0] = QStringLiteral("?");
         },
         "Brace 1: '?' is not a number"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TGirderTexts texts = SixtyFootSpan();
        c.change(texts);
        TGirderInputs girder;
        // A fresh girder for each case; only the returned message is compared.
        EXPECT_EQ(ReadGirderTexts(texts, girder), c.message);
    }
}

TEST(GirderTexts, ValuesWrittenAsTextsReadBackTheSame)
{
    TGirderInputs girder;
    girder.Span = 62.5;
    girder.Dead = 0.1 + 0.2; // no short decimal
    // A tiny value that its text must not round away.
    girder.Live = 1e-7;
    girder.Points = {{12.25, 0, 30}, {50, 7.5, 0}};
    girder.Braces = {31.25};
    girder.ContinuousBracing = true;
    girder.LiveLimit = 1000;
    const TGirderTexts texts = GirderTextsOf(girder);
    EXPECT_EQ(texts.Span, QStringLiteral("62.5"));
    // The text is the shortest decimal that reads back to the same double, here 17 significant
    // digits.
    EXPECT_EQ(texts.Dead, QStringLiteral("0.30000000000000004"));
    EXPECT_EQ(texts.Points[0].X, QStringLiteral("12.25"));
    EXPECT_EQ(texts.Braces, std::vector<QString>{QStringLiteral("31.25")});
    // An unset total limit still gets a text: the default limit's.
    EXPECT_EQ(texts.TotalLimit, QStringLiteral("240"));
    TGirderInputs read;
    ASSERT_EQ(ReadGirderTexts(texts, read), "");
    // Reading the texts back gives a girder equal to the one written, the continuous bracing flag
    // included.
    EXPECT_EQ(read, girder);
}

} // namespace
} // namespace sp
