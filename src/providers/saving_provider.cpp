#include "providers/saving_provider.h"

#include <QCoreApplication>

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
    if (!m_store.openedReadOnly()) {
        // Writes failed before anyone was listening.
        return failureNotice(m_store.writeProblemDetail());
    }
    const StoreProblem problem = m_store.writeProblemDetail();
    switch (problem.reason) {
    case StoreProblem::Reason::folderReadOnly:
        //: Told at the start when the game can read its settings but never write them.
        return QCoreApplication::translate(
            "quillmar::SavingNotifier", "Nothing will be saved: the folder %1 is read-only.")
            .arg(problem.path);
    case StoreProblem::Reason::fileUnreadable:
        return QCoreApplication::translate(
            "quillmar::SavingNotifier", "Nothing will be saved: %1 cannot be read.")
            .arg(problem.path);
    case StoreProblem::Reason::damagedNoCopy:
        return QCoreApplication::translate("quillmar::SavingNotifier",
            "Nothing will be saved: the settings in %1 are damaged, and no copy of them can be "
            "kept beside them.")
            .arg(problem.path);
    case StoreProblem::Reason::damagedNotRepaired:
        //: %1 the settings file, %2 the copy of it that was kept.
        return QCoreApplication::translate("quillmar::SavingNotifier",
            "Nothing will be saved: the settings in %1 are damaged and cannot be repaired; a "
            "copy is kept in %2.")
            .arg(problem.path, problem.copy);
    default:
        return QCoreApplication::translate(
            "quillmar::SavingNotifier", "Nothing will be saved: %1 is read-only.")
            .arg(problem.path);
    }
}

QString SavingNotifier::failureNotice(const StoreProblem &problem)
{
    switch (problem.reason) {
    case StoreProblem::Reason::folderMissing:
        //: Told once when changes stop reaching the disk; the game tries again by itself.
        return QCoreApplication::translate("quillmar::SavingNotifier",
            "Progress cannot be saved: the folder %1 is missing. The game keeps trying.")
            .arg(problem.path);
    case StoreProblem::Reason::folderReadOnly:
        return QCoreApplication::translate("quillmar::SavingNotifier",
            "Progress cannot be saved: the folder %1 is read-only. The game keeps trying.")
            .arg(problem.path);
    case StoreProblem::Reason::fileReadOnly:
        return QCoreApplication::translate("quillmar::SavingNotifier",
            "Progress cannot be saved: %1 is read-only. The game keeps trying.")
            .arg(problem.path);
    case StoreProblem::Reason::diskReadOnly:
        //: %1 is the settings folder on that disk.
        return QCoreApplication::translate("quillmar::SavingNotifier",
            "Progress cannot be saved: the disk holding %1 is read-only. The game keeps trying.")
            .arg(problem.path);
    case StoreProblem::Reason::diskFull:
        return QCoreApplication::translate("quillmar::SavingNotifier",
            "Progress cannot be saved: the disk is full. The game keeps trying.");
    case StoreProblem::Reason::registryRefuses:
        return QCoreApplication::translate("quillmar::SavingNotifier",
            "Progress cannot be saved: the registry refuses the changes. The game keeps trying.");
    default:
        return QCoreApplication::translate("quillmar::SavingNotifier",
            "Progress cannot be saved: %1 cannot be written. The game keeps trying.")
            .arg(problem.path);
    }
}

void SavingNotifier::storeProblemChanged()
{
    const StoreProblem problem = m_store.writeProblemDetail();
    const bool saving = problem.reason == StoreProblem::Reason::none;
    // Told once per change between saving and not saving; a new reason for the same trouble
    // (the folder became read-only while the disk was full) is not news to the player.
    if (saving == m_saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
    Q_EMIT notice(m_saving ? QCoreApplication::translate(
                      "quillmar::SavingNotifier", "Progress is being saved again.")
                           : failureNotice(problem));
}

} // namespace quillmar
