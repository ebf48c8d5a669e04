#pragma once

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

} // namespace quillmar
