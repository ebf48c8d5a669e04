#include "providers/saving_provider.h"

#include "services/preference_store.h"

namespace quillmar {

SavingNotifier::SavingNotifier(PreferenceStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_saving(store.writeProblem().isEmpty())
{
    m_store.setWriteProblemListener([this] { storeProblemChanged(); });
}

SavingNotifier::~SavingNotifier()
{
    m_store.setWriteProblemListener({});
}

QString SavingNotifier::openingNotice() const
{
    if (m_saving)
        return {};
    if (m_store.openedReadOnly())
        return QStringLiteral("Nothing will be saved: %1.").arg(m_store.writeProblem());
    // Writes failed before anyone was listening.
    return failureNotice(m_store.writeProblem());
}

QString SavingNotifier::failureNotice(const QString &problem)
{
    return QStringLiteral("Progress cannot be saved: %1. The game keeps trying.").arg(problem);
}

void SavingNotifier::storeProblemChanged()
{
    const QString problem = m_store.writeProblem();
    // Told once per change between saving and not saving; a new reason for the same trouble
    // (the folder became read-only while the disk was full) is not news to the player.
    if (problem.isEmpty() == m_saving)
        return;
    m_saving = problem.isEmpty();
    Q_EMIT savingChanged();
    Q_EMIT notice(
        m_saving ? QStringLiteral("Progress is being saved again.") : failureNotice(problem));
}

} // namespace quillmar
