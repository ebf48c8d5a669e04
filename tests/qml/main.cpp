#include <QDir>
#include <QMetaObject>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

#include "engine/game_engine.h"
#include "providers/game_provider.h"
#include "providers/providers.h"
#include "providers/settings_provider.h"
#include "providers/statistics_provider.h"
#include "screens/app_setup.h"
#include "services/audio_service.h"
#include "services/preference_store.h"

Q_IMPORT_QML_PLUGIN(QuillmarPlugin)

using namespace quillmar;

// What the QML tests use to arrange the store and the controllers between test functions.
// Reached from QML as the singleton `TestSupport`.
class TestSupport : public QObject
{
    Q_OBJECT

public:
    TestSupport(PreferenceStore *store, Providers *providers)
        : m_store(store), m_providers(providers)
    {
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

    // Removes the saved game, the settings and the statistics from the store.
    Q_INVOKABLE void clearStore()
    {
        for (const char *key : {"game_state", "settings", "statistics"})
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
        clearStore();
    }

private:
    PreferenceStore *m_store;
    Providers *m_providers;
};

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QString why;
        m_store = SettingsPreferenceStore::open(m_dir.filePath(QStringLiteral("store.ini")), &why);
        if (!m_store)
            qFatal("The test store cannot be opened: %s", qPrintable(why));
        m_providers = std::make_unique<Providers>(m_store.get(), SilentAudioPlayer::factory());
        Providers::setInstance(m_providers.get());
        m_support = std::make_unique<TestSupport>(m_store.get(), m_providers.get());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        setupApplication(engine);
        qmlRegisterSingletonInstance("QuillmarTest", 1, 0, "TestSupport", m_support.get());
    }

    void cleanupTestCase()
    {
        Providers::setInstance(nullptr);
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsPreferenceStore> m_store;
    std::unique_ptr<Providers> m_providers;
    std::unique_ptr<TestSupport> m_support;
};

QUICK_TEST_MAIN_WITH_SETUP(quillmar_qml, Setup)

#include "main.moc"
