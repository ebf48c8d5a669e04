#include "services/log_categories.h"

namespace quillmar {

// Critical as the lowest level on by default: the warnings and debug lines these categories
// write stay silent until a logging rule turns them on.
Q_LOGGING_CATEGORY(lcStorage, "quillmar.storage", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcAudio, "quillmar.audio", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcSolver, "quillmar.solver", QtCriticalMsg)

} // namespace quillmar
