// The chart module: the Design Check window's strength chart and the Girder Design window's
// diagrams in Qt Charts, each made through its exported factory. Only this module links Qt
// Charts.
#include "ui/tools/strengthchart.h"

#include <QFont>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QCategoryAxis>

#include <initializer_list>

namespace sp {

namespace {

constexpr int kMinimumHeight = 240; // px, a readable chart

// The object name lets tests and styles find the series; the chart takes ownership once the series
// is added.
QLineSeries *NewLine(const char *name, const QPen &pen)
{
    auto *series = new QLineSeries;
    series->setObjectName(QLatin1String(name));
    series->setPen(pen);
    return series;
}

// Each label on its own tick value, as the window wrote it.
void ShowAxis(QCategoryAxis *axis, const TChartAxis &data)
{
    // Clearing first lets Show run again and again; otherwise each call's labels would pile onto
    // the last call's.
    for (const QString &label : axis->categoriesLabels())
        axis->remove(label);
    axis->setStartValue(data.Min);
    // Labels are spread evenly from Min to Max: Min 0, Max 30 and four labels give last = 3 and
    // ticks at 0, 10, 20, 30. A single label sits at Min, which avoids dividing by zero, and an
    // empty list adds none.
    const qsizetype last = data.Labels.size() - 1;
    for (qsizetype k = 0; k <= last; ++k)
        axis->append(data.Labels[k], last > 0 ? data.Min + (data.Max - data.Min) * double(k) / double(last) : data.Min);
    axis->setRange(data.Min, data.Max);
    axis->setTitleText(data.Title);
}

void ShowLine(QLineSeries *series, const TChartLine &data)
{
    // Replaces all the points in one step rather than clearing and appending.
    series->replace(data.Points);
    series->setName(data.Name);
}

// The strength chart view is its own IStrengthChart: a solid curve, dashed Lp and dash-dot Lr
// markers, and the Lb line and point, all on two category axes that Show refills.
class TStrengthChartView final : public QChartView, public IStrengthChart {
public:
    TStrengthChartView(QWidget *parent, const QFont &font) : QChartView(new QChart, parent)
    {
        setObjectName(QStringLiteral("strengthChartView"));
        setRenderHint(QPainter::Antialiasing);
        setMinimumHeight(kMinimumHeight);

        QChart *c = chart();
        c->setObjectName(QStringLiteral("strengthChart"));
        c->setBackgroundRoundness(0);
        c->setMargins(QMargins(2, 2, 2, 2));
        c->legend()->setAlignment(Qt::AlignBottom);
        c->legend()->setFont(font);

        m_curve = NewLine("strengthCurve", QPen(QColor(0x1f, 0x4e, 0x9a), 2));
        QPen dashed(QColor(0x50, 0x50, 0x50), 1, Qt::DashLine);
        m_lp = NewLine("lpMarker", dashed);
        dashed.setStyle(Qt::DashDotLine);
        m_lr = NewLine("lrMarker", dashed);
        m_lb = NewLine("lbMarker", QPen(kBadColour, 1.5));
        // The point uses the Lb line's colour, so the two read as one legend entry.
        m_lbPoint = new QScatterSeries;
        m_lbPoint->setObjectName(QStringLiteral("lbPoint"));
        m_lbPoint->setColor(kBadColour);
        m_lbPoint->setBorderColor(kBadColour);
        m_lbPoint->setMarkerSize(8);

        // Each label sits on its own value, as ShowAxis places it, rather than centred between
        // ticks.
        for (QCategoryAxis *axis : {m_axisX, m_axisY}) {
            axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
            axis->setTitleFont(font);
            axis->setLabelsFont(font);
        }
        c->addAxis(m_axisX, Qt::AlignBottom);
        c->addAxis(m_axisY, Qt::AlignLeft);
        // The axes are already on the chart, which attachAxis needs; every series shares both
        // axes.
        for (QXYSeries *series : std::initializer_list<QXYSeries *>{m_curve, m_lp, m_lr, m_lb, m_lbPoint}) {
            c->addSeries(series);
            series->attachAxis(m_axisX);
            series->attachAxis(m_axisY);
        }
        // The point repeats the Lb line's entry.
        for (QLegendMarker *marker : c->legend()->markers(m_lbPoint))
            marker->setVisible(false);
    }

    // The view itself is the widget the window places in its layout.
    QWidget *Widget() override { return this; }

    // Each call replaces every series and both axes, so nothing from an earlier call stays.
    void Show(const TStrengthChartData &data) override
    {
        ShowAxis(m_axisX, data.X);
        ShowAxis(m_axisY, data.Y);
        ShowLine(m_curve, data.Curve);
        ShowLine(m_lp, data.Lp);
        ShowLine(m_lr, data.Lr);
        ShowLine(m_lb, data.Lb);
        m_lbPoint->replace(data.LbPoint);
        // The data's opacity applies to the whole chart at once.
        chart()->setOpacity(data.Opacity);
    }

private:
    // Built with the view and handed to the chart by addAxis in the constructor.
    QCategoryAxis *m_axisX = new QCategoryAxis;
    QCategoryAxis *m_axisY = new QCategoryAxis;
    QLineSeries *m_curve = nullptr;
    QLineSeries *m_lp = nullptr;
    QLineSeries *m_lr = nullptr;
    QLineSeries *m_lb = nullptr;
    QScatterSeries *m_lbPoint = nullptr;
};

// The diagram of the governing combination, with the available strengths as step lines.
class TDiagramChartView final : public QChartView, public IDiagramChart {
public:
    // The font is kept, because strength lines added in later calls need it for their legend
    // entries.
    TDiagramChartView(QWidget *parent, const QFont &font) : QChartView(new QChart, parent), m_font(font)
    {
        setObjectName(QStringLiteral("diagramChartView"));
        setRenderHint(QPainter::Antialiasing);
        setMinimumHeight(kDiagramMinimumHeight);

        QChart *c = chart();
        c->setObjectName(QStringLiteral("diagramChart"));
        c->setBackgroundRoundness(0);
        c->setMargins(QMargins(2, 2, 2, 2));
        c->legend()->setAlignment(Qt::AlignBottom);
        c->legend()->setFont(font);
        for (QCategoryAxis *axis : {m_axisX, m_axisY}) {
            axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
            axis->setTitleFont(font);
            axis->setLabelsFont(font);
            // Moments run to five digits: the labels take the room they need.
            axis->setTruncateLabels(false);
        }
        c->addAxis(m_axisX, Qt::AlignBottom);
        c->addAxis(m_axisY, Qt::AlignLeft);
        m_diagram = NewLine("diagramLine", QPen(QColor(0x1f, 0x4e, 0x9a), 2));
        Attach(m_diagram);
    }

    QWidget *Widget() override { return this; }

    void Show(const TDiagramChartData &data) override
    {
        ShowAxis(m_axisX, data.X);
        ShowAxis(m_axisY, data.Y);
        ShowLine(m_diagram, data.Diagram);
        // No entry without a name: an empty chart shows none.
        for (QLegendMarker *marker : chart()->legend()->markers(m_diagram))
            marker->setVisible(!data.Diagram.Name.isEmpty());
        // As many strength lines as the data has; the legend names the first only, as
        // the others are the same strength's other side.
        while (m_strengths.size() < data.Strengths.size()) {
            QLineSeries *series = NewLine("strengthLine", QPen(kBadColour, 1.5, Qt::DashLine));
            Attach(series);
            m_strengths.append(series);
        }
        for (qsizetype k = 0; k < m_strengths.size(); ++k) {
            QLineSeries *series = m_strengths[k];
            // An extra series gets an empty line, so no stale points linger behind the hidden
            // series.
            ShowLine(series, k < data.Strengths.size() ? data.Strengths[k] : TChartLine{});
            series->setVisible(k < data.Strengths.size());
            for (QLegendMarker *marker : chart()->legend()->markers(series))
                marker->setVisible(k == 0 && series->isVisible() && !series->name().isEmpty());
        }
        chart()->setOpacity(data.Opacity);
    }

private:
    static constexpr int kDiagramMinimumHeight = 160; // px, a readable diagram

    // Adds the series, attaches it to both axes and sets the kept font on its legend markers.
    void Attach(QLineSeries *series)
    {
        chart()->addSeries(series);
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
        for (QLegendMarker *marker : chart()->legend()->markers(series))
            marker->setFont(m_font);
    }

    QFont m_font;
    QCategoryAxis *m_axisX = new QCategoryAxis;
    QCategoryAxis *m_axisY = new QCategoryAxis;
    QLineSeries *m_diagram = nullptr;
    QList<QLineSeries *> m_strengths;
};

} // namespace

} // namespace sp

// C linkage keeps the factories' names unmangled, so they can be found by name in this module; the
// view is created as a child of parent.
extern "C" Q_DECL_EXPORT sp::IStrengthChart *SpNewStrengthChart(QWidget *parent, const QFont &font)
{
    return new sp::TStrengthChartView(parent, font);
}

// Same as the strength chart factory, for the diagram view.
extern "C" Q_DECL_EXPORT sp::IDiagramChart *SpNewDiagramChart(QWidget *parent, const QFont &font)
{
    return new sp::TDiagramChartView(parent, font);
}
