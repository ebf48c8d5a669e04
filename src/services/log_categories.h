#pragma once

#include <QLoggingCategory>

// The program's own logging categories. Each says what failed and why where the player is
// shown nothing (a save that is dropped, a record that gives its fallback, a sound that stays
// silent, a search that gives up). They are silent unless turned on, for instance with
// QT_LOGGING_RULES="quillmar.*=true" in the environment (README, "Reporting a problem").

namespace quillmar {

Q_DECLARE_LOGGING_CATEGORY(lcStorage) // "quillmar.storage": the preference store and records
Q_DECLARE_LOGGING_CATEGORY(lcAudio) // "quillmar.audio": players, effects and music
Q_DECLARE_LOGGING_CATEGORY(lcSolver) // "quillmar.solver": the game's questions to the solver

} // namespace quillmar
