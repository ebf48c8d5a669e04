#include "providers/preferences_provider.h"

#include "services/preference_store.h"

namespace quillmar {

namespace {

const QString winnableDealsOnlyKey = QStringLiteral("winnable_deals_only");

bool readBool(const PreferenceStore &store, const QString &key, bool fallback)
{
    const auto text = store.getString(key);
    if (text == QStringLiteral("true"))
        return true;
    if (text == QStringLiteral("false"))
        return false;
    return fallback;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

PreferencesNotifier::PreferencesNotifier(PreferenceStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_winnableDealsOnly(readBool(store, winnableDealsOnlyKey, false))
{ }

void PreferencesNotifier::setWinnableDealsOnly(bool on)
{
    if (on == m_winnableDealsOnly)
        return;
    m_winnableDealsOnly = on;
    m_store.setString(winnableDealsOnlyKey, boolText(on));
    Q_EMIT winnableDealsOnlyChanged();
}

} // namespace quillmar
