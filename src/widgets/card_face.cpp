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

CardFace::CardFace(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    updateSize();
}

void CardFace::faceChanged()
{
    m_faceDirty = true;
    update();
}

void CardFace::setSuit(int suit)
{
    suit = std::clamp(suit, 0, 3);
    if (suit == m_suit)
        return;
    m_suit = suit;
    faceChanged();
    Q_EMIT suitChanged();
}

void CardFace::setRank(int rank)
{
    rank = std::clamp(rank, 0, 12);
    if (rank == m_rank)
        return;
    m_rank = rank;
    faceChanged();
    Q_EMIT rankChanged();
}

void CardFace::setCardWidth(qreal width)
{
    if (!(width > 0) || qFuzzyCompare(width, m_cardWidth))
        return;
    m_cardWidth = width;
    updateSize();
    faceChanged();
    Q_EMIT cardWidthChanged();
}

void CardFace::setPictureDirectory(const QString &directory)
{
    if (directory == m_pictureDirectory)
        return;
    m_pictureDirectory = directory;
    faceChanged();
    Q_EMIT pictureDirectoryChanged();
}

void CardFace::setCoveredFrom(qreal offset)
{
    if (offset < 0)
        offset = -1;
    if (qFuzzyCompare(offset + 2, m_coveredFrom + 2))
        return;
    m_coveredFrom = offset;
    m_partsDirty = true;
    update();
    Q_EMIT coveredFromChanged();
}

void CardFace::setMoving(bool moving)
{
    if (moving == m_moving)
        return;
    m_moving = moving;
    faceChanged();
    Q_EMIT movingChanged();
}

void CardFace::setFaceStyle(int style)
{
    style &= CornerSuits | FourColours;
    if (style == m_faceStyle)
        return;
    m_faceStyle = style;
    faceChanged();
    Q_EMIT faceStyleChanged();
}

void CardFace::updateSize()
{
    setImplicitSize(m_cardWidth + 2 * shadowMargin, m_cardWidth / widthToHeight + 2 * shadowMargin);
}

QImage CardFace::faceImage(qreal devicePixelRatio) const
{
    return faceImage(
        m_suit, m_rank, m_cardWidth, devicePixelRatio, m_pictureDirectory, m_faceStyle);
}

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

QRect CardFace::opaqueRect(qreal cardWidth, qreal devicePixelRatio)
{
    // Inside the card's 1-pixel border and below and above its rounded corners (radius 8),
    // every pixel of the face is fully covered.
    const qreal cardHeight = cardWidth / widthToHeight;
    const int left = qCeil((shadowMargin + 1) * devicePixelRatio);
    const int right = qFloor((shadowMargin + cardWidth - 1) * devicePixelRatio);
    const int top = qCeil((shadowMargin + 8) * devicePixelRatio);
    const int bottom = qFloor((shadowMargin + cardHeight - 8) * devicePixelRatio);
    if (right <= left || bottom <= top)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect CardFace::hiddenRect(qreal cardWidth, qreal coveredFrom, qreal devicePixelRatio)
{
    const QRect middle = opaqueRect(cardWidth, devicePixelRatio);
    if (coveredFrom < 0 || middle.isEmpty())
        return QRect();
    // The card over this one lies `shift` device pixels lower, and each of the two is rounded
    // to whole pixels on its own: this face's row r meets that card's row r - floor(shift) or
    // r - ceil(shift). A row is hidden when both of those lie in that card's opaque middle,
    // which spans the same columns as this card's. One more row on either side keeps the edge
    // clear of rounding in the transforms.
    const qreal shift = coveredFrom * devicePixelRatio;
    const int top = middle.top() + qCeil(shift) + 1;
    const int bottom = middle.bottom() + qFloor(shift) - 1;
    if (bottom < top)
        return QRect();
    return QRect(QPoint(middle.left(), top), QPoint(middle.right(), bottom));
}

namespace {

// `rect` without what `hole` takes from it, as up to four rectangles: the rows above and below
// the hole, then the columns left and right of it beside the hole.
std::vector<QRect> subtract(const QRect &rect, const QRect &hole)
{
    const QRect cut = rect.intersected(hole);
    if (cut.isEmpty())
        return {rect};
    std::vector<QRect> pieces;
    const auto add = [&pieces](const QRect &piece) {
        if (!piece.isEmpty())
            pieces.push_back(piece);
    };
    add(QRect(QPoint(rect.left(), rect.top()), QPoint(rect.right(), cut.top() - 1)));
    add(QRect(QPoint(rect.left(), cut.bottom() + 1), QPoint(rect.right(), rect.bottom())));
    add(QRect(QPoint(rect.left(), cut.top()), QPoint(cut.left() - 1, cut.bottom())));
    add(QRect(QPoint(cut.right() + 1, cut.top()), QPoint(rect.right(), cut.bottom())));
    return pieces;
}

// The smallest rectangle outside which `image` is fully transparent.
QRect inkedRect(const QImage &image)
{
    const auto rowInked = [&image](int y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
        return false;
    };
    const auto columnInked = [&image](int x, int top, int bottom) {
        for (int y = top; y <= bottom; ++y) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
        return false;
    };
    int top = 0;
    while (top < image.height() && !rowInked(top))
        ++top;
    if (top == image.height())
        return QRect();
    int bottom = image.height() - 1;
    while (!rowInked(bottom))
        --bottom;
    int left = 0;
    while (!columnInked(left, top, bottom))
        ++left;
    int right = image.width() - 1;
    while (!columnInked(right, top, bottom))
        --right;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Card faces of one size in one picture, and the two textures made from it in one window: one
// drawn with blending, and an opaque copy for the parts drawn without. A sheet of the whole
// deck lets a table draw all its cards from one texture of each kind, in a handful of draw
// calls, whatever the scene graph's atlas holds; draw calls are much of what a software OpenGL
// renderer pays for. Where a deck would not fit in one texture, each card gets a sheet of its
// own face. The textures go with the last card that draws from them.
struct FaceSheet
{
    FaceSheet() = default;
    FaceSheet(const FaceSheet &) = delete;
    FaceSheet &operator=(const FaceSheet &) = delete;
    ~FaceSheet()
    {
        delete opaque;
        delete blended;
    }

    // Where the face of (suit, rank) lies in the sheet's pixels.
    QPoint origin(int suit, int rank) const
    {
        if (!wholeDeck)
            return QPoint();
        const int index = suit * 13 + rank;
        return QPoint(index % columns * cell.width(), index / columns * cell.height());
    }

    bool wholeDeck = false;
    int columns = 1;
    QSize cell; // one face with its shadow margin
    QRect inked; // the part of a face that any face of the sheet covers at all
    QSGTexture *opaque = nullptr;
    QSGTexture *blended = nullptr;
};

struct SheetEntry
{
    const QQuickWindow *window;
    qreal cardWidth;
    qreal devicePixelRatio;
    QString pictures;
    int style;
    std::weak_ptr<FaceSheet> sheet;
};

QMutex sheetMutex;
std::vector<SheetEntry> sheets;

// The sheet of the whole deck at this size in `window`, made on first use; nothing when it
// would be too large for one texture.
std::shared_ptr<FaceSheet> deckSheet(QQuickWindow *window, qreal cardWidth, qreal devicePixelRatio,
    const QString &pictures, int style)
{
    QMutexLocker lock(&sheetMutex);
    sheets.erase(std::remove_if(sheets.begin(), sheets.end(),
                     [](const SheetEntry &entry) { return entry.sheet.expired(); }),
        sheets.end());
    for (const SheetEntry &entry : sheets) {
        if (entry.window == window && entry.cardWidth == cardWidth
            && entry.devicePixelRatio == devicePixelRatio && entry.pictures == pictures
            && entry.style == style) {
            if (auto sheet = entry.sheet.lock())
                return sheet;
        }
    }

    auto sheet = std::make_shared<FaceSheet>();
    sheet->wholeDeck = true;
    sheet->cell = CardFace::faceImage(0, 0, cardWidth, devicePixelRatio, pictures, style).size();
    // Roughly square, which keeps both sides well under the texture limit.
    sheet->columns
        = std::clamp(qCeil(std::sqrt(52.0 * sheet->cell.height() / sheet->cell.width())), 1, 52);
    const int rows = (52 + sheet->columns - 1) / sheet->columns;
    const QSize size(sheet->columns * sheet->cell.width(), rows * sheet->cell.height());
    // Every graphics card of the last fifteen years takes textures of 4096 pixels a side.
    constexpr int textureLimit = 4096;
    if (size.width() > textureLimit || size.height() > textureLimit)
        return nullptr;
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = 0; rank < 13; ++rank) {
                QImage face
                    = CardFace::faceImage(suit, rank, cardWidth, devicePixelRatio, pictures, style);
                face.setDevicePixelRatio(1);
                painter.drawImage(sheet->origin(suit, rank), face);
                sheet->inked |= inkedRect(face);
            }
        }
    }
    sheet->blended = window->createTextureFromImage(picture, QQuickWindow::TextureHasAlphaChannel);
    sheet->opaque = window->createTextureFromImage(picture.convertToFormat(QImage::Format_RGB32));
    sheets.push_back({window, cardWidth, devicePixelRatio, pictures, style, sheet});
    return sheet;
}

// A sheet of one face, for a card that moves on its own and for a deck too large for one
// texture; small enough for the atlas.
std::shared_ptr<FaceSheet> faceSheet(QQuickWindow *window, const QImage &face)
{
    auto sheet = std::make_shared<FaceSheet>();
    sheet->cell = face.size();
    sheet->inked = inkedRect(face);
    const auto atlas = QQuickWindow::CreateTextureOptions(QQuickWindow::TextureCanUseAtlas);
    sheet->blended
        = window->createTextureFromImage(face, atlas | QQuickWindow::TextureHasAlphaChannel);
    sheet->opaque
        = window->createTextureFromImage(face.convertToFormat(QImage::Format_RGB32), atlas);
    return sheet;
}

// A card's nodes: the opaque middle of its face drawn without blending, and the bands around
// it (corners, border, shadow) with blending. The scene graph draws opaque nodes front to back
// with a depth test, so the parts of a card hidden under the cards fanned over it are never
// shaded, and most of what such a card hides is left out of it altogether. The parts draw from
// the card's sheet, which this node keeps alive. It is a transform node (one that moves
// nothing) rather than a plain node because Qt Quick's software renderer places a node added
// later from the state it keeps for transform, clip and opacity nodes only: a part added to a
// plain node would be drawn in the window's corner instead of on the card.
class CardNode : public QSGTransformNode
{
public:
    std::shared_ptr<FaceSheet> sheet;
};

} // namespace

QSGNode *CardFace::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<CardNode *>(oldNode);
    QQuickWindow *win = window();
    if (!win || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    const qreal dpr = win->effectiveDevicePixelRatio();
    const bool faceDirty = m_faceDirty || dpr != m_textureDevicePixelRatio || !node;
    if (!faceDirty && !m_partsDirty)
        return node;

    if (!node)
        node = new CardNode;
    // The old parts go (unlinking a node does not delete it).
    while (QSGNode *part = node->firstChild()) {
        node->removeChildNode(part);
        delete part;
    }
    if (faceDirty) {
        node->sheet = m_moving ? nullptr
                               : deckSheet(win, m_cardWidth, dpr, m_pictureDirectory, m_faceStyle);
        if (!node->sheet)
            node->sheet = faceSheet(win, faceImage(dpr));
    }
    m_faceDirty = false;
    m_partsDirty = false;
    m_textureDevicePixelRatio = dpr;
    const FaceSheet &sheet = *node->sheet;

    // The picture is drawn pixel for pixel, so the nearest texel is the right one (and costs
    // a software renderer far less than blending four). Fully transparent margins and what a
    // card over this one hides are left out.
    const QPoint origin = sheet.origin(m_suit, m_rank);
    const auto addParts = [&](QSGTexture *texture, const std::vector<QRect> &pieces) {
        for (const QRect &piece : pieces) {
            QSGImageNode *part = win->createImageNode();
            part->setTexture(texture);
            part->setOwnsTexture(false);
            part->setFiltering(QSGTexture::Nearest);
            part->setRect(QRectF(QPointF(piece.topLeft()) / dpr, QSizeF(piece.size()) / dpr));
            part->setSourceRect(piece.translated(origin));
            node->appendChildNode(part);
        }
    };
    // Few and large parts: a software renderer pays for every triangle and every tile it
    // touches, so thin strips cost more than the pixels they save.
    const QRect hidden = hiddenRect(m_cardWidth, m_coveredFrom, dpr);
    const QRect middle = opaqueRect(m_cardWidth, dpr);
    const QRect inked = sheet.inked;
    if (middle.isEmpty() || !inked.contains(middle)) {
        addParts(sheet.blended, {inked});
        return node;
    }
    addParts(sheet.opaque, subtract(middle, hidden));
    // Around the middle: the band above it, the sides from there down, and the band below it
    // between the sides. What hides the middle's lower part hides the band below it too.
    const QRect bands[] = {QRect(inked.topLeft(), QPoint(inked.right(), middle.top() - 1)),
        QRect(QPoint(inked.left(), middle.top()), QPoint(middle.left() - 1, inked.bottom())),
        QRect(QPoint(middle.right() + 1, middle.top()), inked.bottomRight()),
        QRect(QPoint(middle.left(), middle.bottom() + 1), QPoint(middle.right(), inked.bottom()))};
    for (const QRect &band : bands) {
        if (!band.isEmpty())
            addParts(sheet.blended, subtract(band, hidden));
    }
    return node;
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
