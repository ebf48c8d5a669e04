// The table's cost: how long it takes to build the whole table, and how long a move takes from
// the call into the game controller to the next rendered frame, and what each frame of the
// card's slide to its new place costs.
//
//   quillmar_bench_board [moves] [width height [slides-off] [fit]]
//   (defaults: 100 moves, 1280 x 800)
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise. Moves follow the first hint of each
// position, from deal #1; a position without one is followed by the next numbered deal (that
// deal is not measured), so every run makes the same moves. The tap-tap
// figure clicks a column's top card with the mouse, waits until it is selected, then clicks
// the top card of the column the hint names, and times that second click to the first frame
// that shows the card moved. Every figure
// is printed as median / 90th percentile / maximum in milliseconds; "cpu" is the processor
// time of the whole process over the same span.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include "providers/game_provider.h"
#include "providers/preferences_provider.h"
#include "providers/providers.h"
#include "screens/app_setup.h"
#include "services/audio_service.h"
#include "services/preference_store.h"

Q_IMPORT_QML_PLUGIN(QuillmarPlugin)

using namespace quillmar;

namespace {

double cpuMs()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

// Runs the event loop until `window` has shown a new frame (or a second has passed).
bool waitForFrame(QQuickWindow *window)
{
    QEventLoop loop;
    bool swapped = false;
    const auto c = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    return swapped;
}

// Runs the event loop until `done` holds, waking only for events (a notify signal of `sender`
// or a timer), never spinning; gives up after `timeoutMs`.
template<typename Sender, typename Signal, typename Done>
bool waitUntil(Sender *sender, Signal signal, Done done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    const auto c = QObject::connect(sender, signal, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    return done();
}

// A click of the left mouse button at `scenePos`, through the window system's event path.
void click(QQuickWindow *window, QPointF scenePos)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, scenePos.toPoint());
}

// The middle of the top card of column `column` in scene coordinates; nothing for an empty one.
std::optional<QPointF> topCardCentre(QQuickItem *board, int column)
{
    QQuickItem *columnItem = nullptr;
    QMetaObject::invokeMethod(board, "pileAt", Q_RETURN_ARG(QQuickItem *, columnItem),
        Q_ARG(int, int(LocationType::tableau)), Q_ARG(int, column));
    const int count = columnItem ? columnItem->property("count").toInt() : 0;
    if (count == 0)
        return std::nullopt;
    QQuickItem *card = nullptr;
    QMetaObject::invokeMethod(
        columnItem, "cardAt", Q_RETURN_ARG(QQuickItem *, card), Q_ARG(int, count - 1));
    if (!card)
        return std::nullopt;
    return card->mapToScene(QPointF(card->width() / 2, card->height() * 0.6));
}

struct Series
{
    const char *name;
    std::vector<double> values;

    void print() const
    {
        if (values.empty())
            return;
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        const auto pick = [&](double q) { return v[std::min(v.size() - 1, size_t(q * v.size()))]; };
        std::printf("  %-26s median %7.2f   p90 %7.2f   max %7.2f   (n=%zu)\n", name, pick(0.5),
            pick(0.9), v.back(), v.size());
    }
};

const char *const boardQml = R"(
import QtQuick
import Quillmar

Item {
    property alias board: board
    GameBoard { id: board; anchors.fill: parent }
}
)";

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The game's texture atlas, so that the cards are drawn as in the game.
    limitTextureAtlas();
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        QQuickStyle::setStyle(QStringLiteral("Material"));
    // The renderer the game would choose on this machine (QSG_RHI_BACKEND=opengl keeps OpenGL).
    QByteArray openGLRenderer;
    const bool software
        = chooseSceneRendererForThisMachine(&openGLRenderer) == SceneRenderer::Software;
    const int moves = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    const int width = argc > 3 ? atoi(argv[2]) : 1280;
    const int height = argc > 3 ? atoi(argv[3]) : 800;

    QTemporaryDir dir;
    QString why;
    auto store = SettingsPreferenceStore::open(dir.filePath(QStringLiteral("bench.ini")), &why);
    if (!store) {
        std::fprintf(stderr, "cannot open a store: %s\n", qPrintable(why));
        return 1;
    }
    Providers providers(store.get(), SilentAudioPlayer::factory());
    Providers::setInstance(&providers);
    // Further arguments: "slides-off" measures the table with card slides switched off, "fit"
    // with the cards sized to the window.
    bool fit = false;
    for (int i = 4; i < argc; ++i) {
        const QByteArray option(argv[i]);
        if (option == "slides-off") {
            providers.preferences()->setAnimateMoves(false);
        } else if (option == "fit") {
            providers.preferences()->setCardsFitWindow(true);
            fit = true;
        } else {
            std::fprintf(stderr, "unknown option %s (slides-off, fit)\n", argv[i]);
            return 2;
        }
    }
    GameNotifier *game = providers.game();
    // Numbered deals, one after the other: every run plays the same moves.
    int dealNumber = 1;
    game->newNumberedGame(dealNumber++);

    const QByteArray reason = openGLRenderer.isEmpty() ? QByteArray("no graphics card offered")
                                                       : "OpenGL is " + openGLRenderer;
    std::printf("Table benchmark, %d x %d%s, platform %s%s%s%s\n", width, height,
        fit ? ", cards fit the window" : "", qPrintable(QGuiApplication::platformName()),
        software ? ", software renderer: " : "", software ? reason.constData() : "",
        qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND") ? "" : ", renderer set by QSG_RHI_BACKEND");

    // Building the table: from creating the board to its first frame. The first build also
    // decodes the court pictures and lays out the glyphs; later ones find them cached.
    Series build {"build table (wall)", {}};
    Series buildCpu {"build table (cpu)", {}};
    std::unique_ptr<QQuickView> view;
    QQuickItem *board = nullptr;
    for (int round = 0; round < 6; ++round) {
        view.reset();
        view = std::make_unique<QQuickView>();
        setupApplication(view->engine());
        // The board fills the window (the view would otherwise shrink to the root's size).
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        // As in the game: the window's colour is the table's, and the page in front draws no
        // background of its own.
        view->setColor(QColor(0xF0, 0xF9, 0xFF));
        view->resize(width, height);
        QElapsedTimer clock;
        clock.start();
        const double cpu0 = cpuMs();
        QQmlComponent component(view->engine());
        component.setData(boardQml, QUrl(QStringLiteral("qrc:/bench/Board.qml")));
        auto *rootItem = qobject_cast<QQuickItem *>(component.create());
        if (!rootItem) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
        view->setContent(component.url(), &component, rootItem);
        view->show();
        waitForFrame(view.get());
        const double ms = clock.nsecsElapsed() / 1e6;
        const double cpu = cpuMs() - cpu0;
        if (round == 0) {
            std::printf("  %-26s %7.2f ms (cpu %.2f ms)\n", "first build (cold caches)", ms, cpu);
        } else {
            build.values.push_back(ms);
            buildCpu.values.push_back(cpu);
        }
        board = rootItem->property("board").value<QQuickItem *>();
    }
    build.print();
    buildCpu.print();
    // Let the window settle before measuring moves.
    for (int i = 0; i < 3; ++i) {
        view->requestActivate();
        waitForFrame(view.get());
    }

    Series apply {"move applied (wall)", {}};
    Series frame {"move to next frame (wall)", {}};
    Series frameCpu {"move to next frame (cpu)", {}};
    Series undoFrame {"undo to next frame (wall)", {}};
    Series slideFrame {"slide frame (cpu)", {}};
    Series slideFrameWall {"slide frame (wall)", {}};
    Series tick {"clock tick to frame (wall)", {}};
    int made = 0;
    int deals = 0;
    while (made < moves) {
        const auto hints = game->getHints();
        if (hints.empty()) {
            game->newNumberedGame(dealNumber++);
            ++deals;
            waitForFrame(view.get());
            continue;
        }
        QElapsedTimer clock;
        clock.start();
        const double cpu0 = cpuMs();
        if (!game->moveCard(hints.front().from, hints.front().to)) {
            std::fprintf(stderr, "a hinted move was refused\n");
            return 1;
        }
        apply.values.push_back(clock.nsecsElapsed() / 1e6);
        if (!waitForFrame(view.get())) {
            std::fprintf(stderr, "no frame after a move\n");
            return 1;
        }
        frame.values.push_back(clock.nsecsElapsed() / 1e6);
        frameCpu.values.push_back(cpuMs() - cpu0);
        ++made;

        // The card slides to its place: every frame until it is there, each on its own.
        while (board->property("sliding").toBool()) {
            QElapsedTimer frameClock;
            frameClock.start();
            const double frameCpu0 = cpuMs();
            if (!waitForFrame(view.get()))
                break;
            slideFrame.values.push_back(cpuMs() - frameCpu0);
            slideFrameWall.values.push_back(frameClock.nsecsElapsed() / 1e6);
        }

        if (made % 10 == 0) {
            // An undo and its redo, both measured as the undo.
            clock.restart();
            game->undo();
            waitForFrame(view.get());
            undoFrame.values.push_back(clock.nsecsElapsed() / 1e6);
            game->redo();
            waitForFrame(view.get());
        }
        if (made % 5 == 0) {
            // The game screen's one-second tick, while the game runs.
            clock.restart();
            QMetaObject::invokeMethod(board, "tick");
            if (waitForFrame(view.get()))
                tick.values.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    // The floor of any frame: the window redrawn with nothing changed.
    Series idleFrame {"unchanged frame (cpu)", {}};
    for (int i = 0; i < 30; ++i) {
        const double cpu0 = cpuMs();
        view->update();
        if (waitForFrame(view.get()))
            idleFrame.values.push_back(cpuMs() - cpu0);
    }

    std::printf("  %d moves over %d deal(s)\n", made, deals + 1);
    apply.print();
    frame.print();
    frameCpu.print();
    undoFrame.print();
    slideFrame.print();
    slideFrameWall.print();
    idleFrame.print();
    tick.print();

    // Tap-tap moves through the mouse: the second click to the frame that shows the move.
    SelectionNotifier *selection = providers.selection();
    Series tapTap {"tap-tap 2nd click to frame", {}};
    for (int attempt = 0; attempt < 200 && tapTap.values.size() < 10; ++attempt) {
        std::optional<MoveSuggestion> columnMove;
        for (const MoveSuggestion &hint : game->getHints()) {
            if (hint.from.type == LocationType::tableau && hint.to.type == LocationType::tableau) {
                columnMove = hint;
                break;
            }
        }
        if (!columnMove) {
            game->newNumberedGame(dealNumber++);
            waitForFrame(view.get());
            continue;
        }
        const auto from = topCardCentre(board, columnMove->from.index);
        const auto to = topCardCentre(board, columnMove->to.index);
        if (!from || !to) {
            std::fprintf(stderr, "no card to click\n");
            return 1;
        }
        selection->clearSelection();
        click(view.get(), *from);
        if (!waitUntil(
                selection, &SelectionNotifier::selectionChanged,
                [&] { return selection->hasSelection(); }, 2000)) {
            std::fprintf(stderr, "the first click selected nothing\n");
            return 1;
        }
        waitForFrame(view.get());
        const int before = game->moveCount();
        QElapsedTimer clock;
        clock.start();
        click(view.get(), *to);
        if (!waitUntil(
                game, &GameNotifier::stateChanged, [&] { return game->moveCount() != before; },
                3000)) {
            std::fprintf(stderr, "the second click moved nothing\n");
            return 1;
        }
        waitForFrame(view.get());
        tapTap.values.push_back(clock.nsecsElapsed() / 1e6);
    }
    tapTap.print();

    view.reset();
    Providers::setInstance(nullptr);
    return 0;
}
