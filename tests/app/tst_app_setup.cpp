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
    void softwareRasterizer_data();
    void softwareRasterizer();
    void sceneRenderer_data();
    void sceneRenderer();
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

    const QFontInfo info(font);
    QCOMPARE(info.family(), family);
#ifndef Q_OS_WIN
    // Qt's Windows font engine reports no style name (an empty one, seen under Wine); the
    // face's own weight below holds everywhere.
    QCOMPARE(info.styleName(), style);
#endif

    // The weight is a face of its own, not one made bolder or lighter from a neighbour: the face
    // drawn declares that weight itself (usWeightClass, bytes 4 and 5 of its OS/2 table, which
    // uses the numbers QFont::Weight uses).
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    const QByteArray os2 = raw.fontTable("OS/2");
    QVERIFY(os2.size() >= 6);
    QCOMPARE((quint8(os2[4]) << 8) | quint8(os2[5]), weight);

    // The glyphs come out of the registered bytes: every letter of the title has an outline.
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

// Renderer names as Mesa and the drivers report them. A rasterizer on the processor must be
// told from a graphics card whose driver merely names LLVM (radeonsi compiles its shaders with
// it) or Mesa.
void TestAppSetup::softwareRasterizer_data()
{
    QTest::addColumn<QByteArray>("renderer");
    QTest::addColumn<bool>("software");
    QTest::addRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
    QTest::addRow("older llvmpipe")
        << QByteArray("Gallium 0.4 on llvmpipe (LLVM 3.4, 128 bits)") << true;
    QTest::addRow("softpipe") << QByteArray("softpipe") << true;
    QTest::addRow("swrast") << QByteArray("Software Rasterizer") << true;
    QTest::addRow("OpenSWR") << QByteArray("SWR (LLVM 11.0.1, 256 bits)") << true;
    QTest::addRow("zink on lavapipe")
        << QByteArray("zink (llvmpipe (LLVM 15.0.6, 256 bits))") << true;
    QTest::addRow("radeonsi") << QByteArray("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)")
                              << false;
    QTest::addRow("Intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
    QTest::addRow("NVIDIA") << QByteArray("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2") << false;
    QTest::addRow("virgl") << QByteArray("virgl (Mesa Intel(R) Xe Graphics (TGL GT2))") << false;
}

void TestAppSetup::softwareRasterizer()
{
    QFETCH(QByteArray, renderer);
    QFETCH(bool, software);
    QCOMPARE(quillmar::isSoftwareRasterizer(renderer), software);
}

void TestAppSetup::sceneRenderer_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("userChose");
    QTest::addColumn<bool>("graphicsCard"); // the X server's answer
    QTest::addColumn<QByteArray>("renderer");
    QTest::addColumn<bool>("software");
    QTest::addColumn<QString>("asked"); // x: the X server, g: OpenGL
    const QByteArray llvmpipe("llvmpipe (LLVM 15.0.6, 256 bits)");
    const QByteArray card("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
    QTest::addRow("X11, llvmpipe") << "xcb" << false << true << llvmpipe << true << "xg";
    QTest::addRow("X11, graphics card") << "xcb" << false << true << card << false << "xg";
    QTest::addRow("X11, no OpenGL") << "xcb" << false << true << QByteArray() << true << "xg";
    // Xvfb, a VNC server: the driver is not even loaded to hear that it is llvmpipe.
    QTest::addRow("X11 without a card") << "xcb" << false << false << llvmpipe << true << "x";
    QTest::addRow("Wayland, llvmpipe") << "wayland" << false << true << llvmpipe << true << "g";
    QTest::addRow("Wayland, graphics card") << "wayland" << false << true << card << false << "g";
    QTest::addRow("user's choice stands") << "xcb" << true << false << llvmpipe << false << "";
    // Offscreen (the tests) and the Windows and macOS platforms do not draw through OpenGL.
    QTest::addRow("offscreen") << "offscreen" << false << false << llvmpipe << false << "";
    QTest::addRow("windows") << "windows" << false << false << llvmpipe << false << "";
    QTest::addRow("cocoa") << "cocoa" << false << false << llvmpipe << false << "";
}

// The choice, and that the machine is asked only what matters: making an OpenGL context loads
// the driver, which costs start-up time and memory.
void TestAppSetup::sceneRenderer()
{
    QFETCH(QString, platform);
    QFETCH(bool, userChose);
    QFETCH(bool, graphicsCard);
    QFETCH(QByteArray, renderer);
    QFETCH(bool, software);
    QFETCH(QString, asked);
    QString questions;
    quillmar::RendererQuestions ask;
    ask.x11OffersGraphicsCard = [&] {
        questions += 'x';
        return graphicsCard;
    };
    ask.openGLRenderer = [&] {
        questions += 'g';
        return renderer;
    };
    const auto chosen = quillmar::chooseSceneRenderer(platform, userChose, ask);
    QCOMPARE(chosen == quillmar::SceneRenderer::Software, software);
    QCOMPARE(questions, asked);
}

QTEST_MAIN(TestAppSetup)
#include "tst_app_setup.moc"
