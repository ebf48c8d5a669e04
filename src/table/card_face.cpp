// The card item: its properties, and the scene graph nodes that draw its face from the
// window's face sheet, leaving out what the card fanned over it hides.

#include "card_face.h"

#include "card_face_sheet.h"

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

using cardface::FaceSheet;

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
        node->sheet = m_moving
            ? nullptr
            : cardface::deckSheet(win, m_cardWidth, dpr, m_pictureDirectory, m_faceStyle);
        if (!node->sheet)
            node->sheet = cardface::faceSheet(win, faceImage(dpr));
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

} // namespace quillmar
