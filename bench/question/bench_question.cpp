// "Can I still win?" on fresh deals, asked the way the game asks it: through the app's
// SolverNotifier (its thread pool, its time budget and its walk back through the moves), timed
// from askCanStillWin() to the answered() signal on the user-interface thread.
//
//   quillmar_bench_question [deals]   (default 300)
//
// Each deal is a fresh random one from the game's own dealer, as "New Game" makes it. The
// events the deal leaves queued on the user-interface thread (by all signs the preference store
// writing its file) are handled before the question, as they are before a player can tap; their
// time is printed too, since a question asked in the same callback as the deal waits for
// them. Prints
// the median, 95th percentile and maximum wall time in milliseconds and how the answers split,
// then the same figures for an empty task sent to a thread pool and answered back the same
// way: the part of the time that is the hop between threads, not the search.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/game_engine.h"
#include "providers/game_provider.h"
#include "providers/providers.h"
#include "providers/solver_provider.h"
#include "services/audio_service.h"
#include "services/preference_store.h"

using namespace quillmar;

namespace {

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    // Nearest rank.
    auto rank = static_cast<std::size_t>(p * double(values.size()) + 0.999999);
    rank = std::clamp<std::size_t>(rank, 1, values.size());
    return values[rank - 1];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int deals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;

    QTemporaryDir dir;
    QString why;
    auto store = SettingsPreferenceStore::open(dir.filePath(QStringLiteral("bench.ini")), &why);
    if (!store) {
        std::fprintf(stderr, "cannot open a store: %s\n", qPrintable(why));
        return 1;
    }
    Providers providers(store.get(), SilentAudioPlayer::factory());
    GameNotifier *game = providers.game();
    SolverNotifier *solver = providers.solver();

    std::vector<double> times;
    std::vector<double> queued;
    int kinds[4] = {};
    for (int i = 0; i < deals; ++i) {
        game->startDeal(GameEngine::initializeGame());
        QElapsedTimer queue;
        queue.start();
        QCoreApplication::processEvents();
        queued.push_back(double(queue.nsecsElapsed()) / 1e6);
        QEventLoop loop;
        int kind = 0;
        const auto connection = QObject::connect(
            solver, &SolverNotifier::answered, &loop, [&](int k, const QString &, int) {
                kind = k;
                loop.quit();
            });
        QElapsedTimer timer;
        timer.start();
        solver->askCanStillWin();
        loop.exec();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        QObject::disconnect(connection);
        ++kinds[std::clamp(kind, 0, 3)];
    }
    std::printf("%d fresh deals: median %.2f ms, 95th percentile %.2f ms, max %.2f ms\n", deals,
        percentile(times, 0.5), percentile(times, 0.95), percentile(times, 1.0));
    std::printf("answers: %d winnable, %d no longer winnable, %d undecided\n",
        kinds[SolverNotifier::Winnable], kinds[SolverNotifier::NoLongerWinnable],
        kinds[SolverNotifier::Undecided]);

    std::printf(
        "events a deal leaves queued: median %.2f ms, 95th percentile %.2f ms, max %.2f ms\n",
        percentile(queued, 0.5), percentile(queued, 0.95), percentile(queued, 1.0));

    QThreadPool pool;
    std::vector<double> hops;
    for (int i = 0; i < deals; ++i) {
        QEventLoop loop;
        QElapsedTimer timer;
        timer.start();
        pool.start(
            [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
        loop.exec();
        hops.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("thread hop alone: median %.2f ms, 95th percentile %.2f ms, max %.2f ms\n",
        percentile(hops, 0.5), percentile(hops, 0.95), percentile(hops, 1.0));
    return 0;
}
