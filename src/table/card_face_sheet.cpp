// The face sheets: the 52 faces of one size painted into one picture (or one face alone),
// uploaded as a blended texture and an opaque copy, and kept while some card draws from them.

#include "card_face_sheet.h"

#include "card_face.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QQuickWindow>
#include <QSGTexture>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quillmar::cardface {

namespace {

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

} // namespace

FaceSheet::~FaceSheet()
{
    delete opaque;
    delete blended;
}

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

} // namespace quillmar::cardface
