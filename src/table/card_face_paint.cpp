// Painting the card faces: the glyph outlines of the corner indices and pips (made once at a
// reference size and scaled), the pip layouts, the court pictures, the shadow, and the cache
// of painted faces by suit, rank and size.

#include "card_face.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGTexture>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace quillmar {

namespace {

// A half turn, as the face defines it (a hair short of pi).
constexpr qreal halfTurnRadians = 3.14159;

const QColor borderColor(0x2E, 0x5A, 0x7E);
const QColor redInk(0xDC, 0x35, 0x45);
const QColor blackInk(0x1A, 0x1A, 0x2E);
const QColor blueInk(0x15, 0x65, 0xC0);
const QColor greenInk(0x14, 0x7A, 0x3C);

const std::array<QString, 4> suitSymbols = {QStringLiteral("\u2665"), QStringLiteral("\u2666"),
    QStringLiteral("\u2663"), QStringLiteral("\u2660")};
const std::array<QString, 13> rankLabels = {QStringLiteral("A"), QStringLiteral("2"),
    QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
    QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
    QStringLiteral("J"), QStringLiteral("Q"), QStringLiteral("K")};
constexpr std::array<char, 3> courtLetters = {'J', 'Q', 'K'};
constexpr std::array<char, 4> suitLetters = {'H', 'D', 'C', 'S'};

// Text outlines are made once at this pixel size and scaled to every card size: fonts take
// only whole pixel sizes, the face needs fractional ones (0.286 w, 0.24 w, ...).
constexpr qreal referenceSize = 100;

struct Glyph
{
    QPainterPath path; // baseline at y = 0, left edge of the advance at x = 0
    QRectF ink; // bounds of the outline
    qreal advance = 0;
    qreal ascent = 0;
    qreal descent = 0;
};

QMutex cacheMutex;

// Outline and metrics of `text` in the screens' typeface (Poppins; symbols it lacks come from
// the platform's fallback font), at `referenceSize` pixels. A copy: the cache may grow (and
// move its entries) on another render thread once the lock is released; QPainterPath copies
// share their data, so this costs a reference count.
Glyph glyph(const QString &text, bool bold)
{
    static QHash<QString, Glyph> cache;
    const QString key = (bold ? QStringLiteral("b:") : QStringLiteral("n:")) + text;
    QMutexLocker lock(&cacheMutex);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QFont font(QStringLiteral("Poppins"));
        font.setPixelSize(int(referenceSize));
        font.setWeight(bold ? QFont::Bold : QFont::Normal);
        font.setHintingPreference(QFont::PreferNoHinting);
        Glyph g;
        g.path.addText(QPointF(0, 0), font, text);
        g.ink = g.path.boundingRect();
        const QFontMetricsF metrics(font);
        g.advance = metrics.horizontalAdvance(text);
        g.ascent = metrics.ascent();
        g.descent = metrics.descent();
        it = cache.insert(key, g);
    }
    return *it;
}

// Draws `g` so that the centre of its ink lies on `centre`, `size` pixels in font size,
// turned by a half turn about that centre when `turned`.
void drawCentredGlyph(QPainter *p, const Glyph &g, QPointF centre, qreal size, bool turned)
{
    p->save();
    p->translate(centre);
    if (turned)
        p->rotate(qRadiansToDegrees(halfTurnRadians));
    p->scale(size / referenceSize, size / referenceSize);
    p->translate(-g.ink.center());
    p->drawPath(g.path);
    p->restore();
}

// A corner index: the label in a line box exactly one font size high whose top-left corner is
// `topLeft`; the baseline divides the box in the font's ascent-to-descent proportion.
void drawIndex(QPainter *p, const Glyph &g, QPointF topLeft, qreal size, bool turned)
{
    const qreal k = size / referenceSize;
    const QRectF box(topLeft, QSizeF(g.advance * k, size));
    p->save();
    if (turned) {
        p->translate(box.center());
        p->rotate(qRadiansToDegrees(halfTurnRadians));
        p->translate(-box.center());
    }
    const qreal baseline = box.top() + size * g.ascent / (g.ascent + g.descent);
    p->translate(box.left(), baseline);
    p->scale(k, k);
    p->drawPath(g.path);
    p->restore();
}

struct Pip
{
    qreal x; // centre, in pip-box units
    qreal y;
    bool turned;
};

// The pips of rank value `v` (1 to 13) in a box W = 0.84 w by H = 1.0 w, for pips of size
// `s` and width `g`; the ace is handled by the caller.
std::vector<Pip> pipLayout(int v, qreal w, qreal s, qreal g)
{
    const qreal W = 0.84 * w;
    const qreal H = 1.0 * w;
    const qreal h = w / CardFace::widthToHeight;
    const qreal mid = W / 2;
    // Two columns of width g with equal free space left of, between and right of them.
    const qreal left = W / 3 - g / 6;
    const qreal right = 2 * W / 3 + g / 6;
    // A pip whose top lies at (H - s)(1 + y)/2.
    const auto align = [&](qreal y) { return (H - s) * (1 + y) / 2 + s / 2; };
    // `count` pips spread with equal free space above, between and below them.
    const auto even = [&](int count, int i) {
        const qreal gap = (H - count * s) / (count + 1);
        return gap * (i + 1) + s * i + s / 2;
    };
    const qreal edge = h * 0.02;

    std::vector<Pip> pips;
    const auto pair = [&](qreal y, bool turned) {
        pips.push_back({left, y, turned});
        pips.push_back({right, y, turned});
    };
    switch (v) {
    case 2:
        pips = {{mid, s / 2, false}, {mid, H - edge - s / 2, true}};
        break;
    case 3:
        pips = {{mid, s / 2, false}, {mid, H / 2, false}, {mid, H - s / 2, true}};
        break;
    case 4:
    case 5:
        pair(edge + s / 2, false);
        pair(H - edge - s / 2, true);
        if (v == 5)
            pips.push_back({mid, H / 2, false});
        break;
    case 6:
    case 7:
    case 8:
        for (int i = 0; i < 3; ++i)
            pair(even(3, i), i == 2);
        if (v >= 7)
            pips.push_back({mid, align(-0.4), false});
        if (v == 8)
            pips.push_back({mid, align(0.4), true});
        break;
    case 9:
    case 10:
        for (int i = 0; i < 4; ++i)
            pair(even(4, i), i >= 2);
        if (v == 9) {
            pips.push_back({mid, H / 2, false});
        } else {
            pips.push_back({mid, align(-0.55), false});
            pips.push_back({mid, align(0.55), true});
        }
        break;
    default: // a jack, queen or king without its picture
        pips = {{mid, H / 2, false}};
        break;
    }
    return pips;
}

qreal pipSize(int v, qreal w)
{
    if (v <= 2)
        return 0.32 * w;
    if (v <= 5)
        return 0.28 * w;
    return 0.24 * w;
}

// The suit symbol beside a corner index, on the line of the rank: its size and the gap to the
// rank, relative to the card width.
constexpr qreal cornerSuitSize = 0.22;
constexpr qreal cornerSuitGap = 0.02;

// The corner indices: the rank, 0.286 w bold, 4 in from the side and h * 0.05 from the top
// (bottom) of the content; the lower one upside down. With CornerSuits the suit symbol
// follows the rank on the same line (centred on the line box), so whatever shows of the rank
// shows the suit too; on a court card the index lies on a white patch over the picture.
void paintCornerIndices(
    QPainter *p, int suit, int rank, qreal w, const QRectF &content, int style, bool patch)
{
    const qreal h = w / CardFace::widthToHeight;
    const Glyph label = glyph(rankLabels[std::size_t(rank)], true);
    const qreal labelSize = 0.286 * w;
    const qreal labelWidth = label.advance * labelSize / referenceSize;
    const bool withSuit = (style & CardFace::CornerSuits) != 0;
    const Glyph symbol = glyph(suitSymbols[std::size_t(suit)], false);
    const qreal symbolSize = cornerSuitSize * w;
    const qreal symbolWidth = symbol.ink.width() * symbolSize / referenceSize;
    const qreal indexWidth = withSuit ? labelWidth + cornerSuitGap * w + symbolWidth : labelWidth;
    const QPointF topLeft(content.left() + 4, content.top() + h * 0.05);
    const QPointF bottomLeft(
        content.right() - 4 - indexWidth, content.bottom() - h * 0.05 - labelSize);
    for (const bool turned : {false, true}) {
        const QPointF at = turned ? bottomLeft : topLeft;
        if (patch) {
            p->setBrush(Qt::white);
            const qreal pad = 0.03 * w;
            p->drawRoundedRect(
                QRectF(at, QSizeF(indexWidth, labelSize)).adjusted(-pad, -pad, pad, pad), 0.04 * w,
                0.04 * w);
        }
        p->setBrush(CardFace::inkColor(suit, style));
        // Upside down, the index reads from the other end: the symbol comes first.
        const QPointF labelAt = turned ? at + QPointF(indexWidth - labelWidth, 0) : at;
        drawIndex(p, label, labelAt, labelSize, turned);
        if (withSuit) {
            const qreal x = turned ? at.x() + symbolWidth / 2
                                   : at.x() + labelWidth + cornerSuitGap * w + symbolWidth / 2;
            drawCentredGlyph(p, symbol, QPointF(x, at.y() + labelSize / 2), symbolSize, turned);
        }
    }
}

void paintIndexAndPips(QPainter *p, int suit, int rank, qreal w, const QRectF &content, int style)
{
    const int v = rank + 1;
    const QColor ink = CardFace::inkColor(suit, style);
    p->setPen(Qt::NoPen);
    paintCornerIndices(p, suit, rank, w, content, style, false);
    p->setBrush(ink);

    // The pip box: 0.84 w by 1.0 w, shrunk evenly to fit inside the margins (0.08 w at the
    // sides, 0.32 w above, 0.28 w below) and centred there; never enlarged.
    const QRectF space = content.adjusted(0.08 * w, 0.32 * w, -0.08 * w, -0.28 * w);
    const qreal boxW = 0.84 * w;
    const qreal boxH = 1.0 * w;
    const qreal scale
        = std::max<qreal>(0, std::min({qreal(1), space.width() / boxW, space.height() / boxH}));
    const QPointF origin(space.left() + (space.width() - boxW * scale) / 2,
        space.top() + (space.height() - boxH * scale) / 2);

    const Glyph symbol = glyph(suitSymbols[std::size_t(suit)], false);
    if (v == 1) {
        // The ace: one large upright pip, centred at the top of the box and lifted by 6.
        const qreal size = 0.95 * w;
        drawCentredGlyph(
            p, symbol, origin + QPointF(boxW / 2, size / 2 - 6) * scale, size * scale, false);
        return;
    }
    const qreal s = pipSize(v, w);
    const qreal g = symbol.advance * s / referenceSize;
    for (const Pip &pip : pipLayout(v, w, s, g))
        drawCentredGlyph(p, symbol, origin + QPointF(pip.x, pip.y) * scale, s * scale, pip.turned);
}

// The court picture scaled once per device size with a filtering scaler (a plain bilinear
// draw of a 340-pixel picture into 40 pixels would shimmer).
QImage scaledPicture(const QImage &picture, QSize size)
{
    static QHash<QString, QImage> cache;
    const QString key
        = QStringLiteral("%1/%2x%3").arg(picture.cacheKey()).arg(size.width()).arg(size.height());
    QMutexLocker lock(&cacheMutex);
    auto it = cache.find(key);
    if (it == cache.end()) {
        // The twelve court pictures at two sizes; they are scaled only while faces are painted.
        if (cache.size() >= 24)
            cache.clear();
        it = cache.insert(
            key, picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return *it;
}

void paintPicture(QPainter *p, const QImage &picture, int rank, qreal w, const QRectF &content)
{
    const qreal h = w / CardFace::widthToHeight;
    const qreal inset = h * (rank == CardFace::jackRank ? 0.02 : 0.025);
    // The picture fills the content below the inset. The pictures are drawn in the proportion
    // of that box (within 1 %), so filling it neither crops their frame nor visibly stretches.
    const QRectF target = content.adjusted(0, inset, 0, 0);
    const QTransform device = p->deviceTransform();
    const qreal dpr = std::hypot(device.m11(), device.m12());
    const QSize pixels((target.size() * dpr).toSize());
    if (pixels.isEmpty())
        return;
    p->drawImage(target, scaledPicture(picture, pixels));
}

void paintShadow(QPainter *p, qreal w, qreal h)
{
    // Black at 20 %, 2 down, blurred over about 4 pixels: a few nested rounded rectangles of
    // low alpha approximate the fall-off. Only the part outside the card is ever seen.
    constexpr std::array<std::pair<qreal, int>, 4> rings
        = {{{3.5, 10}, {2.0, 14}, {0.8, 14}, {-0.5, 14}}};
    p->setPen(Qt::NoPen);
    for (const auto &[grow, alpha] : rings) {
        p->setBrush(QColor(0, 0, 0, alpha));
        const QRectF r = QRectF(0, 2, w, h).adjusted(-grow, -grow, grow, grow);
        p->drawRoundedRect(r, 8 + grow, 8 + grow);
    }
}

} // namespace

namespace {

// The faces painted so far, newest last. A table draws every card of one size from its deck's
// sheet, so the faces it needs are those of its current size, and while a resize is under way
// those of the size before: faces of older sizes are dropped as soon as a third size is
// painted. (A cache bounded by bytes alone filled up, in a long sitting of resizes and moves
// between screens, with faces of sizes that no window showed any more.)
struct CachedFace
{
    QString size; // width, density, face style and pictures
    int suit = 0;
    int rank = 0;
    QImage image;
};
constexpr int cachedFaceSizes = 2;
std::vector<CachedFace> faceCache;

} // namespace

QImage CardFace::faceImage(
    int suit, int rank, qreal cardWidth, qreal devicePixelRatio, const QString &pictures, int style)
{
    const QString size = QStringLiteral("%1/%2/%3/%4")
                             .arg(cardWidth, 0, 'g', 10)
                             .arg(devicePixelRatio, 0, 'g', 10)
                             .arg(style)
                             .arg(pictures);
    {
        QMutexLocker lock(&cacheMutex);
        const auto it
            = std::find_if(faceCache.begin(), faceCache.end(), [&](const CachedFace &face) {
                  return face.suit == suit && face.rank == rank && face.size == size;
              });
        if (it != faceCache.end()) {
            CachedFace face = std::move(*it);
            faceCache.erase(it);
            faceCache.push_back(std::move(face));
            return faceCache.back().image;
        }
    }

    const QSize pixels(qCeil((cardWidth + 2 * shadowMargin) * devicePixelRatio),
        qCeil((cardWidth / widthToHeight + 2 * shadowMargin) * devicePixelRatio));
    QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(shadowMargin, shadowMargin);
        paintCard(&painter, suit, rank, cardWidth, facePicture(pictures, suit, rank), style);
    }

    QMutexLocker lock(&cacheMutex);
    faceCache.push_back({size, suit, rank, image});
    // The sizes used most recently, newest first; the faces of any other size go.
    QStringList kept;
    for (auto it = faceCache.rbegin(); it != faceCache.rend() && kept.size() < cachedFaceSizes;
         ++it) {
        if (!kept.contains(it->size))
            kept.append(it->size);
    }
    faceCache.erase(std::remove_if(faceCache.begin(), faceCache.end(),
                        [&kept](const CachedFace &face) { return !kept.contains(face.size); }),
        faceCache.end());
    return image;
}

qsizetype CardFace::cachedFaceCount()
{
    QMutexLocker lock(&cacheMutex);
    return qsizetype(faceCache.size());
}

void CardFace::paintCard(
    QPainter *p, int suit, int rank, qreal width, const QImage &picture, int style)
{
    suit = std::clamp(suit, 0, 3);
    rank = std::clamp(rank, 0, 12);
    const qreal w = width;
    const qreal h = w / widthToHeight;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::SmoothPixmapTransform);

    paintShadow(p, w, h);
    p->setBrush(Qt::white);
    p->drawRoundedRect(QRectF(0, 0, w, h), 8, 8);

    // The content lies inside the 1-pixel border, clipped to its rounded corners.
    const QRectF content(1, 1, w - 2, h - 2);
    p->save();
    QPainterPath clip;
    clip.addRoundedRect(content, 7, 7);
    p->setClipPath(clip, Qt::IntersectClip);
    if (rank >= jackRank && !picture.isNull()) {
        paintPicture(p, picture, rank, w, content);
        // The picture's own corners carry rank and suit in the standard colours.
        if (style != 0) {
            p->setPen(Qt::NoPen);
            paintCornerIndices(p, suit, rank, w, content, style, true);
        }
    } else {
        paintIndexAndPips(p, suit, rank, w, content, style);
    }
    p->restore();

    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(borderColor, 1));
    p->drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 7.5, 7.5);
    p->restore();
}

QImage CardFace::facePicture(const QString &directory, int suit, int rank)
{
    if (rank < jackRank || rank > 12 || suit < 0 || suit > 3)
        return QImage();
    const QString path = directory + QLatin1Char('/')
        + QLatin1Char(courtLetters[std::size_t(rank - jackRank)])
        + QLatin1Char(suitLetters[std::size_t(suit)]) + QStringLiteral(".webp");
    static QHash<QString, QImage> cache;
    {
        QMutexLocker lock(&cacheMutex);
        const auto it = cache.constFind(path);
        if (it != cache.constEnd())
            return *it;
    }
    // A file that is missing or cannot be decoded is remembered as a null image too.
    QImage image;
    if (QFile::exists(path))
        image = QImageReader(path).read();
    QMutexLocker lock(&cacheMutex);
    cache.insert(path, image);
    return image;
}

QColor CardFace::inkColor(int suit, int style)
{
    if (style & FourColours) {
        if (suit == 1)
            return blueInk;
        if (suit == 2)
            return greenInk;
    }
    return suit == 0 || suit == 1 ? redInk : blackInk;
}

qreal CardMetrics::widthToHeight()
{
    return CardFace::widthToHeight;
}

} // namespace quillmar
