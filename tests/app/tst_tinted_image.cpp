// The tinted icons: what the image provider makes of an id and a requested size, and that
// every pixel it paints is the tint at the drawing's coverage. Run by the sanitizer build too,
// where the provider is called here directly: a leak in it shows up, which it would not behind
// Qt Quick's pixmap cache.
#include <QColor>
#include <QGuiApplication>
#include <QSvgRenderer>
#include <QTest>

#include "tinted_image_provider.h"

using namespace quillmar;

class TintedImageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusedIds_data();
    void refusedIds();
    void sizes_data();
    void sizes();
    void pixelsAreTheTint_data();
    void pixelsAreTheTint();
};

void TintedImageTest::refusedIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("empty") << QString();
    QTest::newRow("a colour and no path") << QStringLiteral("0A4D68");
    QTest::newRow("a path and no colour") << QStringLiteral("/icons/filled/undo.svg");
    QTest::newRow("not hexadecimal") << QStringLiteral("0A4G68/icons/filled/undo.svg");
    QTest::newRow("five digits") << QStringLiteral("0A4D6/icons/filled/undo.svg");
    QTest::newRow("seven digits") << QStringLiteral("0A4D681/icons/filled/undo.svg");
    QTest::newRow("a colour's name") << QStringLiteral("red/icons/filled/undo.svg");
    QTest::newRow("no such file") << QStringLiteral("0A4D68/icons/filled/no_such_icon.svg");
    QTest::newRow("not a drawing") << QStringLiteral("0A4D68/fonts/Poppins_400Regular.ttf");
}

void TintedImageTest::refusedIds()
{
    QFETCH(QString, id);
    TintedImageProvider provider;
    QSize size(-7, -7);
    const QImage image = provider.requestImage(id, &size, QSize(24, 24));
    QVERIFY(image.isNull());
    // A refused id reports no size either.
    QCOMPARE(size, QSize(-7, -7));
}

void TintedImageTest::sizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected"); // an empty size: the drawing's own

    const QString icon = QStringLiteral("icons/filled/undo.svg");
    // Four times as wide as high: a one-sided request keeps its shape.
    const QString wide = QStringLiteral("test/wide.svg");
    QTest::newRow("both sides") << icon << QSize(30, 18) << QSize(30, 18);
    QTest::newRow("nothing asked: the drawing's own size") << icon << QSize() << QSize();
    QTest::newRow("width only, square drawing") << icon << QSize(48, 0) << QSize(48, 48);
    QTest::newRow("height only, square drawing") << icon << QSize(-1, 20) << QSize(20, 20);
    QTest::newRow("width only, wide drawing") << wide << QSize(100, 0) << QSize(100, 25);
    QTest::newRow("height only, wide drawing") << wide << QSize(0, 30) << QSize(120, 30);
    QTest::newRow("nothing asked, wide drawing") << wide << QSize() << QSize(40, 10);
    QTest::newRow("one pixel") << icon << QSize(1, 1) << QSize(1, 1);
}

void TintedImageTest::sizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);

    if (expected.isEmpty())
        expected = QSvgRenderer(QStringLiteral(":/") + path).defaultSize();
    QVERIFY(!expected.isEmpty());

    TintedImageProvider provider;
    QSize reported;
    const QImage image
        = provider.requestImage(QStringLiteral("0A4D68/") + path, &reported, requested);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), expected);
    QCOMPARE(reported, expected);
}

void TintedImageTest::pixelsAreTheTint_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QColor>("tint");
    QTest::newRow("opaque deep teal") << QStringLiteral("0A4D68") << QColor(0x0A, 0x4D, 0x68);
    QTest::newRow("white at half strength")
        << QStringLiteral("80FFFFFF") << QColor(0xFF, 0xFF, 0xFF, 0x80);
    QTest::newRow("lower-case red") << QStringLiteral("dc3545") << QColor(0xDC, 0x35, 0x45);
}

void TintedImageTest::pixelsAreTheTint()
{
    QFETCH(QString, colour);
    QFETCH(QColor, tint);

    TintedImageProvider provider;
    QSize size;
    const QImage image = provider.requestImage(
        colour + QStringLiteral("/icons/filled/undo.svg"), &size, QSize(48, 48));
    QVERIFY(!image.isNull());

    int covered = 0;
    int empty = 0;
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0) {
                ++empty;
                continue;
            }
            ++covered;
            strongest = qMax(strongest, pixel.alpha());
            // Whatever the drawing's own colours, only its coverage is kept. Premultiplied
            // storage rounds the colour of faint edge pixels.
            if (pixel.alpha() >= 64) {
                QVERIFY2(qAbs(pixel.red() - tint.red()) <= 4
                        && qAbs(pixel.green() - tint.green()) <= 4
                        && qAbs(pixel.blue() - tint.blue()) <= 4,
                    qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(pixel.name())));
            }
            QVERIFY(pixel.alpha() <= tint.alpha() + 1);
        }
    }
    // The arrow is drawn, and the square around it is left clear.
    QVERIFY(covered > 100);
    QVERIFY(empty > 100);
    // Fully covered pixels carry the tint's own strength.
    QVERIFY(qAbs(strongest - tint.alpha()) <= 1);
}

QTEST_MAIN(TintedImageTest)
#include "tst_tinted_image.moc"
