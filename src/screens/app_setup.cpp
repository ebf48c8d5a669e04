#include "app_setup.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QOffscreenSurface>
#if QT_CONFIG(opengl)
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#endif
#include <QQmlEngine>
#include <QQuickWindow>
#include <QResource>
#include <QStringList>

#include <cstdlib>
#include <cstring>
#include <vector>

#if QUILLMAR_HAVE_XCB && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include "tinted_image_provider.h"

namespace quillmar {

namespace {

// Registers one embedded font. Its bytes are handed to the font database where they lie in the
// executable, so that neither the registration nor any font engine made from it later copies the
// file: a font added by its resource path is read whole when it is added, and read whole again
// into every new engine's face.
int addEmbeddedFont(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
        && resource.size() > 0) {
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char *>(resource.data()), resource.size()));
    }
    return QFontDatabase::addApplicationFont(path);
}

void loadFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    static const char *const files[] = {
        ":/fonts/Poppins_300Light.ttf",
        ":/fonts/Poppins_400Regular.ttf",
        ":/fonts/Poppins_500Medium.ttf",
        ":/fonts/Poppins_600SemiBold.ttf",
        ":/fonts/Poppins_700Bold.ttf",
        ":/fonts/Righteous_400Regular.ttf",
    };
    for (const char *file : files) {
        if (addEmbeddedFont(QString::fromLatin1(file)) < 0)
            qWarning("Could not load the font %s", file);
    }
    // Every text that does not name its typeface is set in Poppins, including the controls'
    // fonts, which the Material style derives from the application font.
    QFont font(QStringLiteral("Poppins"));
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
}

// The name of the renderer behind the platform's OpenGL, from a context made only to ask it;
// empty when no context can be made.
[[maybe_unused]] QByteArray probeOpenGLRenderer()
{
#if QT_CONFIG(opengl)
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};
    const auto *name
        = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    QByteArray result(name ? name : "");
    context.doneCurrent();
    return result;
#else
    return {};
#endif
}

#if QUILLMAR_HAVE_XCB && QT_CONFIG(xcb)
[[maybe_unused]] bool x11OffersGraphicsCard()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return true; // not known: OpenGL is asked
    // Mesa's direct rendering (DRI3, or DRI2 on older servers), or NVIDIA's own GLX.
    static const char *const names[] = {"DRI3", "DRI2", "NV-GLX"};
    std::vector<xcb_query_extension_cookie_t> cookies;
    for (const char *name : names)
        cookies.push_back(xcb_query_extension(connection, uint16_t(std::strlen(name)), name));
    bool offered = false;
    for (const auto &cookie : cookies) {
        xcb_query_extension_reply_t *reply = xcb_query_extension_reply(connection, cookie, nullptr);
        if (reply)
            offered = offered || reply->present != 0;
        std::free(reply);
    }
    return offered;
}
#else
[[maybe_unused]] bool x11OffersGraphicsCard()
{
    return true;
}
#endif

} // namespace

bool isSoftwareRasterizer(QByteArrayView glRenderer)
{
    const QByteArray name = glRenderer.toByteArray().toLower();
    // zink over lavapipe names llvmpipe inside its own name; OpenSWR calls itself "SWR (LLVM …)".
    return name.contains("llvmpipe") || name.contains("softpipe")
        || name.contains("software rasterizer") || name.startsWith("swr ")
        || name.startsWith("swr(");
}

SceneRenderer chooseSceneRenderer(
    const QString &platform, bool userChose, const RendererQuestions &ask)
{
    if (userChose)
        return SceneRenderer::Default;
    // The window systems on which Qt Quick draws through OpenGL. Elsewhere it draws through
    // Direct3D or Metal, or has no OpenGL at all and falls back by itself.
    static const QStringList openGLPlatforms = {QStringLiteral("xcb"), QStringLiteral("wayland"),
        QStringLiteral("wayland-egl"), QStringLiteral("eglfs")};
    if (!openGLPlatforms.contains(platform))
        return SceneRenderer::Default;
    // Without a graphics card on offer, OpenGL needs no asking (and its driver no loading).
    if (platform == QLatin1String("xcb") && !ask.x11OffersGraphicsCard())
        return SceneRenderer::Software;
    // No OpenGL at all would leave Qt Quick without a window to draw in.
    const QByteArray name = ask.openGLRenderer();
    return name.isEmpty() || isSoftwareRasterizer(name) ? SceneRenderer::Software
                                                        : SceneRenderer::Default;
}

SceneRenderer chooseSceneRendererForThisMachine(QByteArray *openGLRenderer)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // Direct3D and Metal: the graphics API is not OpenGL, and nothing is asked.
    Q_UNUSED(openGLRenderer);
    return SceneRenderer::Default;
#else
    const bool userChose = !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
        || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
    RendererQuestions ask;
    ask.x11OffersGraphicsCard = x11OffersGraphicsCard;
    ask.openGLRenderer = [openGLRenderer] {
        QByteArray name = probeOpenGLRenderer();
        if (openGLRenderer)
            *openGLRenderer = name;
        return name;
    };
    const SceneRenderer chosen
        = chooseSceneRenderer(QGuiApplication::platformName(), userChose, ask);
    if (chosen == SceneRenderer::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return chosen;
#endif
}

void setupApplication(QQmlEngine *engine)
{
    loadFonts();
    engine->addImportPath(QStringLiteral("qrc:/"));
    if (!engine->imageProvider(QStringLiteral("tinted")))
        engine->addImageProvider(QStringLiteral("tinted"), new TintedImageProvider);
}

void chooseFontEngine()
{
#ifdef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=directwrite");
#endif
}

void chooseRenderLoop()
{
#if defined(Q_OS_WIN) && defined(Q_CC_MINGW)
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
#endif
}

void limitTextureAtlas()
{
    for (const char *name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, "512");
    }
}

} // namespace quillmar
