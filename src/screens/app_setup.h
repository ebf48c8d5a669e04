#pragma once

class QQmlEngine;

namespace quillmar {

// What the game and the QML test runner both need before any screen is created: the Poppins
// and Righteous fonts, Poppins as the application font, the `tinted` image provider and the
// qrc:/ import path under which the Quillmar module lives. Call it once per engine, after the
// QGuiApplication exists.
void setupApplication(QQmlEngine *engine);

} // namespace quillmar
