#pragma once

#include <QObject>

namespace quillmar {

class PreferenceStore;

/// Options beyond the settings record, each under its own preference key. A setter that
/// changes a value notifies and writes it to the store at once; a missing or unreadable stored
/// value gives the default.
class PreferencesNotifier : public QObject
{
    Q_OBJECT
    /// New deals are drawn until the solver proves one winnable. Key "winnable_deals_only",
    /// "true"/"false", default false.
    Q_PROPERTY(bool winnableDealsOnly READ winnableDealsOnly WRITE setWinnableDealsOnly NOTIFY
            winnableDealsOnlyChanged)

public:
    explicit PreferencesNotifier(PreferenceStore &store, QObject *parent = nullptr);

    [[nodiscard]] bool winnableDealsOnly() const { return m_winnableDealsOnly; }
    void setWinnableDealsOnly(bool on);

Q_SIGNALS:
    void winnableDealsOnlyChanged();

private:
    PreferenceStore &m_store;
    bool m_winnableDealsOnly = false;
};

} // namespace quillmar
