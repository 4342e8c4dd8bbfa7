// A picture drawn from an SVG file: centred, scaled to fit with its aspect kept, and drawn
// as vectors at paint time, so it stays sharp at any device pixel ratio.
#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace sp {

class TSvgPicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName)

public:
    explicit TSvgPicture(QWidget *parent = nullptr);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);
    /// True when the file was read as a valid SVG.
    bool isLoaded() const { return m_renderer.isValid(); }
    /// The rectangle the picture fills within the widget.
    QRectF pictureRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_fileName;
    QSvgRenderer m_renderer;
};

} // namespace sp
