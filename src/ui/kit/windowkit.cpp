#include "ui/kit/windowkit.h"

#include "run/quoted.h"
#include "run/shortest.h"
#include "sp_config.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <array>

namespace sp {

void OpenUrlInBrowser(const QUrl &url) { QDesktopServices::openUrl(url); }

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

QString ProgramFilePathFor(const QString &programDir, const QString &installedFromBinDir, const QString &name)
{
    const QString dir = QDir::cleanPath(programDir);
    const bool installed = dir.endsWith(QStringLiteral("/" SP_INSTALL_BINDIR));
    return QDir::cleanPath(QDir(dir).filePath(installed ? installedFromBinDir + u'/' + name : name));
}

namespace {

constexpr int kWindowGap = 8; // between a tool window and the windows beside it

long long Area(const QRect &r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height(); }

long long Covered(const QRect &frame, const QList<QRect> &rects)
{
    long long area = 0;
    for (const QRect &r : rects)
        area += Area(frame.intersected(r));
    return area;
}

// How far apart two rectangles are, along x and y together; 0 when they touch or overlap.
int Distance(const QRect &a, const QRect &b)
{
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx + dy;
}

// The lengths that fit the free runs between `edges` (each run between two of them), kept
// within least ... wanted; least and wanted themselves always among them.
QList<int> Lengths(const QList<int> &edges, int least, int wanted)
{
    QList<int> lengths{least, wanted};
    for (int a : edges) {
        for (int b : edges) {
            if (b - a >= least && b - a < wanted)
                lengths.append(b - a);
        }
    }
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    return lengths;
}

// Where a run of `length` may start: at each edge or ending at it, kept within the room.
QList<int> Starts(const QList<int> &edges, int length, int roomStart, int roomEnd)
{
    QList<int> starts;
    for (int e : edges) {
        for (int start : {e, e - length})
            starts.append(std::clamp(start, roomStart, std::max(roomStart, roomEnd - length)));
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

} // namespace

QRect ToolWindowFrame(const TToolPlacement &p)
{
    const QRect &room = p.Room, &main = p.Main;
    const QSize wanted = p.Wanted.boundedTo(room.size());
    const QSize least = p.Least.boundedTo(wanted);
    // The edges that free runs begin or end at: the room's, and a gap off each window's.
    QList<int> xs{room.left(), room.right() + 1, main.left() - kWindowGap, main.right() + 1 + kWindowGap};
    QList<int> ys{room.top(), room.bottom() + 1, main.top(), main.top() - kWindowGap, main.bottom() + 1 + kWindowGap};
    for (const QRect &other : p.Others) {
        xs << other.left() - kWindowGap << other.right() + 1 + kWindowGap;
        ys << other.top() - kWindowGap << other.bottom() + 1 + kWindowGap;
    }

    // The windows with the gap around them: a window closer than that is not beside them.
    const QMargins gap(kWindowGap - 1, kWindowGap - 1, kWindowGap - 1, kWindowGap - 1);
    const QRect spacedMain = main.marginsAdded(gap);
    QList<QRect> spaced;
    for (const QRect &other : p.Others)
        spaced.append(other.marginsAdded(gap));

    using TCost = std::array<long long, 8>;
    TCost best{};
    QRect bestFrame;
    for (int width : Lengths(xs, least.width(), wanted.width())) {
        for (int height : Lengths(ys, least.height(), wanted.height())) {
            for (int x : Starts(xs, width, room.left(), room.right() + 1)) {
                for (int y : Starts(ys, height, room.top(), room.bottom() + 1)) {
                    const QRect frame(x, y, width, height);
                    const long long onMain = Area(frame.intersected(main));
                    const TCost cost{Covered(frame, spaced),
                                     frame.intersects(spacedMain),
                                     Covered(frame, p.Fields),
                                     onMain,
                                     Area(QRect(QPoint(), wanted)) - Area(frame),
                                     std::abs(Distance(frame, main) - kWindowGap),
                                     std::abs(y - main.top()),
                                     x > main.left()};
                    if (bestFrame.isNull() || cost < best) {
                        best = cost;
                        bestFrame = frame;
                    }
                }
            }
        }
    }
    return bestFrame;
}

void PlaceToolWindow(QWidget *window, const QWidget *main, const QList<QRect> &fields,
                     const QList<const QWidget *> &others)
{
    if (!main)
        return;
    const QWidget *mainWindow = main->window();
    const QScreen *screen = mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame's margins: the window's own once framed, else those of the framed main window.
    const QRect own = window->frameGeometry();
    const bool framed = own.size() != window->size();
    const QWidget *model = framed ? window : mainWindow;
    const QMargins margins(model->geometry().left() - model->frameGeometry().left(),
                           model->geometry().top() - model->frameGeometry().top(),
                           model->frameGeometry().right() - model->geometry().right(),
                           model->frameGeometry().bottom() - model->geometry().bottom());
    const QSize decorations(margins.left() + margins.right(), margins.top() + margins.bottom());

    TToolPlacement placement;
    placement.Main = mainWindow->frameGeometry();
    placement.Room = screen->availableGeometry();
    placement.Fields = fields;
    for (const QWidget *other : others) {
        if (other && other != window && other->isVisible())
            placement.Others.append(other->frameGeometry());
    }
    // A window not sized yet takes its layout's size when first shown.
    const QSize size = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    placement.Least = (least.isValid() ? least : size) + decorations;
    // A window never wants less than it needs to show everything (a layout that rearranges
    // itself when narrow may need more height than its size at its usual width).
    placement.Wanted = (least.isValid() ? size.expandedTo(least) : size) + decorations;
    // The client area, so the window lands where it should whether or not it is framed yet.
    window->setGeometry(ToolWindowFrame(placement).marginsRemoved(margins));
}

QString FieldText(double value, double scale, const TNumberFormat &format)
{
    return QString::fromStdString(WithDecimalSeparator(ScaledShortestText(value, scale), format));
}

std::optional<double> ReadField(const QLineEdit *edit, const QString &name, bool optional, const TNumberFormat &format,
                                QString &error)
{
    return ReadNumberText(edit->text(), name, optional, format, error);
}

std::optional<double> ReadNumberText(const QString &text, const QString &name, bool optional,
                                     const TNumberFormat &format, QString &error)
{
    if (text.trimmed().isEmpty()) {
        if (!optional && error.isEmpty())
            error = name + QStringLiteral(" is empty");
        return std::nullopt;
    }
    const std::string typed = text.toStdString();
    const TParseResult parsed = ParseFloat(typed, format);
    if (!parsed.Ok) {
        // The parser's own wording is the main window's; a tool's field says it plainly.
        if (error.isEmpty())
            error = name + QStringLiteral(": ") + QString::fromStdString(QuotedText(typed))
                    + QStringLiteral(" is not a number");
        return std::nullopt;
    }
    return parsed.Value;
}

void AddCloseKeys(QWidget *window)
{
    auto *close = new QAction(window);
    close->setObjectName(QStringLiteral("closeAction"));
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!keys.contains(key))
            keys.append(key);
    }
    close->setShortcuts(keys);
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    window->addAction(close);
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
