#pragma once

#include <QImage>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillmar {

// The proportion of every card and empty slot, for QML: `height: w / CardMetrics.widthToHeight`.
class CardMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal widthToHeight READ widthToHeight CONSTANT)

public:
    using QObject::QObject;
    static qreal widthToHeight();
};

// The face of one playing card, painted in C++ into an image that goes into the scene graph's
// shared texture atlas: the 52 cards of a table are then drawn from one texture, in a handful
// of draw calls instead of one each, which is what a software OpenGL renderer pays for most
// (no layers, no per-card effects). Faces are kept in a small cache by suit, rank and size, so
// a card that moves to another pile (and gets a new item there) is not painted again. Every
// measure of the face is relative to the card width, so a card looks the same at any size.
//
// The item is larger than the card by `shadowPadding` on every side: the soft shadow is drawn
// into that margin. Place it at (-shadowPadding, -shadowPadding) inside a card-sized parent.
class CardFace : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // 0 hearts, 1 diamonds, 2 clubs, 3 spades.
    Q_PROPERTY(int suit READ suit WRITE setSuit NOTIFY suitChanged)
    // 0 ace ... 12 king.
    Q_PROPERTY(int rank READ rank WRITE setRank NOTIFY rankChanged)
    Q_PROPERTY(qreal cardWidth READ cardWidth WRITE setCardWidth NOTIFY cardWidthChanged)
    // Where the court pictures JH.webp ... KS.webp are read from.
    Q_PROPERTY(QString pictureDirectory READ pictureDirectory WRITE setPictureDirectory NOTIFY
            pictureDirectoryChanged)
    Q_PROPERTY(qreal shadowPadding READ shadowPadding CONSTANT)
    // How far below this card's top edge another card of the same width lies squarely over it
    // (the next card of a fanned column), in item pixels; negative while nothing covers it.
    // What that card hides is not drawn at all: under a software OpenGL renderer even a hidden
    // pixel costs a depth test.
    Q_PROPERTY(qreal coveredFrom READ coveredFrom WRITE setCoveredFrom NOTIFY coveredFromChanged)
    // A card that travels on its own (a slide, a drag) draws from a texture of its own: the
    // other cards of the table are drawn together, and would otherwise be sent to the graphics
    // card again on every frame it moves.
    Q_PROPERTY(bool moving READ moving WRITE setMoving NOTIFY movingChanged)
    // The look of the faces: a combination of FaceStyleFlag (0: the standard faces).
    Q_PROPERTY(int faceStyle READ faceStyle WRITE setFaceStyle NOTIFY faceStyleChanged)

public:
    // Options that change the look of every face.
    enum FaceStyleFlag : int {
        // Each corner index shows the suit beside the rank, also on the court cards, so that
        // the narrow strip a closed fan leaves of a card names it whole.
        CornerSuits = 1,
        // Hearts red, diamonds blue, clubs green, spades black.
        FourColours = 2,
    };
    Q_ENUM(FaceStyleFlag)

    // A card is 1.6 times as high as it is wide (its width divided by 0.625).
    static constexpr qreal widthToHeight = 0.625;
    static constexpr qreal shadowMargin = 6;
    static constexpr int jackRank = 10;

    explicit CardFace(QQuickItem *parent = nullptr);

    int suit() const { return m_suit; }
    void setSuit(int suit);
    int rank() const { return m_rank; }
    void setRank(int rank);
    qreal cardWidth() const { return m_cardWidth; }
    void setCardWidth(qreal width);
    QString pictureDirectory() const { return m_pictureDirectory; }
    void setPictureDirectory(const QString &directory);
    qreal shadowPadding() const { return shadowMargin; }
    qreal coveredFrom() const { return m_coveredFrom; }
    void setCoveredFrom(qreal offset);
    bool moving() const { return m_moving; }
    void setMoving(bool moving);
    int faceStyle() const { return m_faceStyle; }
    void setFaceStyle(int style);

    // The part of a face image (in its pixels) that is fully opaque for a card `cardWidth`
    // wide drawn at `devicePixelRatio`: it is drawn without blending. Empty for a card too
    // small to have one.
    static QRect opaqueRect(qreal cardWidth, qreal devicePixelRatio);

    // The part of a face image (in its pixels) that the opaque middle of a card of the same
    // width, `coveredFrom` item pixels lower, hides however either card's position is rounded
    // to device pixels. Empty when `coveredFrom` is negative or the cards have no opaque middle.
    static QRect hiddenRect(qreal cardWidth, qreal coveredFrom, qreal devicePixelRatio);

    // The item's picture, `devicePixelRatio` device pixels per item pixel: from the cache of
    // faces when it holds one, else painted and added to it.
    QImage faceImage(qreal devicePixelRatio) const;

    // The picture of card (suit, rank) `cardWidth` wide, shadow margin included, from the same
    // cache.
    static QImage faceImage(int suit, int rank, qreal cardWidth, qreal devicePixelRatio,
        const QString &pictures, int style = 0);
    // How many faces that cache holds: those of the two sizes painted last, at the most.
    static qsizetype cachedFaceCount();

    // Paints the card with its top-left corner at the painter's origin, `width` wide and
    // width / 0.625 high; its shadow reaches up to `shadowMargin` beyond that box. For a jack,
    // queen or king `picture` is the court picture; a null image gives the face with the corner
    // indices and one centred pip instead.
    static void paintCard(QPainter *painter, int suit, int rank, qreal width,
        const QImage &picture = QImage(), int style = 0);

    // The court picture of a jack, queen or king from `directory` (as ":/assets/images"), or a
    // null image for other ranks and for pictures that cannot be read. Decoded once per file.
    static QImage facePicture(const QString &directory, int suit, int rank);

    // 0xFFDC3545 for hearts and diamonds, 0xFF1A1A2E for clubs and spades; with FourColours in
    // `style`, diamonds 0xFF1565C0 and clubs 0xFF147A3C. Each is at least 4.5:1 on the white
    // face.
    static QColor inkColor(int suit, int style = 0);

Q_SIGNALS:
    void suitChanged();
    void rankChanged();
    void cardWidthChanged();
    void pictureDirectoryChanged();
    void coveredFromChanged();
    void movingChanged();
    void faceStyleChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    void updateSize();
    void faceChanged();

    bool m_faceDirty = true;
    // Only the parts drawn changed (what a card over this one hides), not the picture.
    bool m_partsDirty = true;
    qreal m_textureDevicePixelRatio = 0;

    int m_suit = 0;
    int m_rank = 0;
    qreal m_cardWidth = 60;
    qreal m_coveredFrom = -1;
    bool m_moving = false;
    int m_faceStyle = 0;
    QString m_pictureDirectory = QStringLiteral(":/assets/images");
};

} // namespace quillmar
