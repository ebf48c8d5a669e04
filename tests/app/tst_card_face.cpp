// Card faces rendered into images and checked at the points where their parts must be.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <cmath>

#include "card_face.h"

using quillmar::CardFace;

namespace {

constexpr int margin = 8; // room for the shadow around the card in every rendered image
const QColor red(0xDC, 0x35, 0x45);
const QColor black(0x1A, 0x1A, 0x2E);
const QColor border(0x2E, 0x5A, 0x7E);

QImage render(int suit, int rank, qreal width, const QImage &picture = QImage(), int style = 0)
{
    const QSize size(
        int(std::ceil(width)) + 2 * margin, int(std::ceil(width / 0.625)) + 2 * margin);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(margin, margin);
    CardFace::paintCard(&painter, suit, rank, width, picture, style);
    return image;
}

// The pixel under the point (x, y) of the card's own coordinates.
QColor at(const QImage &image, qreal x, qreal y)
{
    return image.pixelColor(int(std::floor(x)) + margin, int(std::floor(y)) + margin);
}

bool near(const QColor &a, const QColor &b, int tolerance = 60)
{
    return a.alpha() > 220
        && std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
            + std::abs(a.blue() - b.blue())
        <= tolerance;
}

bool isInk(const QColor &c, const QColor &ink)
{
    return near(c, ink, 90);
}

QString describe(const QColor &c)
{
    return c.name(QColor::HexArgb);
}

// Where the pip box lies on a card w wide: 0.84 w by 1.0 w, shrunk evenly to the space inside
// the 1-pixel border and the margins (0.08 w sides, 0.32 w top, 0.28 w bottom), centred.
struct PipBox
{
    qreal left;
    qreal top;
    qreal scale;
};

PipBox pipBox(qreal w)
{
    const qreal h = w / 0.625;
    const qreal scale = (0.84 * w - 2) / (0.84 * w);
    const qreal spaceHeight = (h - 2) - 0.32 * w - 0.28 * w;
    return {1 + 0.08 * w, 1 + 0.32 * w + (spaceHeight - w * scale) / 2, scale};
}

// Pip columns: 'L' and 'R' the two side columns, 'M' the middle of the box.
struct PipPoint
{
    char column;
    qreal y; // centre, in units of w from the top of the pip box
};

} // namespace

Q_DECLARE_METATYPE(PipPoint)

namespace {

QPointF pipCentre(qreal w, int suit, qreal pipSize, PipPoint p)
{
    const PipBox box = pipBox(w);
    const qreal boxWidth = 0.84 * w;
    // The width of one pip is the advance of the suit symbol in the screens' typeface.
    QFont font(QStringLiteral("Poppins"));
    font.setPixelSize(100);
    const QString symbols[] = {QStringLiteral("\u2665"), QStringLiteral("\u2666"),
        QStringLiteral("\u2663"), QStringLiteral("\u2660")};
    const qreal g = QFontMetricsF(font).horizontalAdvance(symbols[suit]) * pipSize / 100;
    qreal x = boxWidth / 2;
    if (p.column == 'L')
        x = boxWidth / 3 - g / 6;
    else if (p.column == 'R')
        x = 2 * boxWidth / 3 + g / 6;
    return {box.left + x * box.scale, box.top + p.y * w * box.scale};
}

// Ink pixels of `image` inside `rect` (card coordinates), as a set of offsets from the rect's
// top-left corner, optionally turned by a half turn within the rect.
QImage inkMask(const QImage &image, const QRect &rect, const QColor &ink, bool turned)
{
    QImage mask(rect.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    for (int y = 0; y < rect.height(); ++y) {
        for (int x = 0; x < rect.width(); ++x) {
            const QColor c = at(image, rect.left() + x, rect.top() + y);
            if (near(c, ink, 200)) {
                const int mx = turned ? rect.width() - 1 - x : x;
                const int my = turned ? rect.height() - 1 - y : y;
                mask.setPixel(mx, my, 255);
            }
        }
    }
    return mask;
}

// Share of pixels on which two masks of the same size disagree, against the ink they hold.
qreal mismatch(const QImage &a, const QImage &b)
{
    int differ = 0;
    int inked = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool inA = qGray(a.pixel(x, y)) > 0;
            const bool inB = qGray(b.pixel(x, y)) > 0;
            differ += inA != inB;
            inked += inA || inB;
        }
    }
    return inked == 0 ? 1.0 : qreal(differ) / inked;
}

// The smallest mismatch between the mask of `a` in `imageA` and the mask of `b`'s region of
// `imageB` turned by a half turn, over shifts of that region by up to a pixel (shapes are not
// pixel-aligned).
qreal turnedMismatch(const QImage &imageA, const QRect &a, const QImage &imageB, const QRect &b,
    const QColor &ink, bool turned)
{
    const QImage upright = inkMask(imageA, a, ink, false);
    qreal best = 1;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            best = std::min(
                best, mismatch(upright, inkMask(imageB, b.translated(dx, dy), ink, turned)));
    return best;
}

qreal turnedMismatch(
    const QImage &image, const QRect &a, const QRect &b, const QColor &ink, bool turned)
{
    return turnedMismatch(image, a, image, b, ink, turned);
}

// `image` with only the pip whose ink covers `centre` (card coordinates) left on it: every
// pixel outside that connected patch of ink (its faint edges included, which join the parts of
// a small symbol) is white. The suit symbols come from the
// platform's fallback font, and a wide one reaches into the square around a neighbouring pip
// of a crowded pattern (seen with Wine's hearts on the ten).
QImage isolatedPip(const QImage &image, QPointF centre, const QColor &ink)
{
    QImage pip(image.size(), image.format());
    pip.fill(Qt::white);
    QList<QPoint> todo {QPoint(int(std::floor(centre.x())), int(std::floor(centre.y())))};
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        const QPoint in(p.x() + margin, p.y() + margin);
        if (!image.rect().contains(in) || pip.pixelColor(in) != QColor(Qt::white)
            || !near(at(image, p.x(), p.y()), ink, 200))
            continue;
        pip.setPixelColor(in, image.pixelColor(in));
        todo << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1) << p - QPoint(0, 1);
    }
    return pip;
}

// The bounds of the ink in `image` that `plain` does not have there.
QRect addedInkBounds(
    const QImage &image, const QImage &plain, const QRectF &area, const QColor &ink);

QRect inkBounds(const QImage &image, const QRectF &area, const QColor &ink)
{
    QRect bounds;
    for (int y = int(area.top()); y < int(area.bottom()); ++y)
        for (int x = int(area.left()); x < int(area.right()); ++x)
            if (isInk(at(image, x, y), ink))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QRect addedInkBounds(
    const QImage &image, const QImage &plain, const QRectF &area, const QColor &ink)
{
    QRect bounds;
    for (int y = int(area.top()); y < int(area.bottom()); ++y)
        for (int x = int(area.left()); x < int(area.right()); ++x)
            if (isInk(at(image, x, y), ink) && !isInk(at(plain, x, y), ink))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestCardFace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void frame_data();
    void frame();
    void pips_data();
    void pips();
    void turnedPips_data();
    void turnedPips();
    void ace_data();
    void ace();
    void cornerIndices_data();
    void cornerIndices();
    void pictureInset_data();
    void pictureInset();
    void pictures();
    void missingPicture();
    void opaqueMiddle_data();
    void opaqueMiddle();
    void hiddenPart_data();
    void hiddenPart();
    void coveredCardsLookTheSame_data();
    void coveredCardsLookTheSame();
    void faceCacheKeepsTwoSizes();
    void cornerSuits_data();
    void cornerSuits();
    void inkContrast();
};

void TestCardFace::initTestCase()
{
    // The faces are drawn in the screens' typeface, as in the game.
    for (const char *file : {":/fonts/Poppins_400Regular.ttf", ":/fonts/Poppins_700Bold.ttf"})
        QVERIFY(QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0);
}

void TestCardFace::frame_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addRow("40") << 40.0;
    QTest::addRow("60") << 60.0;
    QTest::addRow("85") << 85.0;
    QTest::addRow("fractional 57.5") << 57.5;
}

void TestCardFace::frame()
{
    QFETCH(qreal, width);
    const qreal h = width / 0.625;
    const QImage image = render(0, 4, width);
    const qreal mid = width / 2;

    // A 1-pixel border inside the box, white within it.
    QVERIFY2(near(at(image, mid, 0), border), qPrintable(describe(at(image, mid, 0))));
    QVERIFY2(near(at(image, 0, h / 2), border), qPrintable(describe(at(image, 0, h / 2))));
    if (width == std::floor(width)) // else the right edge falls between two pixels
        QVERIFY(near(at(image, width - 1, h / 2), border));
    QVERIFY(near(at(image, mid, h - 1), border));
    QVERIFY(near(at(image, 2, h / 2), Qt::white, 6));
    QVERIFY(near(at(image, width - 3, h * 0.45), Qt::white, 6));

    // Rounded corners: the very corner pixel is not part of the card.
    QVERIFY(!near(at(image, 0, 0), border) && !near(at(image, 0, 0), Qt::white));

    // The shadow falls 2 pixels down: darker below the card than above it, fading out.
    const int below = at(image, mid, h + 1).alpha();
    const int above = at(image, mid, -2).alpha();
    QVERIFY2(below > above && below >= 25 && below <= 80,
        qPrintable(QStringLiteral("below %1 above %2").arg(below).arg(above)));
    QVERIFY(at(image, mid, h + 5).alpha() < below / 2);
    QVERIFY(at(image, -1, h / 2).alpha() > 0);
}

void TestCardFace::pips_data()
{
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("rank");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QList<PipPoint>>("inked");
    QTest::addColumn<QList<PipPoint>>("blank");

    const QList<PipPoint> nine = {{'L', 0.128}, {'R', 0.128}, {'L', 0.376}, {'R', 0.376},
        {'L', 0.624}, {'R', 0.624}, {'L', 0.872}, {'R', 0.872}};
    const QList<PipPoint> six
        = {{'L', 0.19}, {'R', 0.19}, {'L', 0.5}, {'R', 0.5}, {'L', 0.81}, {'R', 0.81}};

    QTest::addRow("2 of hearts, 85")
        << 0 << 1 << 85.0 << QList<PipPoint> {{'M', 0.16}, {'M', 0.808}}
        << QList<PipPoint> {{'M', 0.5}, {'L', 0.16}};
    QTest::addRow("2 of spades, 40")
        << 3 << 1 << 40.0 << QList<PipPoint> {{'M', 0.16}, {'M', 0.808}}
        << QList<PipPoint> {{'M', 0.5}};
    QTest::addRow("3 of clubs, 60")
        << 2 << 2 << 60.0 << QList<PipPoint> {{'M', 0.14}, {'M', 0.5}, {'M', 0.86}}
        << QList<PipPoint> {{'M', 0.32}, {'M', 0.68}};
    QTest::addRow("4 of spades, 85")
        << 3 << 3 << 85.0
        << QList<PipPoint> {{'L', 0.172}, {'R', 0.172}, {'L', 0.828}, {'R', 0.828}}
        << QList<PipPoint> {{'M', 0.5}, {'M', 0.172}, {'L', 0.5}};
    QTest::addRow("5 of diamonds, 60")
        << 1 << 4 << 60.0
        << QList<PipPoint> {{'L', 0.172}, {'R', 0.172}, {'L', 0.828}, {'R', 0.828}, {'M', 0.5}}
        << QList<PipPoint> {{'M', 0.172}, {'L', 0.5}};
    QTest::addRow("6 of hearts, 40")
        << 0 << 5 << 40.0 << six << QList<PipPoint> {{'M', 0.348}, {'M', 0.652}};
    QTest::addRow("7 of spades, 85") << 3 << 6 << 85.0 << (six + QList<PipPoint> {{'M', 0.348}})
                                     << QList<PipPoint> {{'M', 0.652}, {'M', 0.19}};
    QTest::addRow("8 of hearts, 40")
        << 0 << 7 << 40.0 << (six + QList<PipPoint> {{'M', 0.348}, {'M', 0.652}})
        << QList<PipPoint> {{'M', 0.5}, {'M', 0.19}};
    QTest::addRow("9 of clubs, 60") << 2 << 8 << 60.0 << (nine + QList<PipPoint> {{'M', 0.5}})
                                    << QList<PipPoint> {{'M', 0.2}, {'M', 0.8}};
    QTest::addRow("10 of diamonds, 85")
        << 1 << 9 << 85.0 << (nine + QList<PipPoint> {{'M', 0.291}, {'M', 0.709}})
        << QList<PipPoint> {{'M', 0.5}};
    QTest::addRow("10 of spades, 40")
        << 3 << 9 << 40.0 << (nine + QList<PipPoint> {{'M', 0.291}, {'M', 0.709}})
        << QList<PipPoint> {{'M', 0.5}};
    // A court card without its picture: one pip in the middle of the box.
    QTest::addRow("jack of hearts without picture, 60")
        << 0 << 10 << 60.0 << QList<PipPoint> {{'M', 0.5}}
        << QList<PipPoint> {{'L', 0.19}, {'R', 0.81}, {'M', 0.19}};
    QTest::addRow("king of clubs without picture, 85")
        << 2 << 12 << 85.0 << QList<PipPoint> {{'M', 0.5}}
        << QList<PipPoint> {{'M', 0.2}, {'M', 0.8}};
}

void TestCardFace::pips()
{
    QFETCH(int, suit);
    QFETCH(int, rank);
    QFETCH(qreal, width);
    QFETCH(QList<PipPoint>, inked);
    QFETCH(QList<PipPoint>, blank);

    const QColor ink = suit < 2 ? red : black;
    const int v = rank + 1;
    const qreal pipSize = (v <= 2 ? 0.32 : v <= 5 ? 0.28 : 0.24) * width;
    const QImage image = render(suit, rank, width);
    for (const PipPoint &p : inked) {
        const QPointF c = pipCentre(width, suit, pipSize, p);
        QVERIFY2(isInk(at(image, c.x(), c.y()), ink),
            qPrintable(QStringLiteral("no ink at %1 %2 (%3, %4): %5")
                           .arg(p.column)
                           .arg(p.y)
                           .arg(c.x())
                           .arg(c.y())
                           .arg(describe(at(image, c.x(), c.y())))));
    }
    for (const PipPoint &p : blank) {
        const QPointF c = pipCentre(width, suit, pipSize, p);
        QVERIFY2(near(at(image, c.x(), c.y()), Qt::white, 30),
            qPrintable(QStringLiteral("ink at %1 %2: %3")
                           .arg(p.column)
                           .arg(p.y)
                           .arg(describe(at(image, c.x(), c.y())))));
    }
}

void TestCardFace::turnedPips_data()
{
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("rank");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<PipPoint>("upright");
    QTest::addColumn<PipPoint>("turned");

    // Pips clear of the corner labels, so that each one's ink is its own.
    QTest::addRow("2 of clubs, 85")
        << 2 << 1 << 85.0 << PipPoint {'M', 0.16} << PipPoint {'M', 0.808};
    QTest::addRow("2 of hearts, 60")
        << 0 << 1 << 60.0 << PipPoint {'M', 0.16} << PipPoint {'M', 0.808};
    QTest::addRow("3 of spades, 40")
        << 3 << 2 << 40.0 << PipPoint {'M', 0.14} << PipPoint {'M', 0.86};
    QTest::addRow("4 of spades, 85")
        << 3 << 3 << 85.0 << PipPoint {'L', 0.172} << PipPoint {'L', 0.828};
    QTest::addRow("10 of hearts, 85")
        << 0 << 9 << 85.0 << PipPoint {'M', 0.291} << PipPoint {'M', 0.709};
}

void TestCardFace::turnedPips()
{
    QFETCH(int, suit);
    QFETCH(int, rank);
    QFETCH(qreal, width);
    QFETCH(PipPoint, upright);
    QFETCH(PipPoint, turned);

    const QColor ink = suit < 2 ? red : black;
    const int v = rank + 1;
    const qreal pipSize = (v <= 2 ? 0.32 : v <= 5 ? 0.28 : 0.24) * width;
    const QImage image = render(suit, rank, width);
    // The ink of one pip, alone: its bounds within a pip-sized square around its centre.
    const auto pip = [&](PipPoint p, QImage *alone) {
        const QPointF c = pipCentre(width, suit, pipSize, p);
        const qreal half = pipSize * 0.42;
        *alone = isolatedPip(image, c, ink);
        return inkBounds(*alone, QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half), ink);
    };
    QImage upImage;
    QImage downImage;
    const QRect up = pip(upright, &upImage);
    const QRect down = pip(turned, &downImage);
    QVERIFY(!up.isEmpty() && !down.isEmpty());
    QVERIFY2(std::abs(up.width() - down.width()) <= 1 && std::abs(up.height() - down.height()) <= 1,
        qPrintable(QStringLiteral("%1x%2 against %3x%4")
                       .arg(up.width())
                       .arg(up.height())
                       .arg(down.width())
                       .arg(down.height())));
    // The lower pip is the upper one turned upside down, not a copy of it.
    const QRect lower(down.topLeft(), up.size());
    const qreal asTurned = turnedMismatch(upImage, up, downImage, lower, ink, true);
    const qreal asIs = turnedMismatch(upImage, up, downImage, lower, ink, false);
    QVERIFY2(asTurned < 0.2 && asIs > asTurned + 0.15,
        qPrintable(QStringLiteral("turned %1, as is %2").arg(asTurned).arg(asIs)));
}

void TestCardFace::ace_data()
{
    QTest::addColumn<int>("suit");
    QTest::addColumn<qreal>("width");
    QTest::addRow("spades, 85") << 3 << 85.0;
    QTest::addRow("hearts, 60") << 0 << 60.0;
    QTest::addRow("diamonds, 40") << 1 << 40.0;
}

void TestCardFace::ace()
{
    QFETCH(int, suit);
    QFETCH(qreal, width);
    const QColor ink = suit < 2 ? red : black;
    const QImage image = render(suit, 0, width);
    const PipBox box = pipBox(width);

    // One large pip (0.95 w), centred across the box, its centre 6 above half of its own size.
    const QPointF centre(
        box.left + 0.42 * width * box.scale, box.top + (0.475 * width - 6) * box.scale);
    QVERIFY2(isInk(at(image, centre.x(), centre.y()), ink),
        qPrintable(describe(at(image, centre.x(), centre.y()))));
    // The pip is far larger than a number card's largest (0.32 w): measured across its middle
    // and down the middle of the card between the corner labels.
    const qreal h = width / 0.625;
    const QRect across = inkBounds(image, QRectF(1, centre.y() - 1, width - 2, 2), ink);
    const qreal labelsEnd = 1 + h * 0.05 + 0.286 * width + 1;
    const QRect down
        = inkBounds(image, QRectF(0.4 * width, labelsEnd, 0.2 * width, h - 2 * labelsEnd), ink);
    QVERIFY2(across.width() > 0.3 * width && down.height() > 0.5 * width,
        qPrintable(QStringLiteral("ink %1 wide, %2 high").arg(across.width()).arg(down.height())));
    QVERIFY(std::abs(across.center().x() + 0.5 - centre.x()) < 2.5);
}

void TestCardFace::cornerIndices_data()
{
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("rank");
    QTest::addColumn<qreal>("width");
    QTest::addRow("10 of hearts, 85") << 0 << 9 << 85.0;
    QTest::addRow("7 of clubs, 60") << 2 << 6 << 60.0;
    QTest::addRow("ace of spades, 60") << 3 << 0 << 60.0;
    QTest::addRow("4 of diamonds, 40") << 1 << 3 << 40.0;
    QTest::addRow("queen of spades without picture, 85") << 3 << 11 << 85.0;
}

void TestCardFace::cornerIndices()
{
    QFETCH(int, suit);
    QFETCH(int, rank);
    QFETCH(qreal, width);
    const QColor ink = suit < 2 ? red : black;
    const qreal h = width / 0.625;
    const qreal size = 0.286 * width;
    const QImage image = render(suit, rank, width);

    // The top-left label sits in a line box 0.286 w high, 4 from the left and h * 0.05 from
    // the top of the content (inside the 1-pixel border).
    const QRectF topLeft(1 + 4, 1 + h * 0.05, width * 0.45, size);
    const QRect a = inkBounds(image, topLeft.adjusted(-3, -1, 0, 1), ink);
    QVERIFY(!a.isEmpty());
    QVERIFY2(a.left() >= 5 && a.left() <= 5 + 0.15 * size,
        qPrintable(QStringLiteral("label starts at x %1").arg(a.left())));
    QVERIFY2(a.top() >= topLeft.top() - 0.5 && a.bottom() <= topLeft.bottom() + 0.5,
        qPrintable(QStringLiteral("label spans y %1..%2").arg(a.top()).arg(a.bottom())));
    QVERIFY(a.height() > size * 0.5);

    // The bottom-right one is the same label turned by a half turn, as far from the bottom-right
    // corner as the other is from the top-left one (to a pixel, as the label is not pixel-aligned).
    const QRect mirrored(
        int(width) - 1 - a.right(), int(std::ceil(h)) - 1 - a.bottom(), a.width(), a.height());
    const qreal asTurned = turnedMismatch(image, a, mirrored, ink, true);
    const qreal asIs = turnedMismatch(image, a, mirrored, ink, false);
    QVERIFY2(asTurned < 0.2 && asIs > asTurned + 0.15,
        qPrintable(QStringLiteral("turned %1, as is %2").arg(asTurned).arg(asIs)));
}

void TestCardFace::pictureInset_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("inset"); // share of the card height
    QTest::addRow("jack, 300") << 10 << 300.0 << 0.02;
    QTest::addRow("queen, 300") << 11 << 300.0 << 0.025;
    QTest::addRow("king, 300") << 12 << 300.0 << 0.025;
    QTest::addRow("king, 85") << 12 << 85.0 << 0.025;
}

void TestCardFace::pictureInset()
{
    QFETCH(int, rank);
    QFETCH(qreal, width);
    QFETCH(qreal, inset);
    // A plain green picture of the court pictures' proportions shows exactly where it lands.
    QImage picture(340, 530, QImage::Format_ARGB32);
    picture.fill(QColor(0, 200, 0));
    const QImage image = render(1, rank, width, picture);
    const qreal h = width / 0.625;
    const qreal mid = width / 2;
    int firstGreen = -1;
    for (int y = 0; y < int(h); ++y) {
        if (near(at(image, mid, y), QColor(0, 200, 0), 30)) {
            firstGreen = y;
            break;
        }
    }
    QVERIFY2(std::abs(firstGreen - (1 + h * inset)) <= 1.0,
        qPrintable(QStringLiteral("picture starts at %1").arg(firstGreen)));
    // Nothing of the index-and-pip face is drawn over a picture.
    QVERIFY(near(at(image, mid, h / 2), QColor(0, 200, 0), 30));
    QVERIFY(near(at(image, 8, h - 10), QColor(0, 200, 0), 30));
    QVERIFY(near(at(image, mid, h - 1), border));
    // A picture of other proportions still fills the box below the inset, to its lower edge.
    QImage square(400, 400, QImage::Format_ARGB32);
    square.fill(QColor(0, 200, 0));
    const QImage filled = render(1, rank, width, square);
    QVERIFY(near(at(filled, mid, 2 + h * inset), QColor(0, 200, 0), 30));
    QVERIFY(near(at(filled, mid, h - 2.5), QColor(0, 200, 0), 30));
    QVERIFY(near(at(filled, 2, h / 2), QColor(0, 200, 0), 30));
}

void TestCardFace::pictures()
{
    // All twelve court pictures ship with the game; no other rank has one.
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 0; rank < 13; ++rank) {
            const QImage picture
                = CardFace::facePicture(QStringLiteral(":/assets/images"), suit, rank);
            QCOMPARE(picture.isNull(), rank < 10);
        }
    }
    // The king of hearts' picture is drawn, not the fallback pip.
    const QImage picture = CardFace::facePicture(QStringLiteral(":/assets/images"), 0, 12);
    QVERIFY(render(0, 12, 85, picture) != render(0, 12, 85));
}

void TestCardFace::missingPicture()
{
    // The pictures are read from a copy of the directory from which the king of hearts has been
    // removed: that card falls back to its corner labels and one centred pip; the others keep
    // their pictures.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &name : QDir(QStringLiteral(":/assets/images")).entryList({"*.webp"}))
        QVERIFY(QFile::copy(QStringLiteral(":/assets/images/") + name, dir.filePath(name)));
    // A copy of a built-in file is read-only, and Windows deletes no read-only file.
    const QString removed = dir.filePath(QStringLiteral("KH.webp"));
    QVERIFY(QFile::setPermissions(removed, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QFile::remove(removed));

    QVERIFY(CardFace::facePicture(dir.path(), 0, 12).isNull());
    QVERIFY(!CardFace::facePicture(dir.path(), 1, 12).isNull());

    // Through the item as the table shows it, in a window.
    QQuickWindow window;
    window.resize(200, 150);
    auto *kingOfHearts = new CardFace(window.contentItem());
    auto *kingOfDiamonds = new CardFace(window.contentItem());
    for (CardFace *face : {kingOfHearts, kingOfDiamonds}) {
        face->setPictureDirectory(dir.path());
        face->setCardWidth(60);
        face->setRank(12);
        face->setSize(QSizeF(face->implicitWidth(), face->implicitHeight()));
    }
    kingOfHearts->setSuit(0);
    kingOfDiamonds->setSuit(1);
    kingOfDiamonds->setX(90);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grabWindow().convertToFormat(QImage::Format_ARGB32);
    const qreal pad = kingOfHearts->shadowPadding();
    const auto pixel = [&](CardFace *face, qreal x, qreal y) {
        return shot.pixelColor(int(face->x() + pad + x), int(face->y() + pad + y));
    };
    const PipBox box = pipBox(60);
    const QPointF centre(box.left + 0.42 * 60 * box.scale, box.top + 0.5 * 60 * box.scale);
    QVERIFY2(isInk(pixel(kingOfHearts, centre.x(), centre.y()), red),
        qPrintable(describe(pixel(kingOfHearts, centre.x(), centre.y()))));
    // Its "K" in the top-left corner.
    bool label = false;
    for (int x = 5; x < 20; ++x)
        label = label || isInk(pixel(kingOfHearts, x, 1 + 96 * 0.05 + 0.286 * 60 / 2), red);
    QVERIFY(label);
    // Around the pip the face is plain white; the king of diamonds there shows its picture.
    const QPointF beside(centre.x() - 0.3 * 60, centre.y());
    QVERIFY(near(pixel(kingOfHearts, beside.x(), beside.y()), Qt::white, 6));
    bool pictureInk = false;
    for (int y = 10; y < 86; y += 2)
        pictureInk = pictureInk || !near(pixel(kingOfDiamonds, 30, y), Qt::white, 40);
    QVERIFY(pictureInk);
}

// The middle of every face is drawn without blending, so every pixel there must be fully
// covered, at any card size and screen density; and the face image the table draws must be the
// item's size in device pixels.
void TestCardFace::opaqueMiddle_data()
{
    QTest::addColumn<qreal>("cardWidth");
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::newRow("small") << qreal(30) << qreal(1);
    QTest::newRow("table width, fractional") << qreal(76.25) << qreal(1);
    QTest::newRow("fractional density") << qreal(76.25) << qreal(1.25);
    QTest::newRow("double density") << qreal(61.5) << qreal(2);
    QTest::newRow("large") << qreal(140) << qreal(1);
}

void TestCardFace::opaqueMiddle()
{
    QFETCH(qreal, cardWidth);
    QFETCH(qreal, devicePixelRatio);
    const QRect middle = CardFace::opaqueRect(cardWidth, devicePixelRatio);
    QVERIFY(!middle.isEmpty());
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 0; rank < 13; ++rank) {
            CardFace face;
            face.setSuit(suit);
            face.setRank(rank);
            face.setCardWidth(cardWidth);
            face.setSize(QSizeF(face.implicitWidth(), face.implicitHeight()));
            const QImage image = face.faceImage(devicePixelRatio);
            QCOMPARE(image.size(),
                QSize(qCeil(face.width() * devicePixelRatio),
                    qCeil(face.height() * devicePixelRatio)));
            QVERIFY(image.rect().contains(middle));
            for (int y = middle.top(); y <= middle.bottom(); ++y) {
                for (int x = middle.left(); x <= middle.right(); ++x) {
                    if (qAlpha(image.pixel(x, y)) != 255)
                        QFAIL(qPrintable(QStringLiteral("card %1/%2: pixel %3,%4 not opaque")
                                             .arg(suit)
                                             .arg(rank)
                                             .arg(x)
                                             .arg(y)));
                }
            }
        }
    }
}

// What a card fanned over another hides is left out of the covered card. At any density and
// whatever whole pixel either card is rounded to, every left-out pixel must lie under a fully
// opaque pixel of the card over it (any card: faces differ inside the middle).
void TestCardFace::hiddenPart_data()
{
    QTest::addColumn<qreal>("cardWidth");
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::addColumn<qreal>("coveredFrom");
    QTest::newRow("table fan") << qreal(85) << qreal(1) << qreal(47);
    QTest::newRow("fractional fan") << qreal(85) << qreal(1) << qreal(47.6);
    QTest::newRow("fractional density") << qreal(76) << qreal(1.25) << qreal(42.5);
    QTest::newRow("double density") << qreal(61) << qreal(2) << qreal(34);
    QTest::newRow("closed up") << qreal(85) << qreal(1) << qreal(4);
    QTest::newRow("squarely on top") << qreal(85) << qreal(1) << qreal(0);
}

void TestCardFace::hiddenPart()
{
    QFETCH(qreal, cardWidth);
    QFETCH(qreal, devicePixelRatio);
    QFETCH(qreal, coveredFrom);
    QVERIFY(CardFace::hiddenRect(cardWidth, -1, devicePixelRatio).isEmpty());
    const QRect hidden = CardFace::hiddenRect(cardWidth, coveredFrom, devicePixelRatio);
    QVERIFY(!hidden.isEmpty());
    const qreal shift = coveredFrom * devicePixelRatio;
    for (const int rank : {0, 7, 11}) {
        CardFace over;
        over.setSuit(rank % 4);
        over.setRank(rank);
        over.setCardWidth(cardWidth);
        over.setSize(QSizeF(over.implicitWidth(), over.implicitHeight()));
        const QImage image = over.faceImage(devicePixelRatio);
        for (const int whole : {qFloor(shift), qCeil(shift)}) {
            for (int y = hidden.top(); y <= hidden.bottom(); ++y) {
                for (int x = hidden.left(); x <= hidden.right(); ++x) {
                    const QPoint under(x, y - whole);
                    if (!image.rect().contains(under) || qAlpha(image.pixel(under)) != 255)
                        QFAIL(qPrintable(QStringLiteral("pixel %1,%2 shows through at shift %3")
                                             .arg(x)
                                             .arg(y)
                                             .arg(whole)));
                }
            }
        }
    }
    // Most of a card fanned at a third of its height is hidden.
    if (coveredFrom > 0 && coveredFrom < 0.4 * cardWidth / CardFace::widthToHeight) {
        const QRect middle = CardFace::opaqueRect(cardWidth, devicePixelRatio);
        QCOMPARE(hidden.left(), middle.left());
        QCOMPARE(hidden.right(), middle.right());
        QVERIFY(hidden.top() <= middle.top() + qCeil(shift) + 1);
    }
}

// A fanned column drawn with the covered parts left out looks exactly as with every card drawn
// whole: on whole pixels and between them.
namespace {

const QColor columnTable(0xF0, 0xF9, 0xFF);

enum class Column {
    Whole, // nothing left out
    LeaveOutHidden, // each card leaves out what the next one hides
    TopTakenOff, // as LeaveOutHidden, then, once drawn, the top card goes and the card under it
                 // is drawn whole again
};

// The first `cards` of a king, a queen (pictures), an eight and a two, fanned by `step`, the last
// on top; each picture from a window of its own. With the top card taken off, one card fewer is
// left.
QImage grabFannedColumn(qreal cardWidth, qreal step, qreal top, int cards, Column column)
{
    QQuickWindow window;
    window.setColor(columnTable);
    window.resize(int(cardWidth) + 40, int(top + 4 * step + cardWidth / 0.625) + 40);
    const int ranks[] = {12, 11, 7, 1};
    std::vector<CardFace *> faces;
    for (int k = 0; k < cards; ++k) {
        auto *face = new CardFace(window.contentItem());
        face->setSuit(k);
        face->setRank(ranks[k]);
        face->setCardWidth(cardWidth);
        face->setSize(QSizeF(face->implicitWidth(), face->implicitHeight()));
        face->setPosition(QPointF(20, top + step * k) - QPointF(6, 6));
        face->setZ(k);
        if (column != Column::Whole && k < cards - 1)
            face->setCoveredFrom(step);
        faces.push_back(face);
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return QImage();
    if (column == Column::TopTakenOff) {
        static_cast<void>(window.grabWindow());
        delete faces[cards - 1];
        faces[cards - 2]->setCoveredFrom(-1);
    }
    return window.grabWindow();
}

int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
    }
    return count;
}

} // namespace

void TestCardFace::coveredCardsLookTheSame_data()
{
    QTest::addColumn<qreal>("cardWidth");
    QTest::addColumn<qreal>("step");
    QTest::addColumn<qreal>("top");
    QTest::newRow("whole pixels") << qreal(85) << qreal(47) << qreal(20);
    QTest::newRow("fractional step") << qreal(76) << qreal(42.56) << qreal(20);
    QTest::newRow("fractions of a pixel") << qreal(61) << qreal(21.4) << qreal(20.3);
    QTest::newRow("closed up") << qreal(85) << qreal(5) << qreal(20);
}

void TestCardFace::coveredCardsLookTheSame()
{
    QFETCH(qreal, cardWidth);
    QFETCH(qreal, step);
    QFETCH(qreal, top);
    const QColor table = columnTable;
    const QImage whole = grabFannedColumn(cardWidth, step, top, 4, Column::Whole);
    const QImage covered = grabFannedColumn(cardWidth, step, top, 4, Column::LeaveOutHidden);
    QVERIFY(!whole.isNull());
    QCOMPARE(covered.size(), whole.size());
    // The covered cards are on the picture at all: the king's corner is not the table.
    QVERIFY(whole.pixelColor(30, int(top) + 10) != table);
    QCOMPARE(differingPixels(covered, whole), 0);

    // A card uncovered once the column has been drawn gets its hidden part back, in its place
    // (a part added to a drawn card must not land anywhere else, such as the window's corner).
    const QImage three = grabFannedColumn(cardWidth, step, top, 3, Column::Whole);
    const QImage uncovered = grabFannedColumn(cardWidth, step, top, 4, Column::TopTakenOff);
    QCOMPARE(differingPixels(uncovered, three), 0);

    // On whole pixels, the table looks exactly like the four face pictures laid one over the
    // other: every part of every face comes from the right place of the deck's texture.
    if (step == std::floor(step) && top == std::floor(top)) {
        QImage laid(whole.size(), QImage::Format_ARGB32_Premultiplied);
        laid.fill(table);
        QPainter painter(&laid);
        const int ranks[] = {12, 11, 7, 1};
        for (int k = 0; k < 4; ++k) {
            QImage face
                = CardFace::faceImage(k, ranks[k], cardWidth, 1, CardFace().pictureDirectory());
            face.setDevicePixelRatio(1);
            painter.drawImage(QPointF(20 - 6, top + step * k - 6), face);
        }
        painter.end();
        QCOMPARE(differingPixels(whole, laid), 0);
    }
}

// A long sitting resizes the window and moves it between screens again and again: the faces of
// sizes no longer shown are not kept, only those of the last two sizes painted (a resize under
// way shows both), and a face of a kept size is not painted again.
void TestCardFace::faceCacheKeepsTwoSizes()
{
    const QString pictures = CardFace().pictureDirectory();
    for (const qreal dpr : {1.0, 2.0}) {
        for (int width = 40; width <= 130; width += 10) {
            for (int rank = 9; rank < 12; ++rank)
                static_cast<void>(CardFace::faceImage(0, rank, width, dpr, pictures));
        }
    }
    QCOMPARE(CardFace::cachedFaceCount(), 6);
    const QImage kept = CardFace::faceImage(0, 9, 120, 2, pictures);
    QCOMPARE(CardFace::cachedFaceCount(), 6);
    QCOMPARE(kept.size(), QSize(qCeil((120 + 12) * 2.0), qCeil((120 / 0.625 + 12) * 2.0)));
    // A third size lets the older of the two go.
    static_cast<void>(CardFace::faceImage(0, 9, 75, 1, pictures));
    QCOMPARE(CardFace::cachedFaceCount(), 4);
}

void TestCardFace::cornerSuits_data()
{
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("rank");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("ink");
    const QColor blue(0x15, 0x65, 0xC0);
    const QColor green(0x14, 0x7A, 0x3C);
    QTest::addRow("10 of hearts, 85") << 0 << 9 << 85.0 << 1 << red;
    QTest::addRow("7 of clubs, 40") << 2 << 6 << 40.0 << 1 << black;
    QTest::addRow("ace of spades, 60") << 3 << 0 << 60.0 << 1 << black;
    QTest::addRow("4 of diamonds, four colours, 60") << 1 << 3 << 60.0 << 3 << blue;
    QTest::addRow("7 of clubs, four colours, 85") << 2 << 6 << 85.0 << 3 << green;
    QTest::addRow("king of diamonds, four colours, 85") << 1 << 12 << 85.0 << 3 << blue;
    QTest::addRow("queen of hearts, 60") << 0 << 11 << 60.0 << 1 << red;
}

// With the suit in the corners, the line of the top-left index holds the rank and, right after
// it, the suit symbol: the strip a closed fan leaves of the card names it whole. The standard
// face has nothing there. The bottom-right index is the same turned.
void TestCardFace::cornerSuits()
{
    QFETCH(int, suit);
    QFETCH(int, rank);
    QFETCH(qreal, width);
    QFETCH(int, style);
    QFETCH(QColor, ink);
    const QImage picture = CardFace::facePicture(QStringLiteral(":/assets/images"), suit, rank);
    const QImage plain = render(suit, rank, width, picture, 0);
    const QImage image = render(suit, rank, width, picture, style);
    const qreal h = width / 0.625;
    const qreal size = 0.286 * width;
    // The index line: 4 in from the left, h * 0.05 down, one label size high.
    const QRectF line(1 + 4, 1 + h * 0.05, width * 0.7, size);
    const QRect rankInk = inkBounds(image, QRectF(line.topLeft(), QSizeF(size * 0.55, size)), ink);
    QVERIFY2(!rankInk.isEmpty(), "no rank in the corner");
    // The symbol: ink of the suit's colour after the rank that the standard face does not
    // have, within the line, large enough to read.
    const QRectF after(rankInk.right() + 1, line.top() - 1, 0.3 * width, size + 2);
    const QRect symbol = addedInkBounds(image, plain, after, ink);
    QVERIFY2(symbol.width() > 0.1 * width && symbol.height() > 0.1 * width,
        qPrintable(QStringLiteral("symbol %1x%2").arg(symbol.width()).arg(symbol.height())));
    QVERIFY(symbol.top() >= line.top() - 1 && symbol.bottom() <= line.bottom() + 1);
    // The bottom-right index is the top-left one turned (on a number card; a court card's
    // picture lies around the patch).
    const QRect index = rankInk | symbol;
    const QRect mirrored(int(width) - 1 - index.right(), int(std::ceil(h)) - 1 - index.bottom(),
        index.width(), index.height());
    if (rank < 10) {
        const qreal asTurned = turnedMismatch(image, index, mirrored, ink, true);
        QVERIFY2(asTurned < 0.25, qPrintable(QStringLiteral("turned %1").arg(asTurned)));
    } else {
        QVERIFY(
            !addedInkBounds(image, plain, QRectF(mirrored).adjusted(-2, -2, 2, 2), ink).isEmpty());
    }
}

// Every ink reads at 4.5:1 or more on the white face, in every style.
void TestCardFace::inkContrast()
{
    const auto luminance = [](const QColor &c) {
        const auto linear
            = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    QSet<QRgb> fourColours;
    for (int style = 0; style < 4; ++style) {
        for (int suit = 0; suit < 4; ++suit) {
            const QColor ink = CardFace::inkColor(suit, style);
            const qreal ratio = 1.05 / (luminance(ink) + 0.05);
            QVERIFY2(ratio >= 4.5,
                qPrintable(
                    QStringLiteral("suit %1, style %2: %3:1").arg(suit).arg(style).arg(ratio)));
            if (style & CardFace::FourColours)
                fourColours.insert(ink.rgb());
        }
    }
    QCOMPARE(fourColours.size(), 4);
    // Without the option the suits keep the standard two inks.
    QCOMPARE(CardFace::inkColor(1, CardFace::CornerSuits), red);
    QCOMPARE(CardFace::inkColor(2, CardFace::CornerSuits), black);
}

QTEST_MAIN(TestCardFace)
#include "tst_card_face.moc"
