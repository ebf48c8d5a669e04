#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/game_engine.h"
#include "providers/game_provider.h"
#include "providers/language_provider.h"
#include "providers/preferences_provider.h"
#include "providers/providers.h"
#include "providers/settings_provider.h"
#include "providers/solution_provider.h"
#include "providers/solver_provider.h"
#include "providers/statistics_provider.h"
#include "providers/winnable_dealer.h"
#include "screens/app_setup.h"
#include "services/audio_service.h"
#include "services/preference_store.h"

Q_IMPORT_QML_PLUGIN(QuillmarPlugin)

using namespace quillmar;

// A silent player that writes down what it was asked to play, so that tests can tell an
// invalid-move sound from silence. All players of one run share the list.
class RecordingAudioPlayer final : public AudioPlayer
{
public:
    explicit RecordingAudioPlayer(std::shared_ptr<QStringList> played)
        : m_played(std::move(played))
    { }

    void play(const QString &assetName, Completion done) override
    {
        m_played->append(assetName.section(QLatin1Char('/'), -1));
        if (done)
            done(true);
    }
    bool stop() override { return true; }
    void setLooping(bool) override { }
    void setVolume(double) override { }
    void dispose() override { }

private:
    std::shared_ptr<QStringList> m_played;
};

// What the QML tests use to arrange the store and the controllers between test functions.
// Reached from QML as the singleton `TestSupport`.
class TestSupport : public QObject
{
    Q_OBJECT

public:
    TestSupport(PreferenceStore *store, QString storeFolder, Providers *providers,
        std::shared_ptr<QStringList> played)
        : m_store(store)
        , m_storeFolder(std::move(storeFolder))
        , m_providers(providers)
        , m_played(std::move(played))
    { }

    // Takes the store's folder away and puts a plain file in its place: from now on every write
    // of the store fails, whoever runs the tests. Returns whether that worked.
    Q_INVOKABLE bool breakStoreFolder()
    {
        QFile blocker(m_storeFolder + QStringLiteral(".blocker"));
        return QDir().rename(m_storeFolder, m_storeFolder + QStringLiteral(".away"))
            && blocker.open(QIODevice::WriteOnly) && blocker.rename(m_storeFolder);
    }

    // Puts the store's folder back; harmless when it is in place.
    Q_INVOKABLE bool mendStoreFolder()
    {
        if (QFileInfo(m_storeFolder).isDir())
            return true;
        return QFile::remove(m_storeFolder)
            && QDir().rename(m_storeFolder + QStringLiteral(".away"), m_storeFolder);
    }

    // Writes the store's pending changes now.
    Q_INVOKABLE void flushStore() { m_store->flush(); }

    // The text under `key` in the store's file as it is on the disk (QSettings would answer a
    // file of this process from its memory: a copy is read instead).
    Q_INVOKABLE QString storedTextOnDisk(const QString &key) const
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("copy.ini"));
        if (!QFile::copy(m_storeFolder + QStringLiteral("/store.ini"), copy))
            return {};
        return QSettings(copy, QSettings::IniFormat).value(key).toString();
    }

    // The text stored under `key`, or an empty string when there is none.
    Q_INVOKABLE QString storedText(const QString &key) const
    {
        return m_store->getString(key).value_or(QString());
    }

    Q_INVOKABLE bool hasStored(const QString &key) const
    {
        return m_store->getString(key).has_value();
    }

    Q_INVOKABLE void storeText(const QString &key, const QString &text)
    {
        m_store->setString(key, text);
    }

    // Removes the saved game, the settings, the statistics and the other preferences from the
    // store.
    Q_INVOKABLE void clearStore()
    {
        for (const char *key :
            {"game_state", "settings", "statistics", "animate_card_moves", "window_geometry"})
            m_store->remove(QString::fromLatin1(key));
    }

    // Stores a freshly dealt game as the saved game, with the given move count and status
    // (0 notStarted, 1 inProgress, 2 won, 3 lost). Returns the stored text.
    Q_INVOKABLE QString savedGameWithMoves(int moves, int status)
    {
        GameStateChanges changes;
        changes.moveCount = moves;
        changes.status = static_cast<GameStatus>(status);
        const GameState state = GameEngine::initializeGame().copyWith(changes);
        const QString text = QString::fromStdString(state.toJsonText());
        m_store->setString(QStringLiteral("game_state"), text);
        return text;
    }

    // Puts every controller back to its starting value and empties the store.
    Q_INVOKABLE void resetControllers()
    {
        m_providers->game()->resetToInitial();
        m_providers->selection()->clearSelection();
        m_providers->settings()->resetToDefaults();
        m_providers->statistics()->resetStatistics();
        m_providers->preferences()->resetTableOptions();
        m_providers->preferences()->setWinnableDealsOnly(false);
        m_providers->solution()->stop();
        m_providers->solution()->setStepIntervalMs(SolutionNotifier::defaultStepIntervalMs);
        clearStore();
    }

    // Makes the game controller hold a prepared position and clears the selection. `position`:
    //   tableau: up to 13 lists of short names ("10♠"), bottom card first (missing columns
    //            are empty);
    //   foundations: 4 numbers, how many cards lie on each foundation, from its ace up;
    //   moveCount, status (default 1, in progress) and elapsedSeconds (the game started that
    //   long ago; without it the game has no start time);
    //   complete: when true, every card of the deck not named is dealt into the columns left
    //   empty, so that the position holds all 52 cards (only such a game is offered for
    //   resuming).
    // Returns false, changing nothing, when a card name cannot be read.
    Q_INVOKABLE bool setGame(const QVariantMap &position)
    {
        GameState state = GameState::initial();
        const QVariantList columns = position.value(QStringLiteral("tableau")).toList();
        for (int c = 0; c < columns.size() && c < tableauColumnCount; ++c) {
            for (const QVariant &name : columns.at(c).toList()) {
                const std::optional<PlayingCard> card = cardNamed(name.toString());
                if (!card)
                    return false;
                state.tableau[std::size_t(c)].push_back(*card);
            }
        }
        const QVariantList heights = position.value(QStringLiteral("foundations")).toList();
        for (int f = 0; f < heights.size() && f < foundationCount; ++f) {
            for (int r = 0; r < heights.at(f).toInt() && r < rankCount; ++r)
                state.foundations[std::size_t(f)].push_back(
                    PlayingCard {Suit(f), Rank(r), CardId::random()});
        }
        if (position.value(QStringLiteral("complete")).toBool()) {
            Pile rest;
            for (const PlayingCard &card : Deck::standard().cards) {
                bool placed = false;
                for (const auto *piles : {&state.tableau, &state.foundations}) {
                    for (const Pile &pile : *piles) {
                        placed = placed
                            || std::any_of(pile.begin(), pile.end(), [&card](const PlayingCard &c) {
                                   return c.suit == card.suit && c.rank == card.rank;
                               });
                    }
                }
                if (!placed)
                    rest.push_back(card);
            }
            std::vector<std::size_t> empty;
            for (std::size_t c = 0; c < state.tableau.size(); ++c) {
                if (state.tableau[c].empty())
                    empty.push_back(c);
            }
            for (std::size_t i = 0; i < rest.size() && !empty.empty(); ++i)
                state.tableau[empty[i % empty.size()]].push_back(rest[i]);
        }
        state.moveCount = position.value(QStringLiteral("moveCount"), 0).toInt();
        state.status = GameStatus(position.value(QStringLiteral("status"), 1).toInt());
        if (position.contains(QStringLiteral("elapsedSeconds"))) {
            const auto elapsed
                = std::chrono::seconds(position.value(QStringLiteral("elapsedSeconds")).toInt());
            state.startTime
                = nowLocal() - std::chrono::duration_cast<std::chrono::microseconds>(elapsed);
        }
        m_providers->selection()->clearSelection();
        m_providers->game()->setState(std::make_shared<const GameState>(std::move(state)));
        return true;
    }

    // The current game as stored text, to compare with what was saved.
    Q_INVOKABLE QString currentGameText() const
    {
        return QString::fromStdString(m_providers->game()->state()->toJsonText());
    }

    // Announces a change of the application's state (a Qt::ApplicationState) to everything
    // that listens, as the platform's report of it would. QGuiApplication::applicationState()
    // itself is left alone: only the platform can change it.
    Q_INVOKABLE void announceApplicationState(int state)
    {
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationState(state));
    }

    // Types the key sequence `keys` ("Ctrl+Q") into `window`, as the platform would deliver it
    // (shortcuts included); TestCase's own key functions only reach the test's window.
    Q_INVOKABLE void pressKeys(QWindow *window, const QString &keys)
    {
        QTest::keySequence(window, QKeySequence(keys));
    }

    // Double-clicks `item` at (x, y), in its own coordinates. QTest stamps the four events of a
    // double click with one time, however long a busy machine takes between them, so that the
    // table always sees one quick double tap. (Two touches are stamped by the clock, and
    // TestCase's own double click stamps its two clicks half a second apart.)
    Q_INVOKABLE void doubleClick(QQuickItem *item, qreal x, qreal y)
    {
        const QPointF scene = item->mapToScene(QPointF(x, y));
        QTest::mouseDClick(item->window(), Qt::LeftButton, Qt::NoModifier, scene.toPoint());
    }

    // Waits at most `timeoutMs` until the work queued on this thread so far (the game's deferred
    // moves and the records of a finished game, a solver's answer) has been carried out: a task
    // queued now runs after all of it. False when the time ran out first.
    Q_INVOKABLE bool finishQueuedWork(int timeoutMs = 20000)
    {
        auto reached = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(
            this, [reached] { *reached = true; }, Qt::QueuedConnection);
        return QTest::qWaitFor([&reached] { return *reached; }, timeoutMs);
    }

    // Whether a card under `item` still waits out the double-tap interval before it reports a
    // single tap.
    Q_INVOKABLE bool tapWaiting(QQuickItem *item) const
    {
        if (!item)
            return false;
        if (item->property("tapIsPending").toBool())
            return true;
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.begin(), children.end(),
            [this](QQuickItem *child) { return tapWaiting(child); });
    }

    // Waits at most `timeoutMs` until nothing that input on `table` set going is still to come:
    // no card there waits to report a single tap, and the work queued meanwhile has been
    // carried out. False when the time ran out first.
    Q_INVOKABLE bool settle(QQuickItem *table, int timeoutMs = 20000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        if (!QTest::qWaitFor([this, table] { return !tapWaiting(table); }, timeoutMs))
            return false;
        return finishQueuedWork(int(std::max<qint64>(1, deadline.remainingTime())));
    }

    // Waits at most `timeoutMs` until the solver and the winnable-deal dealer have no search
    // left and whatever their last ones answered has been delivered (or dropped). False when the
    // time ran out first.
    Q_INVOKABLE bool finishSolverWork(int timeoutMs = 20000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        SolverNotifier *solver = m_providers->solver();
        WinnableDealer *dealer = m_providers->winnableDealer();
        if (!QTest::qWaitFor(
                [solver, dealer] { return solver->idle() && dealer->idle(); }, timeoutMs))
            return false;
        return finishQueuedWork(int(std::max<qint64>(1, deadline.remainingTime())));
    }

    // Speaks `code` from now on, relabelling the screens: a shipped language, or "pseudo", the
    // pseudo-translation built for the layout test. False when it cannot be loaded.
    Q_INVOKABLE bool speak(const QString &code)
    {
        const bool loaded = LanguageNotifier::install(code);
        if (m_engine)
            m_engine->retranslate();
        return loaded;
    }
    void setEngine(QQmlEngine *engine) { m_engine = engine; }

    // The sound effects played since the last call, by asset name, oldest first.
    Q_INVOKABLE QStringList takePlayedSounds()
    {
        QStringList played = *m_played;
        m_played->clear();
        return played;
    }

private:
    // The card whose short name is `name` ("10♠"), with a fresh id.
    static std::optional<PlayingCard> cardNamed(const QString &name)
    {
        for (int suit = 0; suit < suitCount; ++suit) {
            for (int rank = 0; rank < rankCount; ++rank) {
                PlayingCard card {Suit(suit), Rank(rank), CardId::random()};
                if (QString::fromStdString(card.shortName()) == name)
                    return card;
            }
        }
        return std::nullopt;
    }

    PreferenceStore *m_store;
    QString m_storeFolder;
    Providers *m_providers;
    std::shared_ptr<QStringList> m_played;
    QPointer<QQmlEngine> m_engine;
};

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QString why;
        // In a folder of its own, which tests can take away (TestSupport::breakStoreFolder).
        const QString folder = m_dir.filePath(QStringLiteral("store"));
        m_store = SettingsPreferenceStore::open(folder + QStringLiteral("/store.ini"), &why);
        if (!m_store)
            qFatal("The test store cannot be opened: %s", qPrintable(why));
        auto played = std::make_shared<QStringList>();
        m_providers = std::make_unique<Providers>(
            m_store.get(), [played] { return std::make_unique<RecordingAudioPlayer>(played); });
        Providers::setInstance(m_providers.get());
        // The language as the game starts it (English here: the tests run with LANGUAGE=en).
        static_cast<void>(m_providers->language());
        m_support = std::make_unique<TestSupport>(m_store.get(), folder, m_providers.get(), played);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        setupApplication(engine);
        m_providers->language()->addEngine(engine);
        m_support->setEngine(engine);
        qmlRegisterSingletonInstance("QuillmarTest", 1, 0, "TestSupport", m_support.get());
        // Pages come and go at once: no test here is about the page transitions, and waiting
        // for them made up much of the suites' time. The game keeps them.
        QQmlComponent pagesAtOnce(engine);
        pagesAtOnce.setData("import QtQml\nimport Quillmar\n"
                            "QtObject { Component.onCompleted: Router.animated = false }",
            QUrl(QStringLiteral("qrc:/quillmar_test/pages_at_once.qml")));
        std::unique_ptr<QObject> done(pagesAtOnce.create());
        if (!done)
            qFatal("The page transitions cannot be turned off: %s",
                qPrintable(pagesAtOnce.errorString()));
    }

    void cleanupTestCase() { Providers::setInstance(nullptr); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsPreferenceStore> m_store;
    std::unique_ptr<Providers> m_providers;
    std::unique_ptr<TestSupport> m_support;
};

QUICK_TEST_MAIN_WITH_SETUP(quillmar_qml, Setup)

#include "main.moc"
