#pragma once

// The game's states as QML sees them: `GameStatus.InProgress`, `LocationType.Foundation`,
// `TapOutcome.Moved`. The values are the core's ordinals, so a status or location type crosses
// into QML as a plain int and compares equal to these names.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "models/game_state.h"
#include "models/move.h"

namespace quillmar::qml {

namespace GameStatusValues {
Q_NAMESPACE
QML_NAMED_ELEMENT(GameStatus)

enum Value {
    NotStarted, ///< before the first deal, or after the main menu reset the game
    InProgress, ///< dealt and neither won nor lost
    Won, ///< all 52 cards on the foundations
    Lost, ///< no column's top card has a legal move
};
Q_ENUM_NS(Value)

static_assert(int(NotStarted) == int(quillmar::GameStatus::notStarted));
static_assert(int(InProgress) == int(quillmar::GameStatus::inProgress));
static_assert(int(Won) == int(quillmar::GameStatus::won));
static_assert(int(Lost) == int(quillmar::GameStatus::lost));
} // namespace GameStatusValues

namespace LocationTypeValues {
Q_NAMESPACE
QML_NAMED_ELEMENT(LocationType)

enum Value {
    Tableau, ///< one of the 13 columns
    Foundation, ///< one of the 4 foundations, numbered by suit
};
Q_ENUM_NS(Value)

static_assert(int(Tableau) == int(quillmar::LocationType::tableau));
static_assert(int(Foundation) == int(quillmar::LocationType::foundation));
} // namespace LocationTypeValues

} // namespace quillmar::qml

namespace quillmar::TapOutcome {
Q_NAMESPACE
QML_ELEMENT

/// What one tap did, as the selection controller decided it.
enum Value {
    Nothing, ///< nothing was selected and nothing could be: no change, no sound
    Selected, ///< the tapped pile's top card is now the selection
    Cleared, ///< the selection was taken away
    Moved, ///< the selected card went to the tapped pile
    Refused, ///< the selected card may not go there: invalid-move sound
};
Q_ENUM_NS(Value)
} // namespace quillmar::TapOutcome
