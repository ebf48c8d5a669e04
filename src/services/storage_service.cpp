#include "services/storage_service.h"

#include "services/preference_store.h"

namespace quillmar {

namespace {

using Json = nlohmann::ordered_json;

// The object stored under `key`, or nothing when there is no entry or its text is not a JSON
// object.
std::optional<Json> readObject(const PreferenceStore &store, const QString &key)
{
    const std::optional<QString> text = store.getString(key);
    if (!text)
        return std::nullopt;
    Json json = Json::parse(text->toStdString(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

template<typename Record>
void write(PreferenceStore &store, const QString &key, const Record &record)
{
    try {
        // Compact text; invalid UTF-8 (our records hold none) is replaced rather than thrown.
        const std::string text
            = record.toJson().dump(-1, ' ', false, Json::error_handler_t::replace);
        store.setString(key, QString::fromStdString(text));
    } catch (...) {
        // A save that cannot be made is dropped: nobody waits for saves or looks at them.
    }
}

} // namespace

StorageService::StorageService(PreferenceStore &store)
    : m_store(store)
{ }

void StorageService::saveGameState(const GameState &state)
{
    try {
        // The saved game has a writer of its own, several times faster than the JSON tree
        // and giving the same text.
        m_store.setString(gameStateKey, QString::fromStdString(state.toJsonText()));
    } catch (...) {
        // A save that cannot be made is dropped: nobody waits for saves or looks at them.
    }
}

std::optional<GameState> StorageService::loadGameState() const
{
    try {
        const std::optional<QString> text = m_store.getString(gameStateKey);
        if (!text)
            return std::nullopt;
        return GameState::fromJsonText(text->toStdString());
    } catch (...) {
        return std::nullopt;
    }
}

void StorageService::clearGameState()
{
    m_store.remove(gameStateKey);
}

void StorageService::saveSettings(const GameSettings &settings)
{
    write(m_store, settingsKey, settings);
}

GameSettings StorageService::loadSettings() const
{
    try {
        if (const std::optional<Json> json = readObject(m_store, settingsKey)) {
            if (std::optional<GameSettings> settings = GameSettings::fromJson(*json))
                return *settings;
        }
    } catch (...) { }
    return GameSettings::defaults();
}

void StorageService::saveStatistics(const GameStatistics &statistics)
{
    write(m_store, statisticsKey, statistics);
}

GameStatistics StorageService::loadStatistics() const
{
    try {
        if (const std::optional<Json> json = readObject(m_store, statisticsKey)) {
            if (std::optional<GameStatistics> statistics = GameStatistics::fromJson(*json))
                return *statistics;
        }
    } catch (...) { }
    return GameStatistics::zero();
}

} // namespace quillmar
