// A seeded random-input run of the real main window: taps, double taps, drags, keys, resizes,
// screen changes, window closes and legal moves made with the mouse, for a bounded time. After
// every action the game must hold 52 distinct cards, no counter may be negative, every stored
// text must read back, and nothing may log a QML warning. A failure prints its seed and every
// action so far.
//
//   QUILLMAR_SOAK_SECONDS  how long to run (default 20)
//   QUILLMAR_SOAK_SEED     the seed (default: taken from the clock, and printed)
//   QUILLMAR_SOAK_TRACE    when set, print every action as it is made
//   QUILLMAR_SOAK_MEMORY   when set to N, print the memory in use every N seconds (one line,
//                          "soak-memory ..."): what bench/memory/sitting.sh reads
//
// The table is driven through the items it shows, found by type (columns, foundations, cards,
// buttons) rather than by pixel positions, so that changes to the layout do not break the run.

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/game_engine.h"
#include "providers/game_provider.h"
#include "providers/providers.h"
#include "providers/statistics_provider.h"
#include "screens/app_setup.h"
#include "services/audio_service.h"
#include "services/free_memory.h"
#include "services/preference_store.h"
#include "services/storage_service.h"

Q_IMPORT_QML_PLUGIN(QuillmarPlugin)

using namespace quillmar;

namespace {

QStringList g_qmlWarnings;
QtMessageHandler g_previousHandler = nullptr;

// Warnings from QML and JavaScript: any of them fails the run.
void recordMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    const bool fromQml = category.startsWith("qml") || category.startsWith("js")
        || category.startsWith("qt.qml") || message.contains(QLatin1String(".qml:"))
        || message.contains(QLatin1String("Binding loop"));
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml)
        g_qmlWarnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// The type name of a QML item without the suffix the engine adds ("TableauColumn_QMLTYPE_3").
QString typeName(const QObject *object)
{
    return QString::fromLatin1(object->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
}

bool isShown(const QQuickItem *item)
{
    if (!item->isVisible() || !item->isEnabled() || item->width() < 2 || item->height() < 2)
        return false;
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->opacity() <= 0.01)
            return false;
    }
    return true;
}

void collect(QQuickItem *item, QList<QQuickItem *> &out)
{
    if (!item->isVisible())
        return;
    static const QStringList wanted {QStringLiteral("TableauColumn"),
        QStringLiteral("FoundationPile"), QStringLiteral("CardWidget"),
        QStringLiteral("DraggableCard"), QStringLiteral("EmptyCardSlot")};
    // Piles and cards by type, anything that takes taps or drags by what it holds: a button,
    // a mouse area, or a tap or drag handler.
    bool takesInput = wanted.contains(typeName(item)) || item->inherits("QQuickAbstractButton")
        || item->inherits("QQuickMouseArea");
    if (!takesInput) {
        const auto handlers = item->children();
        takesInput = std::any_of(handlers.begin(), handlers.end(),
            [](const QObject *child) { return child->inherits("QQuickPointerHandler"); });
    }
    if (takesInput && isShown(item))
        out << item;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, out);
}

// Resident memory of this process in KiB, where /proc tells it; 0 elsewhere.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// One line of memory figures: resident memory, and with glibc what the allocator has handed
// out, what it keeps free for later, and its blocks mapped on their own.
void printMemory(qint64 elapsedMs)
{
#ifdef __GLIBC__
    const struct mallinfo2 info = mallinfo2();
    std::printf("soak-memory s=%lld rss-kib=%ld heap-used-kib=%zu heap-free-kib=%zu "
                "mmap-kib=%zu\n",
        static_cast<long long>(elapsedMs / 1000), residentKiB(), info.uordblks / 1024,
        info.fordblks / 1024, info.hblkhd / 1024);
#else
    std::printf("soak-memory s=%lld rss-kib=%ld\n", static_cast<long long>(elapsedMs / 1000),
        residentKiB());
#endif
    std::fflush(stdout);
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

public:
    TestSoak()
    {
        m_seconds = qEnvironmentVariableIsSet("QUILLMAR_SOAK_SECONDS")
            ? qEnvironmentVariableIntValue("QUILLMAR_SOAK_SECONDS")
            : 20;
        bool ok = false;
        m_seed = qEnvironmentVariable("QUILLMAR_SOAK_SEED").toULongLong(&ok);
        if (!ok)
            m_seed = quint64(QDateTime::currentMSecsSinceEpoch());
        m_rng.seed(m_seed);
        m_trace = qEnvironmentVariableIsSet("QUILLMAR_SOAK_TRACE");
        m_memoryEvery = qEnvironmentVariableIntValue("QUILLMAR_SOAK_MEMORY");
    }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }

    QString where(const QQuickItem *item, QPointF at) const
    {
        QString name = typeName(item);
        if (!item->objectName().isEmpty())
            name += QLatin1Char('"') + item->objectName() + QLatin1Char('"');
        return QStringLiteral("%1 at %2,%3").arg(name).arg(int(at.x())).arg(int(at.y()));
    }

    // A point inside `item`, in window coordinates: often low in the item, where the top card
    // of a column lies.
    QPoint pointIn(const QQuickItem *item)
    {
        const double x = std::uniform_real_distribution<double>(0.2, 0.8)(m_rng) * item->width();
        const double low = chance(0.6) ? 0.7 : 0.05;
        const double y
            = std::uniform_real_distribution<double>(low, std::min(0.97, low + 0.3))(m_rng)
            * item->height();
        const QPointF scene = item->mapToScene(QPointF(x, y));
        return QPoint(std::clamp(int(scene.x()), 0, m_window->width() - 1),
            std::clamp(int(scene.y()), 0, m_window->height() - 1));
    }

    QQuickItem *randomTarget()
    {
        QList<QQuickItem *> items;
        collect(m_window->contentItem(), items);
        // Popups (dialogs, the menu sheet) live on the overlay layer.
        if (QQuickItem *overlay = m_window->contentItem()->parentItem()) {
            for (QQuickItem *child : overlay->childItems()) {
                if (child != m_window->contentItem())
                    collect(child, items);
            }
        }
        if (items.isEmpty())
            return nullptr;
        // A run that spends its time in the menus tests little of the game: the table's piles
        // and cards, the ways into a game and the hint and finish buttons are picked far more
        // often than everything else.
        std::vector<double> weights;
        weights.reserve(std::size_t(items.size()));
        for (const QQuickItem *item : std::as_const(items))
            weights.push_back(weightOf(item));
        std::discrete_distribution<int> choose(weights.begin(), weights.end());
        return items.at(choose(m_rng));
    }

    static double weightOf(const QQuickItem *item)
    {
        static const QStringList piles {QStringLiteral("TableauColumn"),
            QStringLiteral("FoundationPile"), QStringLiteral("CardWidget"),
            QStringLiteral("DraggableCard"), QStringLiteral("EmptyCardSlot")};
        static const QStringList waysIn {QStringLiteral("resumeButton"),
            QStringLiteral("newGameButton"), QStringLiteral("hintButton"),
            QStringLiteral("finishButton")};
        if (piles.contains(typeName(item)))
            return 8;
        static const QStringList waysOn {QStringLiteral("New Game"), QStringLiteral("Play Again"),
            QStringLiteral("Resume Game"), QStringLiteral("Undo")};
        if (waysIn.contains(item->objectName())
            || (item->inherits("QQuickAbstractButton")
                && waysOn.contains(item->property("text").toString())))
            return 6;
        return 1;
    }

    void note(const QString &action)
    {
        m_actions << action;
        if (m_trace)
            std::printf("soak: %s\n", qPrintable(action));
    }

    // The item that shows `location`'s pile (a column or a foundation), if the table is shown.
    QQuickItem *pileItem(const CardLocation &location) const
    {
        QList<QQuickItem *> items;
        collect(m_window->contentItem(), items);
        const bool column = location.type == LocationType::tableau;
        const QString type
            = column ? QStringLiteral("TableauColumn") : QStringLiteral("FoundationPile");
        const char *index = column ? "columnIndex" : "foundationIndex";
        for (QQuickItem *item : std::as_const(items)) {
            if (typeName(item) == type && item->property(index).toInt() == location.index)
                return item;
        }
        return nullptr;
    }

    // Where a pile's top card is drawn (the lowest card of a column), in window coordinates.
    QPoint topCardPoint(QQuickItem *pile)
    {
        QList<QQuickItem *> items;
        collect(pile, items);
        QQuickItem *top = pile;
        for (QQuickItem *item : std::as_const(items)) {
            if (typeName(item) == QLatin1String("DraggableCard")
                && (top == pile || item->mapToScene({}).y() > top->mapToScene({}).y()))
                top = item;
        }
        const QPointF centre = top->mapToScene(QPointF(top->width() / 2, top->height() / 2));
        return QPoint(std::clamp(int(centre.x()), 0, m_window->width() - 1),
            std::clamp(int(centre.y()), 0, m_window->height() - 1));
    }

    // One of the moves the game would hint, made with the mouse as a player makes it: a drag,
    // two taps, or a double tap for a card that goes home. Random input alone seldom finds a
    // legal move; this keeps games going and finishing.
    void playLegalMove()
    {
        const std::vector<MoveSuggestion> moves
            = GameEngine::getHints(*m_providers->game()->state());
        if (moves.empty())
            return;
        const MoveSuggestion &move = moves.at(std::size_t(pick(int(moves.size()))));
        QQuickItem *from = pileItem(move.from);
        QQuickItem *to = pileItem(move.to);
        if (!from || !to)
            return;
        const QPoint a = topCardPoint(from);
        const QPoint b = topCardPoint(to);
        const int how = pick(3);
        if (how == 0 && move.to.type == LocationType::foundation) {
            note(QStringLiteral("double tap to send home ") + where(from, a));
            QTest::mouseDClick(m_window, Qt::LeftButton, {}, a);
        } else if (how == 1) {
            note(QStringLiteral("tap %1, then %2").arg(where(from, a), where(to, b)));
            QTest::mouseClick(m_window, Qt::LeftButton, {}, a);
            QTest::qWait(pick(2) == 0 ? 10 : 450);
            QTest::mouseClick(m_window, Qt::LeftButton, {}, b);
        } else {
            note(QStringLiteral("drag the move %1 to %2").arg(where(from, a), where(to, b)));
            QTest::mousePress(m_window, Qt::LeftButton, {}, a);
            for (int i = 1; i <= 4; ++i)
                QTest::mouseMove(m_window, a + (b - a) * i / 4, 10);
            QTest::mouseRelease(m_window, Qt::LeftButton, {}, b, 10);
        }
    }

    void act()
    {
        if (chance(0.2)) {
            playLegalMove();
            QTest::qWait(pick(30));
            return;
        }
        const int kind = pick(100);
        if (kind < 57) {
            // A tap, or from 45 on a double tap.
            QQuickItem *target = randomTarget();
            if (!target)
                return;
            const QPoint at = pointIn(target);
            const bool twice = kind >= 45;
            note((twice ? QStringLiteral("double tap ") : QStringLiteral("tap "))
                + where(target, at));
            if (twice)
                QTest::mouseDClick(m_window, Qt::LeftButton, {}, at);
            else
                QTest::mouseClick(m_window, Qt::LeftButton, {}, at);
        } else if (kind < 75) {
            QQuickItem *from = randomTarget();
            QQuickItem *to = randomTarget();
            if (!from || !to)
                return;
            const QPoint a = pointIn(from);
            const QPoint b = pointIn(to);
            note(QStringLiteral("drag %1 to %2").arg(where(from, a), where(to, b)));
            QTest::mousePress(m_window, Qt::LeftButton, {}, a);
            const int steps = 2 + pick(6);
            for (int i = 1; i <= steps; ++i) {
                QTest::mouseMove(m_window, a + (b - a) * i / steps, 10);
            }
            QTest::mouseRelease(m_window, Qt::LeftButton, {}, b, 10);
        } else if (kind < 87) {
            static const std::pair<int, Qt::KeyboardModifiers> keys[]
                = {{Qt::Key_Escape, {}}, {Qt::Key_Back, {}}, {Qt::Key_Z, Qt::ControlModifier},
                    {Qt::Key_Y, Qt::ControlModifier},
                    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                    {Qt::Key_N, Qt::ControlModifier}, {Qt::Key_H, {}}, {Qt::Key_Space, {}},
                    {Qt::Key_Return, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Left, {}},
                    {Qt::Key_Right, {}}, {Qt::Key_Up, {}}, {Qt::Key_Down, {}}, {Qt::Key_A, {}},
                    {Qt::Key_U, {}}, {Qt::Key_F, {}}, {Qt::Key_1, {}}, {Qt::Key_0, {}}};
            const auto &[key, modifiers] = keys[pick(int(std::size(keys)))];
            note(QStringLiteral("key %1 (modifiers %2)").arg(key).arg(int(modifiers)));
            QTest::keyClick(m_window, Qt::Key(key), modifiers);
        } else if (kind < 93) {
            const QSize size(360 + pick(1300), 480 + pick(600));
            note(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
            m_window->resize(size);
        } else if (kind < 96) {
            const QList<QScreen *> screens = QGuiApplication::screens();
            QScreen *screen = screens.at(pick(int(screens.size())));
            note(QStringLiteral("move to screen %1").arg(screen->name()));
            m_window->setScreen(screen);
        } else {
            note(QStringLiteral("close and reopen the window"));
            m_window->close();
            QTest::qWait(pick(50));
            m_window->show();
        }
        QTest::qWait(pick(4) == 0 ? 40 + pick(400) : pick(30));
    }

    // Empty when everything holds; otherwise what does not. Runs after every action, so it is
    // kept cheap: the cards are counted in a bit mask, and a stored text is read back only when
    // it differs from the last one that read back (most actions store nothing new).
    QString check()
    {
        const GameState &state = *m_providers->game()->state();
        if (state.status != GameStatus::notStarted) {
            std::uint64_t seen = 0;
            std::size_t count = 0;
            for (const auto *piles : {&state.tableau, &state.foundations}) {
                for (const Pile &pile : *piles) {
                    for (const PlayingCard &card : pile) {
                        if (int(card.suit) > 3 || int(card.rank) > 12)
                            return QStringLiteral("a card that does not exist");
                        seen |= std::uint64_t(1) << (int(card.suit) * 13 + int(card.rank));
                        ++count;
                    }
                }
            }
            const int distinct = std::popcount(seen);
            if (count != 52 || distinct != 52)
                return QStringLiteral("%1 cards, %2 distinct").arg(count).arg(distinct);
        }
        if (state.moveCount < 0 || m_providers->game()->elapsedSeconds() < 0)
            return QStringLiteral("negative move count or time");
        const GameStatistics &s = *m_providers->statistics()->state();
        for (const int value : {s.gamesPlayed, s.gamesWon, s.totalMoves, s.totalTimeSeconds,
                 s.currentStreak, s.bestStreak, s.totalScore, s.bestMoves.value_or(0),
                 s.bestTimeSeconds.value_or(0), s.bestScore.value_or(0)}) {
            if (value < 0)
                return QStringLiteral("a negative statistic");
        }
        // Whether the text stored under `key` is absent, the one read back last time, or reads
        // back now (and is remembered as such).
        const auto readsBack = [this](const QString &key, QString &lastGood, auto reader) {
            const auto text = m_store->getString(key);
            if (!text || *text == lastGood)
                return true;
            if (!reader(text->toStdString()))
                return false;
            lastGood = *text;
            return true;
        };
        if (!readsBack(StorageService::gameStateKey, m_gameReadBack,
                [](const std::string &text) { return GameState::fromJsonText(text).has_value(); }))
            return QStringLiteral("the stored game does not read back");
        const auto parse = [](const std::string &text) {
            return nlohmann::ordered_json::parse(text, nullptr, false);
        };
        if (!readsBack(StorageService::settingsKey, m_settingsReadBack,
                [&parse](const std::string &text) {
                    return GameSettings::fromJson(parse(text)).has_value();
                })
            || !readsBack(StorageService::statisticsKey, m_statisticsReadBack,
                [&parse](const std::string &text) {
                    return GameStatistics::fromJson(parse(text)).has_value();
                }))
            return QStringLiteral("stored settings or statistics do not read back");
        if (!g_qmlWarnings.isEmpty())
            return QStringLiteral("QML warning: ") + g_qmlWarnings.join(QLatin1String(" | "));
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dir.isValid());
        QString why;
        m_store = SettingsPreferenceStore::open(m_dir.filePath(QStringLiteral("prefs.ini")), &why);
        QVERIFY2(m_store, qPrintable(why));
        m_providers = std::make_unique<Providers>(m_store.get(), SilentAudioPlayer::factory());
        Providers::setInstance(m_providers.get());
        static_cast<void>(m_providers->settings());
        g_previousHandler = qInstallMessageHandler(recordMessages);

        m_engine = std::make_unique<QQmlApplicationEngine>();
        setupApplication(m_engine.get());
        m_engine->load(QUrl(QStringLiteral("qrc:/Quillmar/Main.qml")));
        QVERIFY(!m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void randomInput()
    {
        std::printf("soak: seed %llu, %d seconds (QUILLMAR_SOAK_SEED, QUILLMAR_SOAK_SECONDS)\n",
            static_cast<unsigned long long>(m_seed), m_seconds);
        std::fflush(stdout);
        QElapsedTimer clock;
        clock.start();
        qint64 nextMemory = 0;
        while (clock.elapsed() < qint64(m_seconds) * 1000) {
            if (m_memoryEvery > 0 && clock.elapsed() >= nextMemory) {
                printMemory(clock.elapsed());
                nextMemory += qint64(m_memoryEvery) * 1000;
            }
            act();
            const QString problem = check();
            const int moves = m_providers->game()->state()->moveCount;
            if (moves > m_lastMoveCount)
                m_movesMade += moves - m_lastMoveCount;
            m_lastMoveCount = moves;
            if (!problem.isEmpty()) {
                QString report = QStringLiteral("seed %1, after %2 actions: %3\nactions:\n")
                                     .arg(m_seed)
                                     .arg(m_actions.size())
                                     .arg(problem);
                for (qsizetype i = 0; i < m_actions.size(); ++i)
                    report += QStringLiteral("  %1. %2\n").arg(i + 1).arg(m_actions.at(i));
                QFAIL(qPrintable(report));
            }
        }
        if (m_memoryEvery > 0)
            printMemory(clock.elapsed());
        std::printf("soak: %lld actions, %d games played, %d moves made\n",
            static_cast<long long>(m_actions.size()),
            m_providers->statistics()->state()->gamesPlayed, m_movesMade);
        QVERIFY(m_actions.size() > 0);
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        qInstallMessageHandler(g_previousHandler);
        Providers::setInstance(nullptr);
        m_providers.reset();
        m_store.reset();
    }

private:
    int m_seconds = 20;
    int m_memoryEvery = 0;
    bool m_trace = false;
    quint64 m_seed = 0;
    std::mt19937_64 m_rng;
    QStringList m_actions;
    int m_lastMoveCount = 0;
    int m_movesMade = 0;
    // The stored texts that read back at the last check.
    QString m_gameReadBack;
    QString m_settingsReadBack;
    QString m_statisticsReadBack;
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsPreferenceStore> m_store;
    std::unique_ptr<Providers> m_providers;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

int main(int argc, char *argv[])
{
    // As the game's own main does.
    tuneAllocatorForLongRuns();
    // Offscreen, two screens of different size and pixel ratio, so that moving the window
    // between them is a real change.
    QTemporaryDir configDir;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && configDir.isValid()) {
        const QString path = configDir.filePath(QStringLiteral("screens.json"));
        QFile config(path);
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [
                {"name": "wide", "x": 0, "y": 0, "width": 1280, "height": 800,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                {"name": "dense", "x": 1280, "y": 0, "width": 1920, "height": 1080,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
        }
    }
    QGuiApplication app(argc, argv);
    TestSoak test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_soak.moc"
