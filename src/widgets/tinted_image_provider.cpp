#include "tinted_image_provider.h"

#include <QColor>
#include <QPainter>
#include <QSvgRenderer>

namespace quillmar {

namespace {

QSize targetSize(const QSize &natural, const QSize &requested)
{
    if (natural.isEmpty())
        return requested.isEmpty() ? QSize() : requested;
    const int w = requested.width();
    const int h = requested.height();
    if (w > 0 && h > 0)
        return requested;
    if (w > 0)
        return QSize(w, qMax(1, qRound(qreal(w) * natural.height() / natural.width())));
    if (h > 0)
        return QSize(qMax(1, qRound(qreal(h) * natural.width() / natural.height())), h);
    return natural;
}

} // namespace

TintedImageProvider::TintedImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{ }

QImage TintedImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    const QString colourText = id.left(slash);
    const QColor colour(QLatin1Char('#') + colourText);
    if (slash <= 0 || !colour.isValid() || (colourText.size() != 6 && colourText.size() != 8))
        return {};

    QSvgRenderer renderer(QStringLiteral(":/") + id.mid(slash + 1));
    if (!renderer.isValid())
        return {};

    const QSize target = targetSize(renderer.defaultSize(), requestedSize);
    if (target.isEmpty())
        return {};

    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    painter.end();

    if (size)
        *size = image.size();
    return image;
}

} // namespace quillmar
