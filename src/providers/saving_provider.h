#pragma once

#include <QObject>
#include <QString>

namespace quillmar {

class PreferenceStore;
struct StoreProblem;

/// What the player is told about saving. Play never waits for the store: when its changes stop
/// reaching the disk the player is told once, with the reason, while the store keeps trying
/// quietly; once they reach it again the player is told that too. A store that can be read but
/// not written from the start has its own message for the start of the run.
class SavingNotifier : public QObject
{
    Q_OBJECT
    /// False while changes do not reach the disk.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit SavingNotifier(PreferenceStore &store, QObject *parent = nullptr);
    ~SavingNotifier() override;

    [[nodiscard]] bool saving() const { return m_saving; }
    /// The message for the start of the run when nothing can be saved, naming the read-only
    /// folder or file (or why writes already failed); empty when the store can be written.
    Q_INVOKABLE QString openingNotice() const;

Q_SIGNALS:
    void savingChanged();
    /// A message for the player, to be shown once without stopping play.
    void notice(const QString &text);

private:
    void storeProblemChanged();
    static QString failureNotice(const StoreProblem &problem);

    PreferenceStore &m_store;
    bool m_saving = true;
};

} // namespace quillmar
