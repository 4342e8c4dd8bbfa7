/*
 * Tests RunReport, which turns the typed plate texts, a locale and a date into report lines, the
 * pane's text and the bytes Save writes, with optional design-check and girder blocks. ExampleRun
 * gives the worked example's plates, a designer's initials and two comment lines, and each test
 * changes one thing. Failures are checked as the exact error text and where it appears: a bad
 * plate text gives a warning and no report at all, while a bad check or girder text gives a report
 * that ends with a line saying why.
 */
#include "document/calculationrun.h"

#include "examplegirder.h"

#include "formats/outputformat.h"
#include "formats/rtfwriter.h"
#include "run/report.h"

#include <gtest/gtest.h>

namespace sp {
namespace {

TReportInputs ExampleRun()
{
    TReportInputs inputs;
    inputs.Plates = test::ExampleInputs();
    inputs.DesignBy = "AB";
    // The newline splits the comments into two report lines, 9 and 10 below.
    inputs.Comments = "Girder G1\nspan 60 ft";
    return inputs;
}

TEST(CalculationRun, ExampleUnderTwoLocales)
{
    const struct {
        const char *locale;
        const char *decimal;
        const char *group;
        const char *head;
        const char *bfc;
        const char *ix;
    } cases[] = {
        {"en_US", ".", ",", "Design By:  AB                   Date:  12/17/26", "bfc (in.) = 14.7000",
         "Ix (in.4) = 1,573"},
        {"de_DE", ",", ".", "Design By:  AB                   Date:  17.12.26", "bfc (in.) = 14,7000",
         "Ix (in.4) = 1.573"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        TReportInputs inputs = ExampleRun();
        // The example's texts hold a point; replacing it with the locale's separator types them as
        // a user of that region would, so "14.7" becomes "14,7" under de_DE.
        for (std::string &text : inputs.Plates.Texts.Items) // typed with the region's separator
            std::replace(text.begin(), text.end(), '.', c.decimal[0]);
        // A fixed date keeps the head line known: 12/17/26 under en_US, 17.12.26 under de_DE.
        const TReportOutput run = RunReport(inputs, QLocale(QString::fromLatin1(c.locale)), QDate(2026, 12, 17));
        ASSERT_TRUE(run.Ok());
        EXPECT_EQ(run.NumberFormat.DecimalSeparator, c.decimal);
        EXPECT_EQ(run.NumberFormat.ThousandsSeparator, c.group);
        // 111 lines: 110 entries, with the comments taking two lines.
        ASSERT_EQ(run.ReportLines.size(), 111u); // 110 entries, the comments on two lines
        EXPECT_EQ(run.ReportLines[5], c.head);
        EXPECT_EQ(run.ReportLines[9], "Girder G1");
        EXPECT_EQ(run.ReportLines[10], "span 60 ft");
        EXPECT_NE(std::find(run.ReportLines.begin(), run.ReportLines.end(), c.bfc), run.ReportLines.end());
        // Ix is written with a group separator and no decimals, so 1,573 under en_US is 1.573
        // under de_DE.
        EXPECT_NE(std::find(run.ReportLines.begin(), run.ReportLines.end(), c.ix), run.ReportLines.end());
        EXPECT_EQ(run.ReportLines.back(), "Zy (in.3) = 84");

        // The text is the lines as the pane holds them; the bytes are what Save writes.
        std::string joined;
        for (const std::string &line : run.ReportLines)
            joined += line + "\r\n";
        // The pane's text holds bare LFs; PlainBytes is where the CRs are added.
        EXPECT_EQ(run.ReportText.find('\r'), std::string::npos);
        EXPECT_EQ(run.PlainBytes().toStdString(), joined);
        // The rich bytes are the report text passed through the RTF format, with Tahoma at size 20
        // half-points.
        EXPECT_EQ(run.RichBytes(), ReportFileBytes(QString::fromStdString(run.ReportText), TOutputFormatId::Rtf));
        EXPECT_TRUE(run.RichBytes().startsWith("{\\rtf1"));
        EXPECT_TRUE(run.RichBytes().contains("Tahoma"));
        EXPECT_TRUE(run.RichBytes().contains("\\fs20")); // 10 pt
    }
}

TEST(CalculationRun, WithoutDesignByTheRunDateHeadsTheReport)
{
    TReportInputs inputs = ExampleRun();
    inputs.AddDesignBy = false;
    const TReportOutput run = RunReport(inputs, QLocale(QStringLiteral("en_US")), QDate(2027, 1, 5));
    ASSERT_TRUE(run.Ok());
    EXPECT_EQ(run.ReportLines[5], "Run Date:  1/5/27");
}

TEST(CalculationRun, ABadTextGivesTheWarningAndNoReport)
{
    TReportInputs inputs = ExampleRun();
    // Under en_US a comma is not a decimal separator, so "1,03" does not read and the run fails.
    inputs.Plates.Texts[TPlate::Tfc] = "1,03";
    const TReportOutput run = RunReport(inputs, QLocale(QStringLiteral("en_US")), QDate(2026, 12, 17));
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.Calculation.Error, "'1,03' is not a valid floating point value");
    // The warning shown is built from the calculation's error text.
    EXPECT_EQ(run.Warning, BuildConversionWarning(run.Calculation.Error));
    EXPECT_TRUE(run.ReportLines.empty());
    EXPECT_TRUE(run.ReportText.empty());
    EXPECT_TRUE(run.PlainBytes().isEmpty());
    EXPECT_TRUE(run.RichBytes().isEmpty());
}

// The check asked for by texts: what reads is checked with its demands; a text that does not
// read, or a demand that is no magnitude, gives the block that says why.
TEST(CalculationRun, DesignCheckOfTexts)
{
    const struct {
        const char *name;
        TDesignKey key;
        const char *text;
        std::string error;
    } cases[] = {
        {"demand", TDesignKey::Mu, "500", ""},
        {"unreadable", TDesignKey::Fy, "36,5",
         "Fy: '36,5' is not a number"
         " (the file takes a point as decimal separator)"},
        {"negative demand", TDesignKey::Vu, "-3", "Vu must be zero or more (it is -3 kips)"},
        {"out of range", TDesignKey::Cb, "0.5", "Cb must be from 1 to 5 (it is 0.5)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TReportInputs inputs = ExampleRun();
        TDesignTexts texts;
        // Lb is set in every case; the case sets one more key.
        texts[TDesignKey::Lb] = QStringLiteral("20");
        texts[c.key] = QString::fromLatin1(c.text);
        // The check is asked for even when a text is bad; the error shows up in the run, which
        // still succeeds.
        SetDesignCheck(inputs, texts);
        ASSERT_TRUE(inputs.DesignCheck);
        const TReportOutput run = RunReport(inputs, QLocale(QStringLiteral("en_US")), QDate(2026, 12, 17));
        ASSERT_TRUE(run.Ok());
        EXPECT_EQ(run.CheckError, c.error);
        EXPECT_EQ(run.Check.has_value(), c.error.empty());
        EXPECT_EQ(run.Demands.has_value(), c.error.empty());
        if (c.error.empty()) {
            // The typed 500 is held as 6000, twelve times the text.
            EXPECT_EQ(run.Demands->mu, 6000);
            EXPECT_NE(std::find(run.ReportLines.begin(), run.ReportLines.end(), "Mu/phi_b Mn = 0.69  OK"),
                      run.ReportLines.end());
        } else {
            // A refused check ends the report with the line that gives the reason.
            EXPECT_EQ(run.ReportLines.back(), "The check cannot be made: " + c.error);
        }
    }
}

TEST(CalculationRun, GirderOfTextsFollowsTheReportAndTheCheck)
{
    TGirderTexts girder;
    girder.Span = QStringLiteral("30");
    girder.Live = QStringLiteral("1");
    TDesignTexts design;
    design[TDesignKey::Method] = QStringLiteral("ASD");
    TReportInputs inputs = ExampleRun();
    // Run before the check and girder are added, as the reference for how the full text must
    // begin.
    const TReportOutput plain = RunReport(inputs, QLocale(QStringLiteral("en_US")), QDate(2026, 12, 17));
    SetDesignCheck(inputs, design);
    // The girder run takes the design texts too, so the method ASD reaches it.
    SetGirderRun(inputs, girder, design);
    ASSERT_TRUE(inputs.Girder);
    EXPECT_EQ(inputs.Girder->Girder.Span, 30);
    EXPECT_EQ(inputs.Girder->Design.Method, TDesignMethod::Asd);
    const TReportOutput run = RunReport(inputs, QLocale(QStringLiteral("en_US")), QDate(2026, 12, 17));
    ASSERT_TRUE(run.Girder);
    EXPECT_EQ(run.GirderError, "");
    EXPECT_EQ(run.Girder->Method, TDesignMethod::Asd);
    // The designed report, the check's block, then the girder's.
    const std::string head = plain.ReportText + "\n\n\nDesign Check\n";
    // rfind with start 0 finds only a match at the very beginning, making this a starts-with test.
    EXPECT_EQ(run.ReportText.rfind(head, 0), 0u);
    const std::size_t block = run.ReportText.find("\n\n\nGirder Design\n");
    ASSERT_NE(block, std::string::npos);
    // The girder block starts after the check's block ends.
    EXPECT_GT(block, head.size());
    EXPECT_NE(run.ReportText.find("\nMethod = ASD\n", block), std::string::npos);
    // The girder block closes the report with its largest ratio.
    EXPECT_EQ(run.ReportLines.back().rfind("Largest ratio = ", 0), 0u);

    const struct {
        const char *name;
        void (*change)(TGirderTexts &, TDesignTexts &);
        std::string error;
    } refused[] = {
        {"a girder text", [](TGirderTexts &g, TDesignTexts &) { g.Braces = {QStringLiteral("1,5")}; },
         "Brace 1: '1,5' is not a number (the file takes a point as decimal separator)"},
        {"a design text", [](TGirderTexts &, TDesignTexts &d) { d[TDesignKey::Fy] = QStringLiteral("x"); },
         "Fy: 'x' is not a number"},
        {"a value",
         [](TGirderTexts &g, TDesignTexts &) {
             // A point load at 31 ft lies outside the 30 ft span, so the texts read but the value
             // is refused.
             g.Points = {{QStringLiteral("31"), {}, {}}};
         },
         "Point load 1 must lie inside the span, between 0 and 30 ft (it is at 31 ft)"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        // Copies, so each change starts from the accepted texts.
        TGirderTexts g = girder;
        TDesignTexts d = design;
        c.change(g, d);
        // Fresh inputs without a design check, so only the girder block can appear or fail.
        TReportInputs bad = ExampleRun();
        SetGirderRun(bad, g, d);
        const TReportOutput out = RunReport(bad, QLocale(QStringLiteral("en_US")), QDate(2026, 12, 17));
        // A refused girder gives no result and ends the report with the reason.
        EXPECT_FALSE(out.Girder);
        EXPECT_EQ(out.GirderError, c.error);
        EXPECT_EQ(out.ReportLines.back(), "The girder cannot be rated: " + c.error);
    }
}

TEST(CalculationRun, ReportFileBytesOfPlainText)
{
    // Empty text gives no bytes at all, not a lone CR LF.
    EXPECT_EQ(ReportFileBytes(QString(), TOutputFormatId::Report), QByteArray());
    // Every LF becomes CR LF and a final CR LF ends the last line, so "a\n\nb" gives three lines.
    EXPECT_EQ(ReportFileBytes(QStringLiteral("a\n\nb"), TOutputFormatId::Report), QByteArray("a\r\n\r\nb\r\n"));
    // Text outside ASCII is written as UTF-8: é becomes its two UTF-8 bytes, followed by CR LF.
    EXPECT_EQ(ReportFileBytes(QStringLiteral("\u00e9"), TOutputFormatId::Report), QByteArray("\xc3\xa9\r\n"));
}

} // namespace
} // namespace sp
