// The design inputs as texts: what reads, what does not and why, and values written back as
// texts that read to them again.
#include "document/designtexts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sp {
namespace {

// A fresh text set must equal the texts written from default inputs, so a new document and one
// built from default values compare equal.
TEST(DesignTexts, DefaultTextsAreThoseOfTheDefaultInputs)
{
    EXPECT_EQ(TDesignTexts(), DesignTextsOf(TDesignInputs()));
    EXPECT_EQ(TDesignTexts()[TDesignKey::Fy], QStringLiteral("50"));
    EXPECT_EQ(TDesignTexts()[TDesignKey::Method], QStringLiteral("LRFD"));
    // The default Mu is written as no text at all, which reads back as "not given" (see the "Mu
    // not given" case below).
    EXPECT_EQ(TDesignTexts()[TDesignKey::Mu], QString());
    EXPECT_EQ(TDesignTexts()[TDesignKey::CompressionFlange], QString()) << "the top flange";
    TDesignInputs read;
    // Fy is set to 1 first so the test shows that reading writes every field, here back to its
    // default, rather than leaving it as it was; an empty result means no error.
    read.Fy = 1; // overwritten
    EXPECT_EQ(ReadDesignTexts(TDesignTexts(), read), "");
    EXPECT_EQ(read, TDesignInputs());
}

// Each text is read into default inputs and must change just the field its case sets. Lengths and
// moments are given in feet and are stored in inches: Lb "20.5" ft gives 20.5 × 12 = 246, and Mu
// "500" kip-ft gives 500 × 12 = 6000.
TEST(DesignTexts, ValuesReadInTheCheckUnits)
{
    // Each case sets one input of the defaults.
    using TSet = void (*)(TDesignInputs &);
    const struct {
        const char *name;
        TDesignKey key;
        const char *text;
        // The change that the case's text makes to default inputs; an empty body means the text
        // reads to the default.
        TSet expected;
    } cases[] = {
        {"Fy", TDesignKey::Fy, "36.5", [](TDesignInputs &e) { e.Fy = 36.5; }},
        {"Lb in ft", TDesignKey::Lb, "20.5", [](TDesignInputs &e) { e.Lb = 246; }},
        {"Cb with blanks and exponent", TDesignKey::Cb, " 1.14e0 ", [](TDesignInputs &e) { e.Cb = 1.14; }},
        {"stiffeners", TDesignKey::StiffenerSpacing, "42.5", [](TDesignInputs &e) { e.StiffenerSpacing = 42.5; }},
        {"no stiffeners", TDesignKey::StiffenerSpacing, "", [](TDesignInputs &) {}},
        {"tension field on", TDesignKey::TensionField, "1", [](TDesignInputs &e) { e.TensionField = true; }},
        {"any whole number but 0 is on", TDesignKey::TensionField, "-2",
         [](TDesignInputs &e) { e.TensionField = true; }},
        {"tension field off", TDesignKey::TensionField, "+0", [](TDesignInputs &) {}},
        {"method in any case", TDesignKey::Method, "asd", [](TDesignInputs &e) { e.Method = TDesignMethod::Asd; }},
        {"Mu in kip-ft", TDesignKey::Mu, "500", [](TDesignInputs &e) { e.Mu = 6000; }},
        {"Mu not given", TDesignKey::Mu, "  ", [](TDesignInputs &) {}},
        {"Vu in kips", TDesignKey::Vu, "0", [](TDesignInputs &e) { e.Vu = 0; }},
        {"a number too small for a double is zero", TDesignKey::Lb, "1e-400", [](TDesignInputs &) {}},
        {"bottom flange in any case", TDesignKey::CompressionFlange, " BOTTOM ",
         [](TDesignInputs &e) { e.CompressionFlange = TCompressionFlange::Bottom; }},
        {"top flange written out", TDesignKey::CompressionFlange, "top", [](TDesignInputs &) {}},
        {"no flange: the top one", TDesignKey::CompressionFlange, "", [](TDesignInputs &) {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TDesignInputs in, expected;
        c.expected(expected);
        // "X" is the name used only in error messages, and no case here fails.
        EXPECT_EQ(ReadDesignText(c.key, QString::fromLatin1(c.text), "X", in), "");
        EXPECT_EQ(in, expected);
    }
}

// A value that is none keeps the default it had and is named with the text as it stands.
TEST(DesignTexts, TextsThatAreNoValuesAreNamedAndQuoted)
{
    // message is the exact error text. An overflow such as "1e400" or "-1e999" is refused like nan
    // and inf. A comma gets a hint about the decimal point. Control characters are shown escaped,
    // so a tab shows as \x09. An empty Fy says "is empty", while an empty tension field is quoted
    // as ''.
    const struct {
        TDesignKey key;
        QString text;
        std::string message;
    } cases[] = {
        {TDesignKey::Fy, QStringLiteral("36,5"),
         "Fy: '36,5' is not a number"
         " (the file takes a point as decimal separator)"},
        {TDesignKey::Fy, QStringLiteral("1e400"), "Fy: '1e400' is not a number"},
        {TDesignKey::Lb, QStringLiteral("nan"), "Lb: 'nan' is not a number"},
        {TDesignKey::Lb, QStringLiteral("inf"), "Lb: 'inf' is not a number"},
        {TDesignKey::Cb, QStringLiteral("-1e999"), "Cb: '-1e999' is not a number"},
        {TDesignKey::Fy, QString(), "Fy is empty"},
        {TDesignKey::StiffenerSpacing, QStringLiteral("x"), "The stiffener spacing a: 'x' is not a number"},
        {TDesignKey::TensionField, QStringLiteral("yes"), "Tension field action: 'yes' is not 0 or 1"},
        {TDesignKey::TensionField, QString(), "Tension field action: '' is not 0 or 1"},
        {TDesignKey::Method, QStringLiteral("bogus"), "Method: 'bogus' is not LRFD or ASD"},
        {TDesignKey::Mu, QStringLiteral("5 kip-ft"), "Mu: '5 kip-ft' is not a number"},
        {TDesignKey::Vu, QStringLiteral("a\tb\x01"), "Vu: 'a\\x09b\\x01' is not a number"},
        {TDesignKey::CompressionFlange, QStringLiteral("left"), "The compression flange: 'left' is not Top or Bottom"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        TDesignInputs in;
        // The name passed in is the key's own display name, which starts the message, as in "The
        // stiffener spacing a".
        EXPECT_EQ(ReadDesignText(c.key, c.text, DesignKeyInfo(c.key).Name, in), c.message);
        // A text that fails leaves the inputs as they were.
        EXPECT_EQ(in, TDesignInputs());
    }
}

// Both Method and Vu are bad, but only Method is reported, so the first bad key in reading order
// is named and the later ones are not.
TEST(DesignTexts, AllTextsReportTheFirstBadOneByTheNameAsked)
{
    TDesignTexts texts;
    texts[TDesignKey::Cb] = QStringLiteral("1.2");
    texts[TDesignKey::Method] = QStringLiteral("both");
    texts[TDesignKey::Vu] = QStringLiteral("many");
    TDesignInputs in;
    EXPECT_EQ(ReadDesignTexts(texts, in), "Method: 'both' is not LRFD or ASD");
    // Reading goes on past the bad text: Cb still takes 1.2.
    EXPECT_EQ(in.Cb, 1.2) << "the rest are read";
    // The third argument builds the name used in the message from the key's info, here "[Design] "
    // plus its file key.
    EXPECT_EQ(
        ReadDesignTexts(texts, in, [](const TDesignKeyInfo &info) { return std::string("[Design] ") + info.FileKey; }),
        "[Design] Method: 'both' is not LRFD or ASD");
}

// Values written as texts must read back equal. Lb 100 in is 8.333… ft, so its text needs enough
// digits that the value times 12 is exactly 100 again. Mu 1.2 kip-in is written as "0.1" kip-ft.
TEST(DesignTexts, WrittenValuesReadBackUnchanged)
{
    TDesignInputs in;
    in.Fy = 65.5;
    in.Lb = 100; // 8.333... ft: a text whose value times 12 is 100 again
    in.Cb = 1.14;
    in.StiffenerSpacing = 90;
    in.TensionField = true;
    in.Method = TDesignMethod::Asd;
    in.Mu = 0.1 * 12; // 0.1 kip-ft
    in.Vu = 287.01;
    in.CompressionFlange = TCompressionFlange::Bottom;
    const TDesignTexts texts = DesignTextsOf(in);
    EXPECT_EQ(texts[TDesignKey::CompressionFlange], QStringLiteral("Bottom"));
    EXPECT_EQ(texts[TDesignKey::Mu], QStringLiteral("0.1"));
    EXPECT_EQ(texts[TDesignKey::TensionField], QStringLiteral("1"));
    EXPECT_EQ(texts[TDesignKey::Method], QStringLiteral("ASD"));
    TDesignInputs back;
    EXPECT_EQ(ReadDesignTexts(texts, back), "");
    EXPECT_EQ(back, in);
    // 0.5625 is an exact binary fraction, and it is written with just its own digits.
    EXPECT_EQ(DesignNumberText(0.5625), QStringLiteral("0.5625"));
}

} // namespace
} // namespace sp
