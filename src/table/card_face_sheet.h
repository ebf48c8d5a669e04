#pragma once

// The sheets that card faces are drawn from: the faces of one size laid side by side in one
// picture, made into a blended and an opaque texture of one window. Shared by the card item
// (card_face.cpp), which draws its parts from them; made in card_face_sheet.cpp.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QQuickWindow;
class QSGTexture;

namespace quillmar::cardface {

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
    ~FaceSheet();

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

// The sheet of the whole deck at this size in `window`, made on first use (and shared while
// any card draws from it); nothing when it would be too large for one texture.
std::shared_ptr<FaceSheet> deckSheet(QQuickWindow *window, qreal cardWidth, qreal devicePixelRatio,
    const QString &pictures, int style);

// A sheet of one face, for a card that moves on its own and for a deck too large for one
// texture; small enough for the scene graph's atlas.
std::shared_ptr<FaceSheet> faceSheet(QQuickWindow *window, const QImage &face);

} // namespace quillmar::cardface
