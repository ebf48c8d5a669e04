#pragma once

#include <QObject>

#include <memory>

#include "services/audio_service.h"

namespace quillmar {

class GameNotifier;
class PreferenceStore;
class PreferencesNotifier;
class LanguageNotifier;
class SavingNotifier;
class SolutionNotifier;
class SolverNotifier;
class SelectionNotifier;
class SettingsNotifier;
class StatisticsNotifier;
class StorageService;
class WinnableDealer;

/// The root scope of the shared handles: one instance of each service and controller per run,
/// each made the first time something asks for it and kept until the Providers object goes.
///
/// `main` makes one Providers with the opened preference store and registers it with
/// setInstance(); the QML singletons GameNotifier, SelectionNotifier, SettingsNotifier and
/// StatisticsNotifier hand out the controllers of that instance. Tests make their own, with a
/// store on a temporary file and a silent or recording audio player.
class Providers : public QObject
{
    Q_OBJECT

public:
    /// `store` is not owned and must outlive this object. An empty `playerFactory` gives real
    /// Qt Multimedia players.
    explicit Providers(PreferenceStore *store = nullptr, AudioPlayerFactory playerFactory = {},
        QObject *parent = nullptr);
    ~Providers() override;

    /// The instance that QML's singletons use; nullptr until setInstance().
    [[nodiscard]] static Providers *instance();
    /// Registers `providers` (or nullptr) as that instance. A Providers that is destroyed while
    /// registered unregisters itself.
    static void setInstance(Providers *providers);

    /// The preference store given at construction; throws std::logic_error("Providers needs the
    /// opened preference store") when there is none.
    [[nodiscard]] PreferenceStore &preferenceStore();
    [[nodiscard]] StorageService &storageService();
    [[nodiscard]] AudioService &audioService();
    [[nodiscard]] GameNotifier *game();
    [[nodiscard]] SelectionNotifier *selection();
    /// Made at start-up by `main`, so that the stored sound and music switches apply at once.
    [[nodiscard]] SettingsNotifier *settings();
    [[nodiscard]] StatisticsNotifier *statistics();
    /// The options stored beside the settings record, each under its own key.
    [[nodiscard]] PreferencesNotifier *preferences();
    [[nodiscard]] SolverNotifier *solver();
    /// Plays a winning line on the table ("Show Solution").
    [[nodiscard]] SolutionNotifier *solution();
    /// Draws winnable deals for the game ("Winnable deals only").
    [[nodiscard]] WinnableDealer *winnableDealer();
    /// Tells the player when changes stop reaching the disk, and when they reach it again.
    [[nodiscard]] SavingNotifier *saving();
    /// The language the game speaks, stored under its own key. Made at start-up by `main`, so
    /// that the first screen already speaks it.
    [[nodiscard]] LanguageNotifier *language();

private:
    PreferenceStore *m_store;
    AudioPlayerFactory m_playerFactory;
    std::unique_ptr<StorageService> m_storage;
    std::unique_ptr<AudioService> m_audio;
    std::unique_ptr<StatisticsNotifier> m_statistics;
    std::unique_ptr<SettingsNotifier> m_settings;
    std::unique_ptr<GameNotifier> m_game;
    std::unique_ptr<SelectionNotifier> m_selection;
    std::unique_ptr<PreferencesNotifier> m_preferences;
    std::unique_ptr<WinnableDealer> m_dealer;
    std::unique_ptr<SolverNotifier> m_solver;
    std::unique_ptr<SolutionNotifier> m_solution;
    std::unique_ptr<SavingNotifier> m_saving;
    std::unique_ptr<LanguageNotifier> m_language;
};

} // namespace quillmar
