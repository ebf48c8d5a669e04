#include "services/storage_service.h"

#include "services/preference_store.h"

namespace quillmar {

namespace {

using Json = nlohmann::ordered_json;

// The object in `text`, or nothing when it is not a JSON object.
std::optional<Json> parseObject(const QString &text)
{
    Json json = Json::parse(text.toStdString(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

std::optional<GameSettings> readSettings(const QString &text)
{
    try {
        if (text.size() > StorageService::largestRecordText)
            return std::nullopt;
        if (const std::optional<Json> json = parseObject(text))
            return GameSettings::fromJson(*json);
    } catch (...) { }
    return std::nullopt;
}

std::optional<GameStatistics> readStatistics(const QString &text)
{
    try {
        if (text.size() > StorageService::largestRecordText)
            return std::nullopt;
        if (const std::optional<Json> json = parseObject(text))
            return GameStatistics::fromJson(*json);
    } catch (...) { }
    return std::nullopt;
}

std::optional<GameState> readGameState(const QString &text)
{
    try {
        if (text.size() > StorageService::largestRecordText)
            return std::nullopt;
        return GameState::fromJsonText(text.toStdString());
    } catch (...) {
        return std::nullopt;
    }
}

// Whether the text stored under `key` is a record the game can read.
bool isReadable(const QString &key, const QString &text)
{
    if (key == StorageService::gameStateKey)
        return readGameState(text).has_value();
    if (key == StorageService::settingsKey)
        return readSettings(text).has_value();
    return readStatistics(text).has_value();
}

template<typename Record>
std::optional<QString> compactText(const Record &record)
{
    try {
        // Invalid UTF-8 (our records hold none) is replaced rather than thrown.
        return QString::fromStdString(
            record.toJson().dump(-1, ' ', false, Json::error_handler_t::replace));
    } catch (...) {
        // A save that cannot be made is dropped: nobody waits for saves or looks at them.
        return std::nullopt;
    }
}

} // namespace

StorageService::StorageService(PreferenceStore &store)
    : m_store(store)
{ }

bool StorageService::keepUnreadableTextAside(const QString &key)
{
    if (m_checked.contains(key))
        return true;
    const std::optional<QString> text = m_store.getString(key);
    if (text && !isReadable(key, *text)) {
        const QString kept = m_store.keepAside(key, *text);
        if (kept.isEmpty())
            return false; // tried again at the next save
        m_keptAside.append(kept);
    }
    m_checked.insert(key);
    return true;
}

void StorageService::dropOversizedText(const QString &key, const QString &text) const
{
    const QString kept = m_store.keepAside(key, text);
    if (kept.isEmpty())
        return; // left in the store until it can be kept
    m_keptAside.append(kept);
    m_store.remove(key);
}

void StorageService::saveGameState(const GameState &state)
{
    if (!keepUnreadableTextAside(gameStateKey))
        return;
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
    const std::optional<QString> text = m_store.getString(gameStateKey);
    if (!text)
        return std::nullopt;
    if (text->size() > largestRecordText) {
        dropOversizedText(gameStateKey, *text);
        return std::nullopt;
    }
    return readGameState(*text);
}

void StorageService::clearGameState()
{
    if (!keepUnreadableTextAside(gameStateKey))
        return;
    m_store.remove(gameStateKey);
}

void StorageService::saveSettings(const GameSettings &settings)
{
    if (!keepUnreadableTextAside(settingsKey))
        return;
    if (const std::optional<QString> text = compactText(settings))
        m_store.setString(settingsKey, *text);
}

GameSettings StorageService::loadSettings() const
{
    const std::optional<QString> text = m_store.getString(settingsKey);
    if (!text)
        return GameSettings::defaults();
    if (text->size() > largestRecordText) {
        dropOversizedText(settingsKey, *text);
        return GameSettings::defaults();
    }
    return readSettings(*text).value_or(GameSettings::defaults());
}

void StorageService::saveStatistics(const GameStatistics &statistics)
{
    if (!keepUnreadableTextAside(statisticsKey))
        return;
    if (const std::optional<QString> text = compactText(statistics))
        m_store.setString(statisticsKey, *text);
}

GameStatistics StorageService::loadStatistics() const
{
    const std::optional<QString> text = m_store.getString(statisticsKey);
    if (!text)
        return GameStatistics::zero();
    if (text->size() > largestRecordText) {
        dropOversizedText(statisticsKey, *text);
        return GameStatistics::zero();
    }
    return readStatistics(*text).value_or(GameStatistics::zero());
}

} // namespace quillmar
