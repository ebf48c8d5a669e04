#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillmar {

// The face of one playing card, painted in C++ so that a table of 52 cards costs 52 small
// textures and nothing more (no layers, no per-card effects). Every measure of the face is
// relative to the card width, so a card looks the same at any size.
//
// The item is larger than the card by `shadowPadding` on every side: the soft shadow is drawn
// into that margin. Place it at (-shadowPadding, -shadowPadding) inside a card-sized parent.
class CardFace : public QQuickPaintedItem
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

public:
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

    void paint(QPainter *painter) override;

    // Paints the card with its top-left corner at the painter's origin, `width` wide and
    // width / 0.625 high; its shadow reaches up to `shadowMargin` beyond that box. For a jack,
    // queen or king `picture` is the court picture; a null image gives the face with the corner
    // indices and one centred pip instead.
    static void paintCard(
        QPainter *painter, int suit, int rank, qreal width, const QImage &picture = QImage());

    // The court picture of a jack, queen or king from `directory` (as ":/assets/images"), or a
    // null image for other ranks and for pictures that cannot be read. Decoded once per file.
    static QImage facePicture(const QString &directory, int suit, int rank);

    // 0xFFDC3545 for hearts and diamonds, 0xFF1A1A2E for clubs and spades.
    static QColor inkColor(int suit);

Q_SIGNALS:
    void suitChanged();
    void rankChanged();
    void cardWidthChanged();
    void pictureDirectoryChanged();

private:
    void updateSize();

    int m_suit = 0;
    int m_rank = 0;
    qreal m_cardWidth = 60;
    QString m_pictureDirectory = QStringLiteral(":/assets/images");
};

} // namespace quillmar
