#include "services/storage_service.h"

#include "services/log_categories.h"
#include "services/preference_store.h"

namespace quillmar {

namespace {

using Json = nlohmann::ordered_json;

// The record in `text`, read by `fromJson` from its JSON object; nothing when the text is not
// such a record. What kept it from being read goes to the storage log, named by `key`.
template<typename Record, typename FromJson>
std::optional<Record> readRecord(const QString &key, const QString &text, FromJson fromJson)
{
    try {
        if (text.size() > StorageService::largestRecordText) {
            qCWarning(lcStorage,
                "%s: the stored text is %lld characters long, over the %lld "
                "a record may have; the fallback is used",
                qUtf8Printable(key), qlonglong(text.size()),
                qlonglong(StorageService::largestRecordText));
            return std::nullopt;
        }
        const Json json = Json::parse(text.toStdString(), nullptr, /*allow_exceptions=*/false);
        if (json.is_discarded()) {
            qCWarning(lcStorage, "%s: the stored text is not JSON; the fallback is used",
                qUtf8Printable(key));
            return std::nullopt;
        }
        if (!json.is_object()) {
            qCWarning(lcStorage,
                "%s: the stored JSON is not an object (its type: %s); the fallback is used",
                qUtf8Printable(key), json.type_name());
            return std::nullopt;
        }
        std::optional<Record> record = fromJson(json);
        if (!record)
            qCWarning(lcStorage,
                "%s: a field of the stored JSON is missing, of the wrong type or "
                "out of range; the fallback is used",
                qUtf8Printable(key));
        return record;
    } catch (const std::exception &e) {
        qCWarning(lcStorage, "%s: the stored text could not be read (%s); the fallback is used",
            qUtf8Printable(key), e.what());
    } catch (...) {
        qCWarning(lcStorage,
            "%s: the stored text could not be read (an unknown exception); the "
            "fallback is used",
            qUtf8Printable(key));
    }
    return std::nullopt;
}

std::optional<GameSettings> readSettings(const QString &text)
{
    return readRecord<GameSettings>(StorageService::settingsKey, text,
        [](const Json &json) { return GameSettings::fromJson(json); });
}

std::optional<GameStatistics> readStatistics(const QString &text)
{
    return readRecord<GameStatistics>(StorageService::statisticsKey, text,
        [](const Json &json) { return GameStatistics::fromJson(json); });
}

std::optional<GameState> readGameState(const QString &text)
{
    const QString &key = StorageService::gameStateKey;
    try {
        if (text.size() > StorageService::largestRecordText) {
            qCWarning(lcStorage,
                "%s: the stored text is %lld characters long, over the %lld "
                "a record may have; no game is resumed",
                qUtf8Printable(key), qlonglong(text.size()),
                qlonglong(StorageService::largestRecordText));
            return std::nullopt;
        }
        std::optional<GameState> state = GameState::fromJsonText(text.toStdString());
        if (!state)
            qCWarning(lcStorage,
                "%s: the stored text is not a saved game (not JSON, or a field "
                "missing, of the wrong type or out of range); no game is resumed",
                qUtf8Printable(key));
        return state;
    } catch (const std::exception &e) {
        qCWarning(lcStorage, "%s: the stored text could not be read (%s); no game is resumed",
            qUtf8Printable(key), e.what());
    } catch (...) {
        qCWarning(lcStorage,
            "%s: the stored text could not be read (an unknown exception); no "
            "game is resumed",
            qUtf8Printable(key));
    }
    return std::nullopt;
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

// A save that cannot be made is dropped: nobody waits for saves or looks at them. The storage
// log says why.
void reportDroppedSave(const QString &key, const char *why)
{
    qCWarning(lcStorage, "%s: the record could not be written as text (%s); this save is dropped",
        qUtf8Printable(key), why);
}

template<typename Record>
std::optional<QString> compactText(const QString &key, const Record &record)
{
    try {
        // Invalid UTF-8 (our records hold none) is replaced rather than thrown.
        return QString::fromStdString(
            record.toJson().dump(-1, ' ', false, Json::error_handler_t::replace));
    } catch (const std::exception &e) {
        reportDroppedSave(key, e.what());
    } catch (...) {
        reportDroppedSave(key, "an unknown exception");
    }
    return std::nullopt;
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
        if (kept.isEmpty()) {
            qCWarning(lcStorage,
                "%s: the unreadable text cannot be kept aside; it is left in "
                "place and this save or removal waits",
                qUtf8Printable(key));
            return false; // tried again at the next save
        }
        qCWarning(lcStorage, "%s: the unreadable text was kept aside in %s", qUtf8Printable(key),
            qUtf8Printable(kept));
        m_keptAside.append(kept);
    }
    m_checked.insert(key);
    return true;
}

void StorageService::dropOversizedText(const QString &key, const QString &text) const
{
    const QString kept = m_store.keepAside(key, text);
    if (kept.isEmpty()) {
        qCWarning(lcStorage, "%s: the oversized text cannot be kept aside; it stays in the store",
            qUtf8Printable(key));
        return; // left in the store until it can be kept
    }
    qCWarning(lcStorage,
        "%s: the oversized text (%lld characters) was kept aside in %s and "
        "dropped from the store",
        qUtf8Printable(key), qlonglong(text.size()), qUtf8Printable(kept));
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
    } catch (const std::exception &e) {
        reportDroppedSave(gameStateKey, e.what());
    } catch (...) {
        reportDroppedSave(gameStateKey, "an unknown exception");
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
    if (const std::optional<QString> text = compactText(settingsKey, settings))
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
    if (const std::optional<QString> text = compactText(statisticsKey, statistics))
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
