#include "app_setup.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QResource>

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

} // namespace

void setupApplication(QQmlEngine *engine)
{
    loadFonts();
    engine->addImportPath(QStringLiteral("qrc:/"));
    if (!engine->imageProvider(QStringLiteral("tinted")))
        engine->addImageProvider(QStringLiteral("tinted"), new TintedImageProvider);
}

void limitTextureAtlas()
{
    for (const char *name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, "512");
    }
}

} // namespace quillmar
