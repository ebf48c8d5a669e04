#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class QQmlEngine;

namespace quillmar {

// What the game and the QML test runner both need before any screen is created: the Poppins
// and Righteous fonts, Poppins as the application font, the `tinted` image provider and the
// qrc:/ import path under which the Quillmar module lives. Call it once per engine, after the
// QGuiApplication exists.
void setupApplication(QQmlEngine *engine);

// Qt Quick packs small images (the tinted logo and icons, and the card faces) into one atlas
// texture, which it sizes after the window: 2048 x 1024 pixels for the game's window, 8 MiB
// that are allocated, cleared and uploaded before the first frame (in main memory, with a
// software OpenGL). 512 x 512 holds every icon; card faces that no longer fit get a texture of
// their own, which costs a draw call each but measured no slower per frame here (the opaque
// middles of the faces are what saves the time). Left alone when the user has set the size.
// Call it before the QGuiApplication is made.
void limitTextureAtlas();

// On Windows, text is drawn through DirectWrite's list of fonts: with Qt's default GDI list,
// Poppins SemiBold came out in its Medium face and Bold in its SemiBold one (seen under Wine),
// where DirectWrite gives each weight its own face. Left alone when the user has named a
// platform. Call it before the QGuiApplication is made; it does nothing elsewhere.
void chooseFontEngine();

// Windows builds made with MinGW-w64 draw on the GUI thread (Qt Quick's basic render loop). With
// the threaded loop the game closed its window and saved, but the process then never ended, with
// OpenGL and with Direct3D 11 alike (seen under Wine): its main thread waited for ever while the
// C++ runtime unloaded. A game that does not end keeps its single-instance lock, and the next
// start would report a game that does not answer. The basic loop ends at once, and a card table
// draws as smoothly with it. Left alone when the user has chosen a loop. Call it before the
// QGuiApplication is made; it does nothing elsewhere.
void chooseRenderLoop();

// Whether an OpenGL renderer's name is one of the rasterizers that draw on the processor
// (Mesa's llvmpipe, softpipe and swrast, OpenSWR), not a graphics card.
bool isSoftwareRasterizer(QByteArrayView glRenderer);

// How the windows are drawn: through the platform's graphics API (OpenGL on Linux), or by Qt
// Quick's own software renderer.
enum class SceneRenderer { Default, Software };

// What the choice below asks of the machine, each only when its answer matters.
struct RendererQuestions
{
    // Whether the X server offers rendering on a graphics card: DRI3 or DRI2 (Mesa's drivers)
    // or NVIDIA's own GLX. Without any of them (Xvfb, most VNC servers) OpenGL can only run on
    // the processor. Asked on X11 only.
    std::function<bool()> x11OffersGraphicsCard;
    // The name of the OpenGL renderer, from a context made for the question; empty when no
    // context can be made. Asking loads the OpenGL driver.
    std::function<QByteArray()> openGLRenderer;
};

// Where OpenGL would only run on the processor, the software renderer draws the game for a
// fraction of the work: it repaints only what changed, where OpenGL repaints the whole window
// on every frame (a card's slide at 1100 x 860 costs about 1 ms a frame against 6 to 9 ms under
// llvmpipe). Where no OpenGL context can be made at all, it is the only way to draw. Decided
// from the platform's name; a choice the user made (QT_QUICK_BACKEND or QSG_RHI_BACKEND)
// stands. OpenGL is asked only on the platforms where Qt Quick would draw through it, and on
// X11 only when the X server offers a graphics card at all.
SceneRenderer chooseSceneRenderer(
    const QString &platform, bool userChose, const RendererQuestions &ask);

// Makes that choice for this process. Call it after the QGuiApplication exists and before the
// first window. Returns the renderer chosen; `openGLRenderer` (if given) receives the name the
// platform's OpenGL gave, when it was asked, and stays empty otherwise.
SceneRenderer chooseSceneRendererForThisMachine(QByteArray *openGLRenderer = nullptr);

} // namespace quillmar
