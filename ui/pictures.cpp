/*
 * Loads the data folder's pictures by their content and gives them to widgets as pixmaps,
 * backgrounds or accessible names. loadPicture picks a double-density file on dense screens and
 * falls back to the plain file; loadPictureInto, loadBackground and loadSharedPicture all go
 * through it. pictureSays maps a file stem to its catalogue text. For pixmaps it goes through a
 * table of cache keys that only loadSharedPicture fills. drawingPixmap and arrowPicture paint
 * pictures in code at the screen's density.
 */
#include "ui/pictures.h"

#include "core/ProgramFolder.h"
#include "ui/palette.h"
#include "ui/pictureCatalogue.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <QWidget>
#include <QtMath>

qreal screenPixelRatio(const QWidget* shownOn)
{
    if (shownOn)
        return shownOn->devicePixelRatioF();
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

namespace {

// "\id\m-01.imz" -> "\id\m-01@2x.imz": the name the generator gives the dense drawing.
QString densePath(const QString& relative)
{
    // The dot counts only after the last separator of either kind, so a dot in a folder name is
    // not taken for an extension. With no such dot, "@2x" goes at the end: "\id\m-01" gives
    // "\id\m-01@2x".
    const qsizetype folder = qMax(relative.lastIndexOf(QLatin1Char('\\')), relative.lastIndexOf(QLatin1Char('/')));
    qsizetype dot = relative.lastIndexOf(QLatin1Char('.'));
    if (dot <= folder)
        dot = relative.size();
    return relative.left(dot) + QStringLiteral("@2x") + relative.mid(dot);
}

QImage readPicture(const QString& relative)
{
    QImageReader reader(ProgramFolder::programPath(relative));
    // The format is taken from the bytes because the extension names no format the reader knows.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace

QPixmap loadPicture(const QString& relative, const QWidget* shownOn)
{
    const qreal ratio = screenPixelRatio(shownOn);
    if (ratio > 1.0) {
        QImage dense = readPicture(densePath(relative));
        if (!dense.isNull()) {
            // A screen of another ratio (1.5, 3) gets the dense drawing smoothed to its own device
            // pixels once, rather than resampled pixel by pixel each time it is painted.
            const qreal drawnAt = qFuzzyCompare(ratio, 2.0) ? 2.0 : ratio;
            if (drawnAt != 2.0)
                dense = dense.scaled((QSizeF(dense.size()) / 2.0 * ratio).toSize(), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
            dense.setDevicePixelRatio(drawnAt);
            return QPixmap::fromImage(dense);
        }
    }
    // Also reached when the dense file is missing or unreadable.
    const QImage image = readPicture(relative);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

bool loadPictureInto(QLabel* label, const QString& relative)
{
    const QPixmap picture = loadPicture(relative, label);
    if (!label || picture.isNull())
        return false;
    label->setPixmap(picture);
    if (const QString says = pictureSays(relative); !says.isEmpty())
        label->setAccessibleName(says);
    return true;
}

QString pictureSays(const QString& relative)
{
    // Keeps the text after the last backslash, then after the last slash, and drops ".imz", so
    // "\id\w-lookup.imz" is looked up as "w-lookup".
    QString stem = relative.section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1);
    if (stem.endsWith(QLatin1String(".imz")))
        stem.chop(4);
    for (const CataloguedPicture& entry : PictureCatalogue) {
        if (stem == QLatin1String(entry.name))
            return entry.says ? QString::fromLatin1(entry.says) : QString();
    }
    return {};
}

namespace {

// The key of the pixmap last loaded as shared from each picture, which every copy of the pixmap
// keeps: one entry per picture of the catalogue at most.
QHash<QString, qint64>& sharedKeys()
{
    static QHash<QString, qint64> keys;
    return keys;
}

} // namespace

QPixmap loadSharedPicture(const QString& relative)
{
    const QPixmap picture = loadPicture(relative);
    // Only pictures with catalogue text are recorded, so backgrounds never enter the table;
    // loading the same path again replaces its key.
    if (!picture.isNull() && !pictureSays(relative).isEmpty())
        sharedKeys().insert(relative, picture.cacheKey());
    return picture;
}

QString pictureSays(const QPixmap& picture)
{
    if (picture.isNull())
        return {};
    // Copies of a pixmap share its cache key, so every copy handed out by a store is recognised;
    // the search is linear over the table.
    for (auto shared = sharedKeys().cbegin(); shared != sharedKeys().cend(); ++shared) {
        if (shared.value() == picture.cacheKey())
            return pictureSays(shared.key());
    }
    return {};
}

bool loadBackground(QWidget* window, const QString& relative)
{
    const QPixmap picture = loadPicture(relative, window);
    if (!window || picture.isNull())
        return false;
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, QBrush(picture));
    window->setPalette(palette);
    // A child widget paints the Window brush only with auto-fill on.
    window->setAutoFillBackground(true);
    return true;
}

namespace {

// Loads a panel's background when the panel is shown and puts its plain brush back when hidden.
class BackgroundWhileShown : public QObject {
public:
    BackgroundWhileShown(QWidget* panel, const QString& relative)
        : QObject(panel),
          m_panel(panel),
          m_relative(relative),
          m_plain(panel->palette().brush(QPalette::Window))
    {
        panel->installEventFilter(this);
        // isHidden rather than isVisible: a panel inside a parent not yet shown loads now, while
        // an explicitly hidden panel waits for its ShowToParent.
        if (!panel->isHidden())
            m_loaded = loadBackground(panel, relative);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_panel)
            return false;
        // m_loaded keeps repeated events from doing the work twice. A failed load leaves it false,
        // so the next show tries again.
        if (event->type() == QEvent::ShowToParent && !m_loaded) {
            m_loaded = loadBackground(m_panel, m_relative);
        } else if (event->type() == QEvent::HideToParent && m_loaded) {
            QPalette palette = m_panel->palette();
            palette.setBrush(QPalette::Window, m_plain);
            m_panel->setPalette(palette);
            m_loaded = false;
        }
        return false;
    }

private:
    QWidget* m_panel;
    QString m_relative;
    QBrush m_plain;
    bool m_loaded = false;
};

} // namespace

void loadBackgroundWhileShown(QWidget* panel, const QString& relative)
{
    if (panel)
        new BackgroundWhileShown(panel, relative);
}

QPixmap drawingPixmap(const QSize& size, const QWidget* shownOn)
{
    // Ratios below 1 are raised to 1. At 1.5, a 15x10 request gives 23x15 device pixels (22.5
    // rounded up) marked 1.5.
    const qreal ratio = qMax<qreal>(1.0, screenPixelRatio(shownOn));
    QPixmap pixmap(QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::black);
    return pixmap;
}

QPixmap arrowPicture(const QSize& size, Qt::ArrowType direction, const QWidget* shownOn)
{
    QPixmap pixmap = drawingPixmap(size, shownOn);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(DataGreen);
    const int w = size.width();
    const int h = size.height();
    if (direction == Qt::LeftArrow || direction == Qt::RightArrow) {
        const bool left = direction == Qt::LeftArrow;
        // Coordinates are in logical pixels. A horizontal arrow's half-height is w - 2, so a 10x20
        // left arrow has its tip at (1,10) and its base from (8,2) to (8,18).
        const int tip = left ? 1 : w - 2;
        const int base = left ? w - 2 : 1;
        p.drawPolygon(QPolygon({QPoint(tip, h / 2), QPoint(base, h / 2 - w + 2), QPoint(base, h / 2 + w - 2)}));
    } else {
        const bool up = direction == Qt::UpArrow;
        const int tip = up ? 2 : h - 3;
        const int base = up ? h - 3 : 2;
        p.drawPolygon(QPolygon({QPoint(w / 2, tip), QPoint(1, base), QPoint(w - 2, base)}));
    }
    return pixmap;
}
