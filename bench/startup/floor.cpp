// A bare Qt Quick window with one Material button: what any Qt Quick program pays before its
// first frame. Prints the same line as the game under QUILLMAR_EXIT_AFTER_FIRST_FRAME=1.
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>
#include <cstdlib>

static long residentKiB()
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

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/floor.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    if (qEnvironmentVariableIntValue("QUILLMAR_EXIT_AFTER_FIRST_FRAME") == 1) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&clock] {
                std::printf("first-frame-ms=%lld rss-kib=%ld\n",
                    static_cast<long long>(clock.elapsed()), residentKiB());
                std::fflush(stdout);
                std::_Exit(0);
            },
            Qt::DirectConnection);
    }
    return QGuiApplication::exec();
}
