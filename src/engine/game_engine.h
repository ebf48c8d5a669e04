#pragma once

#include <optional>
#include <vector>

#include "models/card.h"
#include "models/deck.h"
#include "models/game_state.h"
#include "models/move.h"

namespace quillmar {

// The rules of Baker's Dozen. Stateless: every operation takes a state and returns a new one.
//
// The engine works on the first 13 columns and the first 4 foundations of a state (every state
// the program makes or reads has exactly these). A location whose index lies outside them (the
// program never makes one) is treated as illegal: checks answer false, searches skip it and
// operations answer std::nullopt. Likewise undo() answers std::nullopt when the last move of the
// history names such a pile or a destination pile that is empty (a record the program would
// never write).
class GameEngine
{
public:
    // A new game from a freshly shuffled standard deck.
    static GameState initializeGame();
    // A new game from `deck` as given (no shuffle): dealt in columns of 4, kings moved to the
    // bottom of their column, status inProgress, started now.
    static GameState dealGame(const Deck &deck);

    // The column with its kings moved to the bottom, keeping the order of the kings among
    // themselves and of the other cards among themselves.
    static Pile moveKingsToBottom(const Pile &column);
    static Pile _moveKingsToBottom(const Pile &column) { return moveKingsToBottom(column); }

    // Whether the pile at `from` has a card to move (is not empty).
    static bool canMoveCard(const GameState &state, const CardLocation &from);
    // A card may go onto a non-empty column whose top card is exactly one rank higher.
    static bool isValidTableauMove(const PlayingCard &card, const Pile &column);
    // A card may go onto the foundation of its own suit: an ace onto the empty pile, otherwise
    // the next rank of the top card.
    static bool isValidFoundationMove(
        const PlayingCard &card, const Pile &foundation, int pileIndex);

    // Moves the top card at `from` to `to`; nothing when the move is illegal.
    static std::optional<GameState> executeMove(
        const GameState &state, const CardLocation &from, const CardLocation &to);
    // The same, with the move (and a win's end) timed at `now` instead of the wall clock.
    static std::optional<GameState> executeMove(
        const GameState &state, const CardLocation &from, const CardLocation &to, DateTime now);
    // All 52 cards on the foundations (13 on each).
    static bool checkWinCondition(const std::vector<Pile> &foundations);
    static bool _checkWinCondition(const std::vector<Pile> &foundations)
    {
        return checkWinCondition(foundations);
    }

    // Takes back the last move of the history. Nothing when there is none, or when its card is
    // not the top card of the pile the move put it on (a history that never happened).
    static std::optional<GameState> undo(const GameState &state);
    // Makes the last undone move again, as a new move. Nothing when there is none, when its card
    // is not the top card of the pile it left, or when the move is no longer legal.
    static std::optional<GameState> redo(const GameState &state);
    static std::optional<GameState> redo(const GameState &state, DateTime now);
    // The same deal from its first position, to be played again: every move of the history
    // taken back, no history or redo list, no moves counted, status inProgress, started at
    // `now`, the seed kept. Nothing when the history cannot be taken back move by move (a record
    // the program would never write) or when there is no deal (a game not started).
    static std::optional<GameState> restartDeal(const GameState &state, DateTime now = nowLocal());

    // 13 columns and 4 foundations holding the 52 cards of one deck, each exactly once, every
    // foundation holding its own suit from the ace up: a position that play can reach.
    static bool isReachablePosition(const GameState &state);
    // Whether a saved game may be offered for resuming: in progress, at least one move made, a
    // reachable position and not every card home yet.
    static bool canResume(const GameState &state);

    // Every destination the top card at `from` may move to: foundations first, then columns.
    static std::vector<CardLocation> getValidMoves(
        const GameState &state, const CardLocation &from);
    // Whether some column's top card has a legal move.
    static bool hasAvailableMoves(const GameState &state);
    // Every legal move out of a column, best first.
    static std::vector<MoveSuggestion> getHints(const GameState &state);
    // The foundation the top card at `from` may go to, if any.
    static std::optional<CardLocation> findAutoMoveToFoundation(
        const GameState &state, const CardLocation &from);
    // Whether the game can be finished by foundation moves alone.
    static bool canAutoComplete(const GameState &state);
    // The next foundation move while finishing the game: the lowest rank first.
    static std::optional<MoveSuggestion> getNextAutoCompleteMove(const GameState &state);
};

} // namespace quillmar
