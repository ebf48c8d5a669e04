/*
 * Checks confetti from random draws to painted pixels. A scripted generator pins down how draws
 * become pieces, and the real generator is then held to the same ranges. The painting tests build
 * pieces by hand, render them at a chosen progress into an image larger than the page, and read
 * the pixels back. The remaining tests drive a live painter object and watch its signals and its
 * repaint counter. Most tests are tables: a data function fills the rows, and the test of the same
 * name runs once for each row.
 */
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>

#include "confetti_painter.h"

using namespace quillmar;

// Lets a whole piece be stored in a test table column and fetched again. The macro belongs outside
// any namespace, hence the qualified name.
Q_DECLARE_METATYPE(quillmar::ConfettiPiece)

namespace {

constexpr double pi = std::numbers::pi;
// The largest double below 1.0, standing for the top of a draw range that includes 0 but not 1.
const double justBelowOne = std::nextafter(1.0, 0.0);
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Plays back one piece's worth of draws over and over, and notes the first draw that comes out
// of turn (r() where n(k) was due, or n() with the wrong k).
class ScriptedRandom final : public ConfettiRandom
{
public:
    // One expected draw; bound decides which of the two values is meant. The unused one stays at
    // -1, which no draw of either kind should yield, so a draw out of turn also shows up as an odd
    // piece.
    struct Draw
    {
        double real = -1.0; // used when bound == 0
        int value = -1;
        int bound = 0; // 0: an r() draw; otherwise an n(bound) draw
    };

    explicit ScriptedRandom(std::vector<Draw> script)
        : m_script(std::move(script))
    { }

    double real() override
    {
        // A mismatch is only noted and the scripted value is still returned, so the burst runs to
        // its end and the test reports the fault afterwards.
        const Draw &draw = next();
        if (draw.bound != 0)
            fail(QStringLiteral("r() where n(%1) was due").arg(draw.bound));
        return draw.real;
    }

    int below(int bound) override
    {
        const Draw &draw = next();
        // Compares the bound as well as the kind of draw: asking n(3) where n(8) is due is a
        // fault, even though both are integer draws.
        if (draw.bound != bound)
            fail(draw.bound == 0
                    ? QStringLiteral("n(%1) where r() was due").arg(bound)
                    : QStringLiteral("n(%1) where n(%2) was due").arg(bound).arg(draw.bound));
        return draw.value;
    }

    // Total draws taken, never wrapped, so the test can check the count for a whole burst as well
    // as the order.
    int draws = 0;
    QString firstFault;

private:
    // The modulo starts the script again after its last entry: with nine entries, draw index 9
    // reads entry 0 and index 13 reads entry 4. The script must not be empty, because its size is
    // the divisor.
    const Draw &next() { return m_script[static_cast<std::size_t>(draws++) % m_script.size()]; }
    void fail(const QString &what)
    {
        // Keeps the first fault only, since one slip puts the draws after it out of step too. The
        // counter has already moved on by now, so the number in the message counts from 1.
        if (firstFault.isEmpty())
            firstFault = QStringLiteral("draw %1: %2").arg(draws).arg(what);
    }

    std::vector<Draw> m_script;
};

// The draws of one piece: r() for x, y, rotation, rotation speed, fall speed and sway phase,
// n(8) for the colour, r() for the size, n(3) for the shape.
std::vector<ScriptedRandom::Draw> pieceScript(const QList<double> &reals, int colour, int shape)
{
    // The list is indexed up to 6 below, so a shorter one would be read past its end.
    Q_ASSERT(reals.size() == 7);
    // An entry with a single number leaves bound at 0 and so means an r() draw. The size comes
    // after the colour, which is why reals[6] stands apart from the other six.
    return {{reals[0]}, {reals[1]}, {reals[2]}, {reals[3]}, {reals[4]}, {reals[5]},
        {-1.0, colour, 8}, {reals[6]}, {-1.0, shape, 3}};
}

// Builds a piece for the painting tests. The argument order is not that of the struct: fall speed
// comes third, and the two rotation values come last so that upright, unspun pieces can leave them
// out. The brace lists in the burst table follow the struct's order instead.
ConfettiPiece piece(double x, double y, double fallSpeed, double swayPhase, QRgb color, double size,
    ConfettiShape shape, double rotation = 0.0, double rotationSpeed = 0.0)
{
    ConfettiPiece p;
    p.x = x;
    p.y = y;
    p.rotation = rotation;
    p.rotationSpeed = rotationSpeed;
    p.fallSpeed = fallSpeed;
    p.swayPhase = swayPhase;
    p.color = color;
    p.size = size;
    p.shape = shape;
    return p;
}

// Room on each side of the page, in pixels. Tests that read pixels must add it to page
// coordinates: page point (100, 100) is image point (140, 140).
constexpr int margin = 40;

// Paints onto a transparent image with `margin` pixels of room around the page, so pieces just
// outside the page can be seen too.
QImage render(const std::vector<ConfettiPiece> &pieces, double t, QSize page)
{
    QImage image(page + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Moves the page's origin into the image, while the painter is still told the bare page size
    // below. Positions given as fractions of the page therefore scale with the page and not with
    // the larger image.
    painter.translate(margin, margin);
    ConfettiPainter::paintPieces(&painter, pieces, t, QSizeF(page));
    return image;
}

// Antialiasing may leave a fully covered pixel a shade short of the full colour.
bool nearly(QRgb actual, QRgb expected)
{
    // Up to 3 steps of 255 are allowed in each channel, alpha included: 0x4E against 0x4B passes,
    // 0x4E against 0x4A does not.
    return std::abs(qRed(actual) - qRed(expected)) <= 3
        && std::abs(qGreen(actual) - qGreen(expected)) <= 3
        && std::abs(qBlue(actual) - qBlue(expected)) <= 3
        && std::abs(qAlpha(actual) - qAlpha(expected)) <= 3;
}

bool nearlySame(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!nearly(a.pixel(x, y), b.pixel(x, y)))
                return false;
    return true;
}

bool isClear(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

// Qt Test runs each private slot as a test and takes a slot with the _data ending as the table for
// its namesake. The two names must stay matched, and each QFETCH must use the name and type of a
// column added there.
class TestConfetti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void burstFollowsTheDrawOrder_data();
    void burstFollowsTheDrawOrder();
    void burstFromTheEngineStaysInRange_data();
    void burstFromTheEngineStaysInRange();
    void piecePosition_data();
    void piecePosition();
    void shapes_data();
    void shapes();
    void laterPiecesPaintOnTop();
    void repaintOnlyWhenProgressChanges_data();
    void repaintOnlyWhenProgressChanges();
    void burstReplacesThePieces();
};

void TestConfetti::burstFollowsTheDrawOrder_data()
{
    QTest::addColumn<QList<double>>("reals");
    QTest::addColumn<int>("colourIndex");
    QTest::addColumn<int>("shapeIndex");
    QTest::addColumn<ConfettiPiece>("expected");

    // Seven distinct draws: a swap of any two shows up in the mapped values.
    QTest::addRow("distinct draws")
        << QList<double> {0.125, 0.75, 0.25, 0.875, 0.5, 0.0625, 0.375} << 5 << 2
        << ConfettiPiece {
               0.125, -0.375, pi / 2, 3.75, 0.75, -0.875, 0xFF6C5CE7, 11.0, ConfettiShape::strip};
    QTest::addRow("lowest draws") << QList<double>(7, 0.0) << 0 << 0
                                  << ConfettiPiece {0.0, 0.0, 0.0, -5.0, 0.5, -1.0, 0xFF4ECDC4, 8.0,
                                         ConfettiShape::square};
    // The expected values are the open ends of the ranges, such as 5.0 and 16.0, which the draws
    // fall just short of. That works because QCOMPARE on doubles allows a tiny relative
    // difference.
    QTest::addRow("highest draws") << QList<double>(7, justBelowOne) << 7 << 2
                                   << ConfettiPiece {justBelowOne, -0.5, 2 * pi, 5.0, 1.0, 1.0,
                                          0xFFFDCB6E, 16.0, ConfettiShape::strip};
    QTest::addRow("middle draws") << QList<double>(7, 0.5) << 3 << 1
                                  << ConfettiPiece {0.5, -0.25, pi, 0.0, 0.75, 0.0, 0xFF95E1D3,
                                         12.0, ConfettiShape::disc};

    // Spelled out here instead of read from confettiPalette, so that a changed or reordered
    // palette fails these rows.
    const QRgb palette[] = {0xFF4ECDC4, 0xFFFF6B6B, 0xFFFFE66D, 0xFF95E1D3, 0xFFF38181, 0xFF6C5CE7,
        0xFF00B894, 0xFFFDCB6E};
    for (int i = 0; i < 8; ++i)
        QTest::addRow("colour %d", i) << QList<double>(7, 0.5) << i << 0
                                      << ConfettiPiece {0.5, -0.25, pi, 0.0, 0.75, 0.0, palette[i],
                                             12.0, ConfettiShape::square};
}

void TestConfetti::burstFollowsTheDrawOrder()
{
    QFETCH(QList<double>, reals);
    QFETCH(int, colourIndex);
    QFETCH(int, shapeIndex);
    QFETCH(ConfettiPiece, expected);

    ScriptedRandom random(pieceScript(reals, colourIndex, shapeIndex));
    const std::vector<ConfettiPiece> burst = ConfettiPainter::makeBurst(random);

    // Checked before the values: if the draws came in another order, this message names the first
    // wrong one, whereas the comparisons below would only show numbers that don't fit.
    QCOMPARE(random.firstFault, QString());
    QCOMPARE(burst.size(), std::size_t(100));
    // Nine draws per piece, no more: the script stays in step for the whole burst.
    QCOMPARE(random.draws, 900);
    // The script repeats for each piece, so all hundred must equal the one expected piece.
    for (const ConfettiPiece &p : burst) {
        QCOMPARE(p.x, expected.x);
        QCOMPARE(p.y, expected.y);
        QCOMPARE(p.rotation, expected.rotation);
        QCOMPARE(p.rotationSpeed, expected.rotationSpeed);
        QCOMPARE(p.fallSpeed, expected.fallSpeed);
        QCOMPARE(p.swayPhase, expected.swayPhase);
        QCOMPARE(QColor::fromRgba(p.color), QColor::fromRgba(expected.color));
        QCOMPARE(p.size, expected.size);
        QCOMPARE(p.shape, expected.shape);
    }
}

void TestConfetti::burstFromTheEngineStaysInRange_data()
{
    QTest::addColumn<bool>("seeded");
    QTest::addColumn<quint64>("seed");

    QTest::addRow("seed 1") << true << quint64(1);
    QTest::addRow("seed 2024") << true << quint64(2024);
    QTest::addRow("seed 2^63") << true << (quint64(1) << 63);
    // The seed in this row is a filler; the test ignores it when seeded is false.
    QTest::addRow("random device") << false << quint64(0);
}

void TestConfetti::burstFromTheEngineStaysInRange()
{
    QFETCH(bool, seeded);
    QFETCH(quint64, seed);

    ConfettiEngineRandom random = seeded ? ConfettiEngineRandom(seed) : ConfettiEngineRandom();
    const std::vector<ConfettiPiece> burst = ConfettiPainter::makeBurst(random);
    QCOMPARE(burst.size(), std::size_t(100));

    std::set<double> xs;
    std::set<ConfettiShape> shapes;
    std::set<QRgb> colours;
    for (const ConfettiPiece &p : burst) {
        QVERIFY2(p.x >= 0.0 && p.x < 1.0, qPrintable(QString::number(p.x)));
        // Every piece starts above the top edge, at most half a page up.
        QVERIFY2(p.y > -0.5 && p.y <= 0.0, qPrintable(QString::number(p.y)));
        // The ranges are half open because the draws are: 0 can occur and 1 cannot. For y the
        // scale is negative, so the open end is the lower one, -0.5.
        QVERIFY(p.rotation >= 0.0 && p.rotation < 2 * pi);
        QVERIFY(p.rotationSpeed >= -5.0 && p.rotationSpeed < 5.0);
        QVERIFY(p.fallSpeed >= 0.5 && p.fallSpeed < 1.0);
        QVERIFY(p.swayPhase >= -1.0 && p.swayPhase < 1.0);
        QVERIFY(p.size >= 8.0 && p.size < 16.0);
        QVERIFY(std::find(confettiPalette.begin(), confettiPalette.end(), p.color)
            != confettiPalette.end());
        QVERIFY(p.shape == ConfettiShape::square || p.shape == ConfettiShape::disc
            || p.shape == ConfettiShape::strip);
        xs.insert(p.x);
        shapes.insert(p.shape);
        colours.insert(p.color);
    }
    // A generator that repeats itself would give a column of identical pieces.
    QCOMPARE(xs.size(), std::size_t(100));
    QCOMPARE(shapes.size(), std::size_t(3));
    // With a hundred even draws from eight colours, some colour is missing about once in 79,000
    // bursts. That is too often for the unseeded row, which differs from run to run. Missing one
    // of three shapes is so unlikely that the check above applies to every row.
    if (seeded)
        QCOMPARE(colours.size(), confettiPalette.size());

    // The same generator goes on: the next burst is a different one.
    QVERIFY(ConfettiPainter::makeBurst(random) != burst);
}

void TestConfetti::piecePosition_data()
{
    QTest::addColumn<ConfettiPiece>("piece");
    QTest::addColumn<double>("t");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QPointF>("centre"); // on the page, in pixels
    QTest::addColumn<bool>("mirrored"); // the painting is symmetric about the page's middle

    const QSize square(200, 200);
    // A page 100 high puts the cut-off at 1.2 at pixel 120, inside the margin that ends at 140. On
    // the 200 high page it would lie at 240, right on the image's lower edge, and a piece that
    // should have vanished could not be told from one outside the image.
    const QSize low(200, 100);

    // The turn speed is set on purpose: at t 0 it must have no effect yet, or the square would
    // tilt and the mirror check would fail.
    QTest::addRow("middle of the page at the start")
        << piece(0.5, -0.05, 0.7, 0.0, 0xFFFF6B6B, 10, ConfettiShape::square, 0.0, 3.0) << 0.0
        << square << true << QPointF(100, -10) << true;
    QTest::addRow("middle disc at the start")
        << piece(0.5, 0.0, 0.7, 0.0, 0xFF00B894, 13, ConfettiShape::disc) << 0.0 << square << true
        << QPointF(100, 0) << true;
    QTest::addRow("middle strip at the start")
        << piece(0.5, -0.1, 0.5, 0.0, 0xFF6C5CE7, 9, ConfettiShape::strip, 0.0, -4.0) << 0.0
        << square << true << QPointF(100, -20) << true;
    // y = -0.4 + 0.6 × 1.5 × 1 = 0.5, which is pixel 100 of 200. Two full sways fit in the run, so
    // at t 1 x is back at 0.25, pixel 50.
    QTest::addRow("falls from -0.4 to 0.5 by the end")
        << piece(0.25, -0.4, 0.6, 0.0, 0xFFFFE66D, 10, ConfettiShape::square) << 1.0 << square
        << true << QPointF(50, 100) << false;
    QTest::addRow("halfway down") << piece(
        0.25, -0.4, 0.6, 0.0, 0xFFFFE66D, 10, ConfettiShape::disc)
                                  << 0.5 << square << true << QPointF(50, 10) << false;
    // y = -0.1 + 0.9 × 1.5 × t passes 1.2 at t = 0.96296...
    QTest::addRow("just above 1.2 at t 0.9625")
        << piece(0.5, -0.1, 0.9, 0.0, 0xFF95E1D3, 12, ConfettiShape::square) << 0.9625 << low
        << true << QPointF(200 * (0.5 - 0.05 * 0.4539904997), 119.9375) << false;
    QTest::addRow("gone below 1.2 at t 0.9635")
        << piece(0.5, -0.1, 0.9, 0.0, 0xFF95E1D3, 12, ConfettiShape::square) << 0.9635 << low
        << false << QPointF() << false;
    QTest::addRow("gone at the end")
        << piece(0.5, -0.1, 0.9, 0.0, 0xFF95E1D3, 12, ConfettiShape::square) << 1.0 << low << false
        << QPointF() << false;
    // The sway is 0.05 × sin(4πt + phase) of the page's width. At t 0.125 the sine is 1, so x =
    // 200 × 0.55 = 110; at t 0.375 it is -1, giving 90 in the next row.
    QTest::addRow("sway at its widest after an eighth")
        << piece(0.5, 0.0, 0.0, 0.0, 0xFFF38181, 10, ConfettiShape::square) << 0.125 << square
        << true << QPointF(110, 0) << false;
    QTest::addRow("sway back the other way after three eighths")
        << piece(0.5, 0.0, 0.0, 0.0, 0xFFF38181, 10, ConfettiShape::square) << 0.375 << square
        << true << QPointF(90, 0) << false;
    QTest::addRow("sway phase at the start")
        << piece(0.5, 0.0, 0.0, 0.5, 0xFFFDCB6E, 10, ConfettiShape::square) << 0.0 << square << true
        << QPointF(200 * (0.5 + 0.05 * 0.4794255386), 0) << false;
    QTest::addRow("no progress draws nothing")
        << piece(0.5, -0.1, 0.6, 0.0, 0xFF4ECDC4, 10, ConfettiShape::square) << notANumber << square
        << false << QPointF() << false;
}

void TestConfetti::piecePosition()
{
    QFETCH(ConfettiPiece, piece);
    QFETCH(double, t);
    QFETCH(QSize, page);
    QFETCH(bool, drawn);
    QFETCH(QPointF, centre);
    QFETCH(bool, mirrored);

    const QImage image = render({piece}, t, page);
    // Rows that expect nothing leave the centre empty, so the position checks must not run for
    // them.
    if (!drawn) {
        QVERIFY(isClear(image));
        return;
    }

    const QPointF at = centre + QPointF(margin, margin);
    QVERIFY(nearly(image.pixel(qFloor(at.x()), qFloor(at.y())), piece.color));
    // No paint further from the expected centre than the shape reaches, whatever its angle.
    const double reach = piece.size * 0.78 + 1.5;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                QVERIFY2(std::hypot(x + 0.5 - at.x(), y + 0.5 - at.y()) <= reach,
                    qPrintable(QStringLiteral("paint at %1,%2").arg(x).arg(y)));
    // Flips left to right. The margins are equal, so the page's middle is also the image's middle.
    if (mirrored)
        QVERIFY(nearlySame(image.mirrored(true, false), image));
}

void TestConfetti::shapes_data()
{
    QTest::addColumn<ConfettiPiece>("piece");
    QTest::addColumn<double>("t");
    QTest::addColumn<QList<QPoint>>("painted"); // pixels fully in the piece's colour
    QTest::addColumn<QList<QPoint>>("clear"); // pixels untouched
    // Offsets from the pixel whose top left corner is the piece's centre.

    // A square of side 16 covers pixels -8 .. 7 both ways.
    QTest::addRow("square") << piece(0.5, 0.5, 0.0, 0.0, 0xFF4ECDC4, 16, ConfettiShape::square)
                            << 0.0 << QList<QPoint> {{7, 7}, {-8, -8}, {-8, 7}, {0, 0}}
                            << QList<QPoint> {{8, 0}, {0, -9}, {-9, -9}, {8, 8}};
    // The radius is 8. Pixel (4, 4) is covered up to its far corner at (5, 5), 7.07 away, while
    // the nearest corner of (7, 7) is already 9.9 away and must stay clear.
    QTest::addRow("disc") << piece(0.5, 0.5, 0.0, 0.0, 0xFFFF6B6B, 16, ConfettiShape::disc) << 0.0
                          << QList<QPoint> {{0, 6}, {-7, 0}, {4, 4}, {-5, -5}}
                          << QList<QPoint> {{7, 7}, {-8, -8}, {9, 0}, {0, -10}};
    // A strip 16 long is 6.4 wide and 24 high: pixels -4 .. 3 across, -12 .. 11 down.
    QTest::addRow("upright strip")
        << piece(0.5, 0.5, 0.0, 0.0, 0xFFFFE66D, 16, ConfettiShape::strip) << 0.0
        << QList<QPoint> {{0, -12}, {0, 11}, {2, 0}, {-3, 0}}
        << QList<QPoint> {{4, 0}, {-5, 0}, {0, 12}, {0, -13}};
    QTest::addRow("strip turned a quarter")
        << piece(0.5, 0.5, 0.0, 0.0, 0xFF6C5CE7, 16, ConfettiShape::strip, pi / 2) << 0.0
        << QList<QPoint> {{-12, 0}, {11, 0}, {0, 2}, {0, -3}}
        << QList<QPoint> {{0, 4}, {0, -5}, {12, 0}, {-13, 0}};
    // Half of a turn speed of π, at t 0.5, is the same quarter turn.
    QTest::addRow("strip spun a quarter by t 0.5")
        << piece(0.5, 0.5, 0.0, 0.0, 0xFF00B894, 16, ConfettiShape::strip, 0.0, pi) << 0.5
        << QList<QPoint> {{-12, 0}, {11, 0}, {0, 2}, {0, -3}}
        << QList<QPoint> {{0, 4}, {0, -5}, {12, 0}, {-13, 0}};
    // The corners now reach 8 × √2 ≈ 11.3 along the axes, so pixel (9, 0) is fully covered, and
    // the old corner pixels are empty.
    QTest::addRow("square turned an eighth reaches its corners out")
        << piece(0.5, 0.5, 0.0, 0.0, 0xFFF38181, 16, ConfettiShape::square, pi / 4) << 0.0
        << QList<QPoint> {{9, 0}, {-10, 0}, {0, 9}, {0, -10}}
        << QList<QPoint> {{7, 7}, {-8, -8}, {-8, 7}, {7, -8}};
}

void TestConfetti::shapes()
{
    QFETCH(ConfettiPiece, piece);
    QFETCH(double, t);
    QFETCH(QList<QPoint>, painted);
    QFETCH(QList<QPoint>, clear);

    // x 0.5 sways back to the middle at t 0 and t 0.5; the centre is (100, 100).
    const QImage image = render({piece}, t, QSize(200, 200));
    // The centre lies on a corner between four pixels, so offset (0, 0) is the pixel to its lower
    // right. This is why the offsets in the table run from -8 to 7 and not evenly around zero.
    const QPoint centre(100 + margin, 100 + margin);
    for (const QPoint &offset : painted)
        QVERIFY2(nearly(image.pixel(centre + offset), piece.color),
            qPrintable(QStringLiteral("not painted at %1,%2").arg(offset.x()).arg(offset.y())));
    for (const QPoint &offset : clear)
        QVERIFY2(qAlpha(image.pixel(centre + offset)) == 0,
            qPrintable(QStringLiteral("painted at %1,%2").arg(offset.x()).arg(offset.y())));
}

void TestConfetti::laterPiecesPaintOnTop()
{
    const ConfettiPiece under = piece(0.5, 0.5, 0.0, 0.0, 0xFF4ECDC4, 16, ConfettiShape::square);
    const ConfettiPiece over = piece(0.5, 0.5, 0.0, 0.0, 0xFFFF6B6B, 8, ConfettiShape::square);
    const QImage image = render({under, over}, 0.0, QSize(200, 200));
    const QPoint centre(100 + margin, 100 + margin);
    QVERIFY(nearly(image.pixel(centre), over.color));
    // Offset (6, 6) is outside the upper square, which ends at 4, and inside the lower one, which
    // ends at 8.
    QVERIFY(nearly(image.pixel(centre + QPoint(6, 6)), under.color));
}

void TestConfetti::repaintOnlyWhenProgressChanges_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("repaint");

    QTest::addRow("same progress") << 0.5 << 0.5 << false;
    QTest::addRow("next frame") << 0.5 << 0.504 << true;
    // The smallest possible step must still count as a change, which rules out a comparison with a
    // tolerance.
    QTest::addRow("tiny step") << 0.5 << std::nextafter(0.5, 1.0) << true;
    QTest::addRow("standing still at the end") << 1.0 << 1.0 << false;
    QTest::addRow("back to the start") << 1.0 << 0.0 << true;
    QTest::addRow("zero and negative zero") << 0.0 << -0.0 << false;
    // NaN is unequal even to itself, so setting it twice asks for a repaint each time, while 0.0
    // and -0.0 above compare equal and do not.
    QTest::addRow("not a number twice") << notANumber << notANumber << true;
    QTest::addRow("to not a number") << 0.3 << notANumber << true;
    QTest::addRow("from not a number") << notANumber << 0.3 << true;
}

void TestConfetti::repaintOnlyWhenProgressChanges()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, repaint);

    QCOMPARE(ConfettiPainter::shouldRepaint(from, to), repaint);

    // The item asks for a repaint, and tells of a new progress, on the same condition.
    ConfettiPainter painter;
    // Set before the spies are attached and the counter is read, so that only the step from one
    // value to the other is measured.
    painter.setProgress(from);
    QSignalSpy progressSpy(&painter, &ConfettiPainter::progressChanged);
    QSignalSpy repaintSpy(&painter, &ConfettiPainter::repaintRequestsChanged);
    const int requestsBefore = painter.repaintRequests();
    painter.setProgress(to);
    QCOMPARE(painter.repaintRequests() > requestsBefore, repaint);
    QCOMPARE(progressSpy.isEmpty(), !repaint);
    QCOMPARE(repaintSpy.isEmpty(), !repaint);
}

void TestConfetti::burstReplacesThePieces()
{
    ConfettiPainter painter;
    QCOMPARE(painter.pieceCount(), 0);
    // An index with no piece gives an empty map: 0 before the first burst, and 100, one past the
    // last, after it.
    QVERIFY(painter.pieceAt(0).isEmpty());

    QSignalSpy piecesSpy(&painter, &ConfettiPainter::piecesChanged);
    painter.burst();
    QCOMPARE(painter.pieceCount(), 100);
    // One signal for the whole burst, not one for each piece.
    QCOMPARE(piecesSpy.size(), 1);
    // A copy, not a reference, so the first burst is still there to compare after the second has
    // replaced it.
    const std::vector<ConfettiPiece> first = painter.pieces();

    const QVariantMap last = painter.pieceAt(99);
    QCOMPARE(last.value(QStringLiteral("x")).toDouble(), first[99].x);
    QCOMPARE(last.value(QStringLiteral("y")).toDouble(), first[99].y);
    QCOMPARE(
        last.value(QStringLiteral("color")).value<QColor>(), QColor::fromRgba(first[99].color));
    QCOMPARE(last.value(QStringLiteral("shape")).toInt(), int(first[99].shape));
    QVERIFY(painter.pieceAt(100).isEmpty());

    const int requestsBefore = painter.repaintRequests();
    painter.burst();
    // Still 100 and not 200: a new burst takes the place of the old pieces and does not add to
    // them.
    QCOMPARE(painter.pieceCount(), 100);
    QVERIFY(painter.pieces() != first);
    QVERIFY(painter.repaintRequests() > requestsBefore);
}

// Supplies main(), which sets up the application object and runs the slots. The moc file is
// included after it because the class with Q_OBJECT is defined in this source file, and the
// generated code needs to see that definition.
QTEST_MAIN(TestConfetti)
#include "tst_confetti.moc"
