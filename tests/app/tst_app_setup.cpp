#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainterPath>
#include <QQmlEngine>
#include <QRawFont>
#include <QTest>

#include "app_setup.h"

// What setupApplication gives every screen: the Poppins and Righteous typefaces in each weight
// the screens ask for, registered from the bytes built into the program, and Poppins as the
// application font. A weight that failed to register would be replaced silently by its
// neighbour, and a face whose bytes cannot be read would draw nothing.
class TestAppSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void typefaces_data();
    void typefaces();
    void applicationFont();
};

void TestAppSetup::initTestCase()
{
    QQmlEngine engine;
    quillmar::setupApplication(&engine);
}

void TestAppSetup::typefaces_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("style");
    QTest::addRow("Poppins Light") << "Poppins" << int(QFont::Light) << "Light";
    QTest::addRow("Poppins Regular") << "Poppins" << int(QFont::Normal) << "Regular";
    QTest::addRow("Poppins Medium") << "Poppins" << int(QFont::Medium) << "Medium";
    QTest::addRow("Poppins SemiBold") << "Poppins" << int(QFont::DemiBold) << "SemiBold";
    QTest::addRow("Poppins Bold") << "Poppins" << int(QFont::Bold) << "Bold";
    QTest::addRow("Righteous") << "Righteous" << int(QFont::Normal) << "Regular";
}

void TestAppSetup::typefaces()
{
    QFETCH(QString, family);
    QFETCH(int, weight);
    QFETCH(QString, style);
    QFont font(family);
    font.setWeight(QFont::Weight(weight));
    font.setPixelSize(32);

    // The weight is a face of its own, not one made bolder or lighter from a neighbour.
    const QFontInfo info(font);
    QCOMPARE(info.family(), family);
    QCOMPARE(info.styleName(), style);

    // The glyphs come out of the registered bytes: every letter of the title has an outline.
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    const QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("Quillmar 1952"));
    QCOMPARE(glyphs.size(), 13);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        if (i == 8) // the space
            continue;
        QVERIFY2(glyphs[i] != 0, qPrintable(QStringLiteral("no glyph for character %1").arg(i)));
        QVERIFY(!raw.pathForGlyph(glyphs[i]).isEmpty());
    }
}

void TestAppSetup::applicationFont()
{
    QCOMPARE(QGuiApplication::font().family(), QStringLiteral("Poppins"));
    QCOMPARE(QFontInfo(QGuiApplication::font()).family(), QStringLiteral("Poppins"));
}

QTEST_MAIN(TestAppSetup)
#include "tst_app_setup.moc"
