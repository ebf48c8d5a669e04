#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "providers/language_provider.h"
#include "providers/providers.h"
#include "screens/app_setup.h"
#include "services/free_memory.h"
#include "services/preference_store.h"
#include "services/single_instance.h"

Q_IMPORT_QML_PLUGIN(QuillmarPlugin)

namespace {

// Devices that rotate are asked to allow portrait up and down and landscape left and right. A
// desktop window has no orientation to request, so there is nothing to send here.
void requestAllOrientations() { }

// Devices with a system status bar are asked for a transparent one with light icons. A desktop
// window has none, so there is nothing to send here.
void requestLightStatusBar() { }

// Resident memory of this process in KiB, where the platform tells it cheaply; 0 elsewhere.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // /proc files report a size of 0: read them whole instead of testing atEnd().
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// The window icon. Read as PNG by Qt's own reader with format detection off: an image read by
// file name alone asks every image plugin whether it knows the file, which loads all of them
// (a dozen libraries and about 30 ms at start-up).
QIcon applicationIcon()
{
    QImageReader reader(QStringLiteral(":/assets/images/app_icon.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

// Milliseconds since the start of main at the end of each start-up step, for the benchmark line.
struct StartupMarks
{
    qint64 store = 0; // the preference store is open
    qint64 providers = 0; // the settings controller (and with it the audio service) exists
    qint64 loaded = 0; // the root QML and the main menu are created
};

// For the start-up benchmark: with QUILLMAR_EXIT_AFTER_FIRST_FRAME=1 the program prints the
// time from the start of main to its first frame and its resident memory, then ends at once.
void exitAfterFirstFrame(
    QQmlApplicationEngine &engine, const QElapsedTimer &clock, const StartupMarks &marks)
{
    if (qEnvironmentVariableIntValue("QUILLMAR_EXIT_AFTER_FIRST_FRAME") != 1)
        return;
    const auto roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window)
        return;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&clock, marks, window] {
            const bool software
                = window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
            std::printf("first-frame-ms=%lld rss-kib=%ld store-ms=%lld providers-ms=%lld "
                        "loaded-ms=%lld renderer=%s\n",
                static_cast<long long>(clock.elapsed()), residentKiB(),
                static_cast<long long>(marks.store), static_cast<long long>(marks.providers),
                static_cast<long long>(marks.loaded), software ? "software" : "graphics-api");
            std::fflush(stdout);
            std::_Exit(0);
        },
        Qt::DirectConnection);
}

// Every window carries the application icon. The game's window gets it right after its first
// frame: decoding the picture and handing its pixels to the window system take a few
// milliseconds that the first sight of the menu need not wait for.
void setWindowIconAfterFirstFrame(QQmlApplicationEngine &engine)
{
    const auto roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window) {
        QGuiApplication::setWindowIcon(applicationIcon());
        return;
    }
    // frameSwapped comes from the render thread; the icon is set on the GUI thread, once.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] { QGuiApplication::setWindowIcon(applicationIcon()); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

// Shown instead of the game when it cannot start: why, and a button to quit. Returns the exit
// code.
int showStartupError(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));

    QGuiApplication::setWindowIcon(applicationIcon());
    QQmlApplicationEngine engine;
    quillmar::setupApplication(&engine);
    engine.setInitialProperties({{QStringLiteral("message"), message}});
    engine.load(QUrl(QStringLiteral("qrc:/Quillmar/screens/StartupErrorWindow.qml")));
    if (!engine.rootObjects().isEmpty()) {
        if (qEnvironmentVariableIntValue("QUILLMAR_EXIT_AFTER_FIRST_FRAME") != 1)
            QGuiApplication::exec();
    }
    return 1;
}

// The store cannot be kept without it: the program cannot keep settings, statistics or a saved
// game.
QString storeErrorMessage(const QString &reason)
{
    //: The window shown when the game cannot start; %1 is a paragraph saying why.
    return QCoreApplication::translate("Startup",
        "Quillmar Solitaire cannot start because its settings store cannot be opened.\n\n%1")
        .arg(reason.isEmpty()
                //: Why the game cannot start, when nothing more is known.
                ? QCoreApplication::translate("Startup", "The reason is unknown.")
                : reason);
}

// What a second start says when the game already runs on this store but it cannot bring that
// window to the front.
QString alreadyRunningMessage(const quillmar::SingleInstance &instance, bool otherComputer)
{
    if (otherComputer) {
        //: The window shown when the game cannot start; %1 the other computer's name, %2 a file.
        return QCoreApplication::translate("Startup",
            "Quillmar Solitaire is already open on the computer \u201c%1\u201d, which shares "
            "this settings folder. Two games at once would overwrite each other's statistics "
            "and saved game: close it there, then start it here.\n\nIf it is no longer running "
            "there, delete the file %2 and start again.")
            .arg(instance.holderHost(), QDir::toNativeSeparators(instance.lockPath()));
    }
    //: The window shown when a second start cannot reach the game already running.
    return QCoreApplication::translate("Startup",
        "Quillmar Solitaire is already running, but it does not answer. Two games at once would "
        "overwrite each other's statistics and saved game: close the other one (or end it in "
        "the system's task manager), then start the game again.");
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    quillmar::tuneAllocatorForLongRuns();
    quillmar::limitTextureAtlas();
    quillmar::chooseFontEngine();
    quillmar::chooseRenderLoop();

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillmar Solitaire"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quillmar"));
    // The desktop file name lets Wayland compositors and task bars match the window to its menu
    // entry (and its icon). The window icon itself is set below, once there is a window to show.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quillmar.Solitaire"));
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        QQuickStyle::setStyle(QStringLiteral("Material"));
    // The system's language until the store tells the player's choice: a window that says why
    // the game cannot start speaks it too.
    quillmar::LanguageNotifier::install(
        quillmar::LanguageNotifier::resolve({}, QLocale::system().uiLanguages()));
    // Without a graphics card, Qt Quick's own renderer draws the game (see app_setup.h).
    quillmar::chooseSceneRendererForThisMachine();

    // One game per store: a second start brings the first one's window to the front and ends,
    // before it has read or written anything.
    quillmar::SingleInstance instance(
        quillmar::SingleInstance::lockPathFor(quillmar::SingleInstance::defaultStoreLocation()));
    switch (instance.claim()) {
    case quillmar::SingleInstance::Claim::first:
    case quillmar::SingleInstance::Claim::unchecked:
        break;
    case quillmar::SingleInstance::Claim::raised:
        return 0;
    case quillmar::SingleInstance::Claim::noAnswer:
        return showStartupError(alreadyRunningMessage(instance, false));
    case quillmar::SingleInstance::Claim::otherComputer:
        return showStartupError(alreadyRunningMessage(instance, true));
    }

    // The store comes first: without it there is nothing to show.
    QString reason;
    std::unique_ptr<quillmar::SettingsPreferenceStore> store
        = quillmar::SettingsPreferenceStore::open({}, &reason);
    if (!store)
        return showStartupError(storeErrorMessage(reason));
    StartupMarks marks;
    marks.store = clock.elapsed();

    requestAllOrientations();
    requestLightStatusBar();

    quillmar::Providers providers(store.get());
    quillmar::Providers::setInstance(&providers);
    // The settings controller loads the stored sound and music flags and hands them to the
    // audio service, so that the music (if it is on) starts with the program.
    static_cast<void>(providers.settings());
    static_cast<void>(providers.language());
    marks.providers = clock.elapsed();

    QQmlApplicationEngine engine;
    quillmar::setupApplication(&engine);
    providers.language()->addEngine(&engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Quillmar/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    marks.loaded = clock.elapsed();
    exitAfterFirstFrame(engine, clock, marks);
    setWindowIconAfterFirstFrame(engine);
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst())) {
        QObject::connect(&instance, &quillmar::SingleInstance::activationRequested, window,
            [window] { quillmar::SingleInstance::bringToFront(window); });
    }

    const int code = QGuiApplication::exec();
    store->flush();
    quillmar::Providers::setInstance(nullptr);
    return code;
}
