/*
 * Supplies icons whose SVG file is read only when a pixmap is first needed, and gives such icons
 * to a form's actions and buttons. TSvgIconEngine renders each requested size, mode and state once
 * and keeps it in the global QPixmapCache. The cache key is built from a per-engine serial, so two
 * engines for the same file do not share entries. Modes other than Normal take the Normal
 * rendering through the style's generated icon pixmap. SetDesignedIcons reads each object's
 * iconFile property and shares one icon per file name within a single call.
 */
#include "ui/kit/svgicon.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <atomic>
#include <optional>

namespace sp {

namespace {

class TSvgIconEngine : public QIconEngine {
public:
    explicit TSvgIconEngine(const QString &fileName) : FFileName(fileName) {}

    // A clone takes a new serial, so it renders into its own cache entries.
    QIconEngine *clone() const override { return new TSvgIconEngine(FFileName); }
    QString key() const override { return QStringLiteral("svg"); }
    bool isNull() override { return FFileName.isEmpty(); }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap pm = pixmap(size, mode, state);
        return pm.isNull() ? QSize() : pm.size();
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize pixels = rect.size();
        // Scales to device pixels so the pixmap stays sharp on high-DPI devices; drawPixmap then
        // fits it back into rect.
        if (painter->device())
            pixels *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(pixels, mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QString cacheKey = QStringLiteral("sp_svgicon_%1_%2x%3_%4_%5")
                                     .arg(FSerial)
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(int(mode))
                                     .arg(int(state));
        QPixmap pm;
        if (QPixmapCache::find(cacheKey, &pm))
            return pm;
        QSvgRenderer renderer(FFileName);
        if (!renderer.isValid())
            return pm;
        // The drawing keeps its own aspect within size: a 16x16 SVG asked for at 32x24 renders at
        // 24x24. A file without a default size stays empty and returns a null pixmap.
        QSize pixels = renderer.defaultSize();
        if (!pixels.isNull())
            pixels.scale(size, Qt::KeepAspectRatio);
        if (pixels.isEmpty())
            return pm;
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(0x00000000);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        pm = QPixmap::fromImage(image);
        // One drawing for every mode and state: the others take the style's look.
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!generated.isNull())
                pm = generated;
        }
        QPixmapCache::insert(cacheKey, pm);
        return pm;
    }

private:
    static inline std::atomic<int> FNextSerial{0};
    const QString FFileName;
    const int FSerial = FNextSerial++;
};

} // namespace

QIcon SvgIcon(const QString &fileName) { return QIcon(new TSvgIconEngine(fileName)); }

void SetDesignedIcons(QObject *form)
{
    QHash<QString, QIcon> icons;
    const auto designed = [&icons](QObject *object) -> std::optional<QIcon> {
        const QString file = object->property("iconFile").toString();
        if (file.isEmpty())
            return std::nullopt;
        auto it = icons.find(file);
        if (it == icons.end())
            it = icons.insert(file, SvgIcon(file));
        return *it;
    };
    if (auto *window = qobject_cast<QWidget *>(form))
        if (const auto icon = designed(form))
            window->setWindowIcon(*icon);
    for (QObject *object : form->findChildren<QObject *>()) {
        const auto icon = designed(object);
        if (!icon)
            continue;
        if (auto *action = qobject_cast<QAction *>(object))
            action->setIcon(*icon);
        else if (auto *button = qobject_cast<QAbstractButton *>(object))
            button->setIcon(*icon);
    }
}

} // namespace sp
