#include "ui/windowkit.h"

#include "run/shortest.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <charconv>
#include <limits>

namespace sp {

void OpenUrlInBrowser(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void CentreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QString FieldText(double value, double scale, const TNumberFormat &format)
{
    const double shown = value / scale;
    double pick = shown;
    for (int precision = 1; precision <= std::numeric_limits<double>::max_digits10; ++precision) {
        char buffer[64];
        char *end = std::to_chars(buffer, buffer + sizeof buffer, shown, std::chars_format::general,
                                  precision).ptr;
        double rounded = 0;
        std::from_chars(buffer, end, rounded);
        if (rounded * scale == value) {
            pick = rounded;
            break;
        }
    }
    std::string text = ShortestText(pick);
    const auto dot = text.find('.');
    if (dot != std::string::npos)
        text.replace(dot, 1, format.DecimalSeparator);
    return QString::fromStdString(text);
}

std::optional<double> ReadField(const QLineEdit *edit, const QString &name, bool optional,
                                const TNumberFormat &format, QString &error)
{
    const QString text = edit->text();
    if (optional && text.trimmed().isEmpty())
        return std::nullopt;
    const TParseResult parsed = ParseFloat(text.toStdString(), format);
    if (!parsed.Ok) {
        if (error.isEmpty())
            error = name + QStringLiteral(": ") + QString::fromStdString(parsed.Error);
        return std::nullopt;
    }
    return parsed.Value;
}

void SetColour(QLabel *label, const std::optional<QColor> &colour)
{
    QPalette palette = label->palette();
    const QColor text = colour ? *colour : QApplication::palette().color(QPalette::WindowText);
    // Active and inactive only: a disabled (greyed) label keeps the grey of the style.
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    label->setPalette(palette);
}

} // namespace sp
