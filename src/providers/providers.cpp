#include "providers/providers.h"

#include <stdexcept>

#include "providers/game_provider.h"
#include "providers/language_provider.h"
#include "providers/preferences_provider.h"
#include "providers/saving_provider.h"
#include "providers/settings_provider.h"
#include "providers/solution_provider.h"
#include "providers/solver_provider.h"
#include "providers/statistics_provider.h"
#include "providers/winnable_dealer.h"
#include "services/preference_store.h"
#include "services/storage_service.h"

namespace quillmar {

namespace {
Providers *s_instance = nullptr;
} // namespace

Providers::Providers(PreferenceStore *store, AudioPlayerFactory playerFactory, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_playerFactory(std::move(playerFactory))
{ }

Providers::~Providers()
{
    if (s_instance == this)
        s_instance = nullptr;
    // Controllers first (they use the services), then the players. The solver's threads stop
    // before the game they deal into goes.
    m_solution.reset();
    m_solver.reset();
    m_dealer.reset();
    m_saving.reset();
    m_preferences.reset();
    m_selection.reset();
    m_game.reset();
    m_settings.reset();
    m_statistics.reset();
    if (m_audio)
        m_audio->dispose();
    m_audio.reset();
    m_storage.reset();
}

Providers *Providers::instance()
{
    return s_instance;
}

void Providers::setInstance(Providers *providers)
{
    s_instance = providers;
}

PreferenceStore &Providers::preferenceStore()
{
    if (!m_store)
        throw std::logic_error("Providers needs the opened preference store");
    return *m_store;
}

SavingNotifier *Providers::saving()
{
    if (!m_saving)
        m_saving = std::make_unique<SavingNotifier>(preferenceStore());
    return m_saving.get();
}

StorageService &Providers::storageService()
{
    if (!m_storage)
        m_storage = std::make_unique<StorageService>(preferenceStore());
    return *m_storage;
}

AudioService &Providers::audioService()
{
    if (!m_audio)
        m_audio = std::make_unique<AudioService>(m_playerFactory);
    return *m_audio;
}

GameNotifier *Providers::game()
{
    if (!m_game) {
        m_game = std::make_unique<GameNotifier>(storageService(), audioService(), *statistics());
        // With "Winnable deals only" on, a new game is drawn by the dealer, which hands it back
        // through startDeal(); any other game arriving first calls the drawing off.
        WinnableDealer *dealer = winnableDealer();
        m_game->setDealer([this, dealer] {
            if (!preferences()->winnableDealsOnly())
                return false;
            dealer->deal();
            return true;
        });
        GameNotifier *game = m_game.get();
        QObject::connect(dealer, &WinnableDealer::dealt, game,
            [game](const GameState &deal) { game->startDeal(deal); });
        QObject::connect(game, &GameNotifier::stateChanged, dealer, &WinnableDealer::cancel);
    }
    return m_game.get();
}

WinnableDealer *Providers::winnableDealer()
{
    if (!m_dealer)
        m_dealer = std::make_unique<WinnableDealer>();
    return m_dealer.get();
}

SelectionNotifier *Providers::selection()
{
    if (!m_selection)
        m_selection = std::make_unique<SelectionNotifier>(*game());
    return m_selection.get();
}

SettingsNotifier *Providers::settings()
{
    if (!m_settings)
        m_settings = std::make_unique<SettingsNotifier>(storageService(), audioService());
    return m_settings.get();
}

LanguageNotifier *Providers::language()
{
    if (!m_language)
        m_language = std::make_unique<LanguageNotifier>(preferenceStore());
    return m_language.get();
}

PreferencesNotifier *Providers::preferences()
{
    if (!m_preferences)
        m_preferences = std::make_unique<PreferencesNotifier>(preferenceStore());
    return m_preferences.get();
}

StatisticsNotifier *Providers::statistics()
{
    if (!m_statistics) {
        m_statistics = std::make_unique<StatisticsNotifier>(storageService());
        // Asked only when the statistics are reset; the game controller may not exist yet.
        m_statistics->setGameInProgress([this]() -> std::optional<DateTime> {
            if (!m_game)
                return std::nullopt;
            const std::shared_ptr<const GameState> game = m_game->state();
            if (game->status != GameStatus::inProgress)
                return std::nullopt;
            return game->startTime.value_or(nowLocal());
        });
    }
    return m_statistics.get();
}

SolverNotifier *Providers::solver()
{
    if (!m_solver) {
        m_solver = std::make_unique<SolverNotifier>(*game());
        // The table covers itself while a deal is drawn, through SolverNotifier.dealing.
        m_solver->followDealer(winnableDealer());
        // "Warn when a move loses the win": the solver watches the moves while it is on.
        m_solver->setWatchMoves(preferences()->warnLostWin());
        QObject::connect(preferences(), &PreferencesNotifier::warnLostWinChanged, m_solver.get(),
            [this] { m_solver->setWatchMoves(preferences()->warnLostWin()); });
    }
    return m_solver.get();
}

SolutionNotifier *Providers::solution()
{
    if (!m_solution)
        m_solution = std::make_unique<SolutionNotifier>(*game(), *solver());
    return m_solution.get();
}

} // namespace quillmar
