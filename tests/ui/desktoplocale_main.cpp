// The windows under the locale variables as a user's desktop sets them (LANG, or LC_NUMERIC
// alone; no LC_ALL). Qt then sets the C library's locale from them, so a German desktop has a
// C library that writes decimal commas: no number the windows show may depend on it.
//
// One process has one system locale, so each locale runs in a child: this program started
// with --probe opens every window as a user would, fills it, and prints every text shown.
// The tests run it in English and in German and compare the texts, the separators swapped.
#include "desktoplocale.h"
#include "examplegirder.h"
#include "fakedialogs.h"

#include "drawing/drawing.h"
#include "engine/fields.h"
#include "run/number.h"
#include "ui/tools/girdersearch.h"
#include "ui/tools/sectiondrawing.h"
#include "ui/spmain.h"
#include "sp_config.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>
#include <QToolButton>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QAbstractSeries>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>

namespace {

constexpr int kProbeMilliseconds = 120000; // the whole probe, a search included

// ---- the probe (a child process) ----

QString OneLine(QString text) { return text.replace(QLatin1Char('\n'), QLatin1String("\\n")); }

// Every text `window` shows, one "where: text" line each, in the order the widgets were made.
void PrintWindowTexts(QTextStream &out, QWidget *window)
{
    const QString name = window->objectName();
    const auto print = [&](const QObject *owner, const QString &what, const QString &text) {
        if (!text.isEmpty())
            out << name << '/' << owner->objectName() << '/' << what << ": " << OneLine(text) << '\n';
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue; // another window's (the tool windows are the main window's children)
        if (auto *label = qobject_cast<QLabel *>(w))
            print(w, QStringLiteral("label"), label->text());
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            print(w, QStringLiteral("edit"), edit->text());
        else if (auto *rich = qobject_cast<QTextEdit *>(w))
            print(w, QStringLiteral("text"), rich->toPlainText());
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
            print(w, QStringLiteral("text"), plain->toPlainText());
        else if (auto *spin = qobject_cast<QSpinBox *>(w))
            print(w, QStringLiteral("spin"), spin->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            print(w, QStringLiteral("button"), button->text());
        if (auto *group = qobject_cast<QGroupBox *>(w))
            print(w, QStringLiteral("group"), group->title());
        if (auto *table = qobject_cast<QTableWidget *>(w)) {
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem *item = table->horizontalHeaderItem(c))
                    print(w, QStringLiteral("header"), item->text());
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (QTableWidgetItem *item = table->item(r, c))
                        print(w, QStringLiteral("cell"), item->text());
        }
        if (auto *view = qobject_cast<QChartView *>(w)) {
            for (QAbstractAxis *axis : view->chart()->axes()) {
                print(w, QStringLiteral("axis title"), axis->titleText());
                if (auto *category = qobject_cast<QCategoryAxis *>(axis))
                    print(w, QStringLiteral("axis labels"), category->categoriesLabels().join(QLatin1Char(' ')));
            }
            for (QAbstractSeries *series : view->chart()->series())
                print(w, QStringLiteral("series"), series->name());
        }
    }
    if (auto *drawing = qobject_cast<sp::TSectionDrawingWindow *>(window); drawing && drawing->Drawing()) {
        print(window, QStringLiteral("drawing title"), QString::fromStdString(drawing->Drawing()->Title));
        for (const sp::TDrawingDimension &dimension : drawing->Drawing()->Dimensions)
            print(window, QStringLiteral("dimension"), QString::fromStdString(dimension.Text));
    }
}

template <class T = QWidget> T *Named(const QObject *owner, const char *name)
{
    T *found = owner->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("the probe found no %s", name);
    return found;
}

QWidget *Window(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    qFatal("the probe found no window %s", name);
}

// Types `text` into a field as the user does, the point of a number written in the locale's way.
void Type(QLineEdit *edit, const char *text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale::system().decimalPoint()));
}

int RunProbe(int argc, char **argv)
{
    QApplication app(argc, argv); // sets the C library's locale from the variables, as the program does
    QTextStream out(stdout);
    out << "c-library decimal point: " << std::localeconv()->decimal_point << '\n';
    out << "date: " << QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) << '\n';

    FakeDialogs dialogs;
    sp::TMainGUI form(nullptr, &dialogs);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the main window was not shown");
    for (const auto &[field, text] : sp::test::ExampleFieldTexts())
        Type(Named<QLineEdit>(&form, field), text);
    Named<QAction>(&form, "DesignCheckinReport1")->trigger();
    QTest::mouseClick(Named<QToolButton>(&form, "UpdateButton"), Qt::LeftButton);

    Named<QAction>(&form, "SectionDrawing1")->trigger();
    Named<QAction>(&form, "DesignCheck1")->trigger();
    QWidget *check = Window("DesignCheckWindow");
    // Lb beyond Lp, stiffeners and demands: every row of the window gets a number.
    Type(Named<QLineEdit>(check, "lbEdit"), "20");
    Type(Named<QLineEdit>(check, "cbEdit"), "1.15");
    Type(Named<QLineEdit>(check, "stiffenerEdit"), "30.5");
    Type(Named<QLineEdit>(check, "muEdit"), "512.5");
    Type(Named<QLineEdit>(check, "vuEdit"), "123.25");
    QTest::mouseClick(Named<QToolButton>(&form, "UpdateButton"), Qt::LeftButton); // the report's check block

    Named<QAction>(&form, "FindLightestGirder1")->trigger();
    auto *search = qobject_cast<sp::TGirderSearchDialog *>(Window("GirderSearchDialog"));
    Type(Named<QLineEdit>(search, "minMomentEdit"), "1250.5");
    Type(Named<QLineEdit>(search, "minShearEdit"), "150.25");
    Type(Named<QLineEdit>(search, "lbEdit"), "12.5");
    QSignalSpy finished(search, &sp::TGirderSearchDialog::searchFinished);
    QTest::mouseClick(Named<QAbstractButton>(search, "findButton"), Qt::LeftButton);
    if (!finished.wait(kProbeMilliseconds))
        qFatal("the search did not finish");
    if (search->Hits().empty())
        qFatal("the search found nothing to show");
    Type(Named<QLineEdit>(search, "lbEdit"), "2000.5"); // a message with numbers: Lb out of its range

    // The girder along a span with decimals everywhere: the tables, the diagrams' axes, the sketch.
    Named<QAction>(&form, "GirderDesign1")->trigger();
    QWidget *girder = Window("GirderDesignWindow");
    Type(Named<QLineEdit>(girder, "spanEdit"), "60.5");
    Type(Named<QLineEdit>(girder, "deadEdit"), "1.25");
    Type(Named<QLineEdit>(girder, "liveEdit"), "2.5");
    for (const char *button : {"addPointButton", "addPointButton", "addBraceButton"})
        QTest::mouseClick(Named<QAbstractButton>(girder, button), Qt::LeftButton);
    auto *points = Named<QTableWidget>(girder, "pointsTable");
    const auto typeCell = [](QTableWidget *table, int row, int column, const char *text) {
        table->item(row, column)
            ->setText(QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale::system().decimalPoint()));
    };
    typeCell(points, 0, 0, "20.25");
    typeCell(points, 0, 1, "12.5");
    typeCell(points, 0, 2, "30.75");
    typeCell(Named<QTableWidget>(girder, "bracesTable"), 0, 0, "20.25");

    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            windows << w;
    std::sort(windows.begin(), windows.end(),
              [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    for (QWidget *w : windows)
        PrintWindowTexts(out, w);
    out.flush();
    return 0;
}

// ---- the tests ----

struct TProbeRun {
    QStringList Lines;
    QString DecimalPoint; // the C library's, as the probe found it
    QString Date;         // today in the system locale's short format
    QString Error;
};

// The probe's environment: the caller's, less every locale variable, plus `locale`.
TProbeRun RunProbeWith(const QList<std::pair<const char *, const char *>> &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &key : environment.keys())
        if (key.startsWith(QLatin1String("LC_")) || key == QLatin1String("LANG") || key == QLatin1String("LANGUAGE"))
            environment.remove(key);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto &[key, value] : locale)
        environment.insert(QString::fromLatin1(key), QString::fromLatin1(value));

    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe")});
    TProbeRun run;
    if (!probe.waitForFinished(kProbeMilliseconds + 30000) || probe.exitStatus() != QProcess::NormalExit
        || probe.exitCode() != 0) {
        run.Error = QStringLiteral("the probe failed: ") + QString::fromLocal8Bit(probe.readAllStandardError());
        return run;
    }
    run.Lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : std::as_const(run.Lines)) {
        if (line.startsWith(QLatin1String("c-library decimal point: ")))
            run.DecimalPoint = line.section(QLatin1String(": "), 1);
        else if (line.startsWith(QLatin1String("date: ")))
            run.Date = line.section(QLatin1String(": "), 1);
    }
    return run;
}

// What two runs share: the probe's own lines dropped, the date and the search's time (which
// vary by run and locale) replaced by words.
QStringList Comparable(const TProbeRun &run, bool swap)
{
    static const QRegularExpression seconds(QStringLiteral("in \\d+[.,]\\d\\d s\\."));
    QStringList lines;
    for (QString line : run.Lines.mid(2)) {
        if (!run.Date.isEmpty())
            line.replace(run.Date, QStringLiteral("<date>"));
        line.replace(QStringLiteral("Version " SP_VERSION), QStringLiteral("Version <version>")); // a name
        line.replace(seconds, QStringLiteral("in <time> s."));
        lines << (swap ? QString::fromStdString(sp::test::SwapSeparators(line.toStdString())) : line);
    }
    return lines;
}

void ExpectSameTexts(const QStringList &expected, const QStringList &actual)
{
    ASSERT_EQ(expected.size(), actual.size()) << "the windows showed a different number of texts";
    int differences = 0;
    for (qsizetype k = 0; k < expected.size(); ++k) {
        if (expected[k] != actual[k] && ++differences <= 20)
            ADD_FAILURE() << "text " << k << "\n  expected: " << expected[k].toStdString()
                          << "\n  shown:    " << actual[k].toStdString();
    }
    EXPECT_EQ(differences, 0);
}

class DesktopLocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sp::test::LocaleInstalled(sp::test::kCommaLocale))
            << sp::test::MissingLocaleMessage(sp::test::kCommaLocale);
    }
};

// The numbers a German desktop gets, written as the program writes them (not by Qt).
std::string German(double value, int decimals)
{
    return sp::FormatNumber(value, decimals, sp::TNumberFormat{",", "."});
}

TEST_F(DesktopLocaleTest, GermanDesktopShowsTheEnglishNumbersWithItsSeparators)
{
    const TProbeRun english = RunProbeWith({{"LANG", "en_US.UTF-8"}});
    const TProbeRun german = RunProbeWith({{"LANG", sp::test::kCommaLocale}});
    ASSERT_TRUE(english.Error.isEmpty()) << english.Error.toStdString();
    ASSERT_TRUE(german.Error.isEmpty()) << german.Error.toStdString();
    EXPECT_EQ(german.DecimalPoint, QStringLiteral(","))
        << "the C library must write commas for the test to mean anything";

    ExpectSameTexts(Comparable(english, true), Comparable(german, false));
    // And the German texts are the program's own, not merely consistent.
    const QString all = german.Lines.join(QLatin1Char('\n'));
    const sp::TSection S = sp::test::ExampleSection();
    for (const std::string &text : {German(S.tfc, 4), German(S.Ix, 0), German(S.J, 2), German(20, 2)})
        EXPECT_TRUE(all.contains(QString::fromStdString(text))) << text << " is not shown";
}

TEST_F(DesktopLocaleTest, NumericLocaleAloneGivesTheSameNumbers)
{
    const TProbeRun english = RunProbeWith({{"LANG", "en_US.UTF-8"}});
    const TProbeRun numeric = RunProbeWith({{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", sp::test::kCommaLocale}});
    ASSERT_TRUE(english.Error.isEmpty()) << english.Error.toStdString();
    ASSERT_TRUE(numeric.Error.isEmpty()) << numeric.Error.toStdString();
    EXPECT_EQ(numeric.DecimalPoint, QStringLiteral(","));
    EXPECT_EQ(numeric.Date, english.Date) << "dates keep LANG's format";

    ExpectSameTexts(Comparable(english, true), Comparable(numeric, false));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--probe") == 0)
        return RunProbe(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QCoreApplication app(argc, argv); // for the child processes
    return RUN_ALL_TESTS();
}
