/*
 * Applies the rules of a patience game to piles stored as vectors whose last element is the top
 * card. Queries read the given state through bounds-checked pile lookups, while operations check
 * first and then build a fresh state from copied piles, so the caller's state is unchanged even on
 * failure. A move is appended to the history, undo shifts that entry to the redo stack, and redo
 * sends it through the move check again before shortening the stack. The searches share one
 * foundation rule, which canAutoComplete restates on counts.
 */
#include "engine/game_engine.h"

#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace quillmar {

namespace {

// The piles the engine looks at: the first 13 columns and the first 4 foundations.
int columnCount(const GameState &state)
{
    // A state with fewer than 13 columns yields its own count, so a loop up to this limit cannot
    // index past the vector.
    return static_cast<int>(std::min<std::size_t>(state.tableau.size(), tableauColumnCount));
}

int pileCountOfFoundations(const GameState &state)
{
    return static_cast<int>(std::min<std::size_t>(state.foundations.size(), foundationCount));
}

// The pile named by `location`, or nullptr when its index is out of range.
const Pile *pileAt(const GameState &state, const CardLocation &location)
{
    int count = 0;
    const std::vector<Pile> *piles = nullptr;
    if (location.type == LocationType::tableau) {
        count = columnCount(state);
        piles = &state.tableau;
    } else if (location.type == LocationType::foundation) {
        count = pileCountOfFoundations(state);
        piles = &state.foundations;
    } else {
        return nullptr;
    }
    // The index is signed, so negatives must be turned away before the cast below, where -1 would
    // become a huge size_t.
    if (location.index < 0 || location.index >= count)
        return nullptr;
    // The pointer refers into state, so it is good only while that state's piles are neither
    // changed nor destroyed.
    return &(*piles)[static_cast<std::size_t>(location.index)];
}

// Whatever is not tableau counts as foundation here, so callers first check the location with
// pileAt, which refuses other types.
std::vector<Pile> &pilesOf(GameState &state, LocationType type)
{
    return type == LocationType::tableau ? state.tableau : state.foundations;
}

// Copies of `piles`, with room for one more card on pile `grow` (when `grow` is true).
std::vector<Pile> copyPiles(const std::vector<Pile> &piles, bool grow, int growIndex)
{
    std::vector<Pile> copy;
    copy.reserve(piles.size());
    for (std::size_t i = 0; i < piles.size(); ++i) {
        Pile pile;
        // A freshly copied vector usually has no spare capacity, so the push_back that follows
        // would reallocate it. Reserving 5 places for a receiving pile of 4 cards avoids that.
        pile.reserve(piles[i].size() + (grow && static_cast<int>(i) == growIndex ? 1 : 0));
        pile.insert(pile.end(), piles[i].begin(), piles[i].end());
        copy.push_back(std::move(pile));
    }
    return copy;
}

// Copies every pile of `state` into `next`, then moves a card: pops the top of `from` and
// appends `card` to `to`. Both locations must name existing piles and `from` must not be empty.
void copyPilesAndMove(const GameState &state, GameState &next, const CardLocation &from,
    const CardLocation &to, const PlayingCard &card)
{
    const bool toTableau = to.type == LocationType::tableau;
    next.tableau = copyPiles(state.tableau, toTableau, to.index);
    next.foundations = copyPiles(state.foundations, !toTableau, to.index);
    // The popped element ceases to exist here, so card must not refer into next. Callers pass a
    // reference into state instead.
    pilesOf(next, from.type)[static_cast<std::size_t>(from.index)].pop_back();
    pilesOf(next, to.type)[static_cast<std::size_t>(to.index)].push_back(card);
}

bool foundationAccepts(const PlayingCard &card, const Pile &pile, int pileIndex)
{
    // With no top card to compare, the suit is tied to the pile's position: pile 0 takes only the
    // ace whose suit has the value 0.
    if (pile.empty())
        return card.isAce() && static_cast<int>(card.suit) == pileIndex;
    // Once a pile has cards, its top card decides and pileIndex plays no part: on a 4 only the 5
    // of the same suit fits.
    const PlayingCard &top = pile.back();
    return card.suit == top.suit && card.rankValue() == top.rankValue() + 1;
}

int firstAcceptingFoundation(const GameState &state, const PlayingCard &card)
{
    const int foundations = pileCountOfFoundations(state);
    for (int f = 0; f < foundations; ++f) {
        if (foundationAccepts(card, state.foundations[static_cast<std::size_t>(f)], f))
            return f;
    }
    // Real indices start at 0, so -1 can stand for no pile. Callers test the sign before using the
    // result as an index.
    return -1;
}

} // namespace

GameState GameEngine::initializeGame()
{
    return dealGame(Deck::standard().shuffle());
}

GameState GameEngine::dealGame(const Deck &deck)
{
    GameState state = GameState::initial();
    auto columns = deck.dealToTableau();
    // The loop stops at the shorter of the two lists, so neither is indexed past its end.
    for (std::size_t c = 0; c < columns.size() && c < state.tableau.size(); ++c)
        state.tableau[c] = moveKingsToBottom(columns[c]);
    state.status = GameStatus::inProgress;
    state.startTime = nowLocal();
    return state;
}

// Index 0 is the bottom, so one pass for the kings and one for the rest gives the result: 5, K, 9,
// K becomes K, K, 5, 9. A king at the bottom covers no other card, which matters because no column
// accepts a king.
Pile GameEngine::moveKingsToBottom(const Pile &column)
{
    Pile result;
    result.reserve(column.size());
    for (const PlayingCard &card : column) {
        if (card.isKing())
            result.push_back(card);
    }
    for (const PlayingCard &card : column) {
        if (!card.isKing())
            result.push_back(card);
    }
    return result;
}

bool GameEngine::canMoveCard(const GameState &state, const CardLocation &from)
{
    const Pile *pile = pileAt(state, from);
    return pile && !pile->empty();
}

bool GameEngine::isValidTableauMove(const PlayingCard &card, const Pile &column)
{
    // The empty test guards back(), which is undefined on an empty vector, and it also means that
    // a cleared column takes no card again. Suits are not compared: any 6 fits on any 7.
    return !column.empty() && column.back().rankValue() == card.rankValue() + 1;
}

bool GameEngine::isValidFoundationMove(
    const PlayingCard &card, const Pile &foundation, int pileIndex)
{
    return foundationAccepts(card, foundation, pileIndex);
}

std::optional<GameState> GameEngine::executeMove(
    const GameState &state, const CardLocation &from, const CardLocation &to)
{
    return executeMove(state, from, to, nowLocal());
}

std::optional<GameState> GameEngine::executeMove(
    const GameState &state, const CardLocation &from, const CardLocation &to, DateTime now)
{
    const Pile *source = pileAt(state, from);
    const Pile *target = pileAt(state, to);
    if (!source || source->empty() || !target)
        return std::nullopt;
    // This refers into state, which stays unchanged, so it remains valid while next is filled and
    // altered.
    const PlayingCard &card = source->back();
    const bool valid = to.type == LocationType::tableau
        ? isValidTableauMove(card, *target)
        : isValidFoundationMove(card, *target, to.index);
    // A valid move never lands on its own pile: no card is one rank above itself.
    if (!valid)
        return std::nullopt;

    // The redo stack is not copied into next, so an ordinary move drops the undone ones. redo()
    // puts back the part that is still needed.
    GameState next;
    copyPilesAndMove(state, next, from, to, card);
    // Reserving first gives the copied history room for the new entry, so push_back need not
    // reallocate.
    next.moveHistory.reserve(state.moveHistory.size() + 1);
    next.moveHistory = state.moveHistory;
    next.moveHistory.push_back(GameMove {from, to, card, now});
    // The test reads the piles after the move, so the card that fills the last foundation wins at
    // once.
    const bool won = checkWinCondition(next.foundations);
    next.status = won ? GameStatus::won : state.status;
    // The count stops at the largest int rather than wrapping round to a negative number.
    next.moveCount
        = state.moveCount < std::numeric_limits<int>::max() ? state.moveCount + 1 : state.moveCount;
    next.startTime = state.startTime;
    next.endTime = won ? std::optional<DateTime>(now) : std::nullopt;
    next.seed = state.seed;
    return next;
}

bool GameEngine::isReachablePosition(const GameState &state)
{
    // Exact sizes are required here, whereas the move functions accept shorter or longer lists.
    if (state.tableau.size() != tableauColumnCount || state.foundations.size() != foundationCount)
        return false;
    std::array<bool, suitCount * rankCount> seen {};
    int cards = 0;
    const auto see = [&seen, &cards](const PlayingCard &card) {
        // Each suit owns a block of 13 slots: a suit stored as 2 and a rank stored as 5 give 2 ×
        // 13 + 5 = 31.
        const auto slot
            = static_cast<std::size_t>(card.suit) * rankCount + static_cast<std::size_t>(card.rank);
        // An enum value out of range can give a slot past the end, so the bounds test must come
        // before seen is read. A slot already set means a duplicate card.
        if (slot >= seen.size() || seen[slot])
            return false;
        seen[slot] = true;
        ++cards;
        return true;
    };
    for (const Pile &column : state.tableau) {
        for (const PlayingCard &card : column) {
            if (!see(card))
                return false;
        }
    }
    for (int f = 0; f < foundationCount; ++f) {
        const Pile &pile = state.foundations[static_cast<std::size_t>(f)];
        for (std::size_t i = 0; i < pile.size(); ++i) {
            // Foundation f holds its own suit from the ace up, nothing else.
            if (static_cast<int>(pile[i].suit) != f || pile[i].rankValue() != int(i) + 1
                || !see(pile[i]))
                return false;
        }
    }
    // Duplicates were refused above, so a count of 52 proves that no card is missing either.
    return cards == suitCount * rankCount;
}

bool GameEngine::canResume(const GameState &state)
{
    // The two cheap tests run first, so the cards are scanned just for a game in progress with a
    // move made. The last test turns away a finished layout whose status still says inProgress.
    return state.status == GameStatus::inProgress && state.moveCount > 0
        && isReachablePosition(state) && state.totalFoundationCards() < suitCount * rankCount;
}

bool GameEngine::checkWinCondition(const std::vector<Pile> &foundations)
{
    if (foundations.size() != foundationCount)
        return false;
    for (const Pile &pile : foundations) {
        // Only sizes are compared. That is enough for piles filled through foundationAccepts,
        // which reach 13 cards just by running from ace to king.
        if (pile.size() != static_cast<std::size_t>(rankCount))
            return false;
    }
    return true;
}

std::optional<GameState> GameEngine::undo(const GameState &state)
{
    if (state.moveHistory.empty())
        return std::nullopt;
    const GameMove &last = state.moveHistory.back();
    const Pile *movedFrom = pileAt(state, last.from);
    const Pile *movedTo = pileAt(state, last.to);
    // The move's card must still lie where the move put it; a history that says otherwise (a
    // damaged or hand-made record) has nothing to undo, and taking "it" back would remove one
    // card and duplicate another.
    if (!movedFrom || !movedTo || movedTo->empty() || !(movedTo->back() == last.card))
        return std::nullopt;

    GameState next;
    // The locations are swapped, so the card leaves the pile it went to and returns to the one it
    // came from. No rank rule is applied, because the way back is often not a legal move: the card
    // may have lain on one of any rank.
    copyPilesAndMove(state, next, last.to, last.from, last.card);
    next.moveHistory.assign(state.moveHistory.begin(), state.moveHistory.end() - 1);
    next.redoStack.reserve(state.redoStack.size() + 1);
    next.redoStack = state.redoStack;
    // The newest undone move sits at the back. After undoing C and then B, redo makes B first and
    // C second.
    next.redoStack.push_back(last);
    // Undoing a winning move reopens the game, so the status and the end time are both reset.
    next.status = GameStatus::inProgress;
    // Undo does not lower the count: after 10 moves it still says 10, and a redo then makes it 11.
    next.moveCount = state.moveCount;
    next.startTime = state.startTime;
    next.endTime = std::nullopt;
    next.seed = state.seed;
    return next;
}

std::optional<GameState> GameEngine::redo(const GameState &state)
{
    return redo(state, nowLocal());
}

std::optional<GameState> GameEngine::redo(const GameState &state, DateTime now)
{
    if (state.redoStack.empty())
        return std::nullopt;
    const GameMove &last = state.redoStack.back();
    // Only the very card that was undone may be moved again.
    const PlayingCard *top = state.topCardPtr(last.from);
    // executeMove would take whatever card lies on top, so the card's identity has to be checked
    // before calling it.
    if (!top || !(*top == last.card))
        return std::nullopt;
    auto next = executeMove(state, last.from, last.to, now);
    if (!next)
        return std::nullopt;
    // executeMove did not carry the redo stack over, so the rest is copied from the old state
    // without the entry just replayed.
    next->redoStack.assign(state.redoStack.begin(), state.redoStack.end() - 1);
    return next;
}

std::optional<GameState> GameEngine::restartDeal(const GameState &state, DateTime now)
{
    if (state.status == GameStatus::notStarted)
        return std::nullopt;
    GameState first = GameState::initial();
    // The first layout is rebuilt from the present piles, which the loop below changes in place
    // until the history runs out.
    first.tableau = state.tableau;
    first.foundations = state.foundations;
    // Backwards through the history: each card goes back from where its move put it.
    for (auto move = state.moveHistory.rbegin(); move != state.moveHistory.rend(); ++move) {
        // Both locations are checked before either is used, because pilesOf and the indexing below
        // check nothing.
        if (!pileAt(first, move->from) || !pileAt(first, move->to))
            return std::nullopt;
        Pile &to = pilesOf(first, move->to.type)[static_cast<std::size_t>(move->to.index)];
        // A card that is not on top means the history does not fit the piles. The half-rewound
        // copy is then dropped and state is untouched.
        if (to.empty() || !(to.back() == move->card))
            return std::nullopt;
        to.pop_back();
        pilesOf(first, move->from.type)[static_cast<std::size_t>(move->from.index)].push_back(
            move->card);
    }
    first.status = GameStatus::inProgress;
    first.startTime = now;
    first.seed = state.seed;
    return first;
}

std::vector<CardLocation> GameEngine::getValidMoves(
    const GameState &state, const CardLocation &from)
{
    std::vector<CardLocation> moves;
    const PlayingCard *card = state.topCardPtr(from);
    if (!card || !pileAt(state, from))
        return moves;
    const bool fromTableau = from.type == LocationType::tableau;
    // A card already on a foundation is offered columns only.
    if (fromTableau) {
        const int foundations = pileCountOfFoundations(state);
        for (int f = 0; f < foundations; ++f) {
            if (foundationAccepts(*card, state.foundations[static_cast<std::size_t>(f)], f))
                moves.push_back(CardLocation::foundation(f));
        }
    }
    const int columns = columnCount(state);
    for (int d = 0; d < columns; ++d) {
        // The indices are compared only when both name columns; a card from foundation 2 may still
        // go to column 2.
        if (fromTableau && d == from.index)
            continue;
        if (isValidTableauMove(*card, state.tableau[static_cast<std::size_t>(d)]))
            moves.push_back(CardLocation::tableau(d));
    }
    return moves;
}

bool GameEngine::hasAvailableMoves(const GameState &state)
{
    // The number of columns whose top card has each rank value (index 1 to 13).
    std::array<std::uint8_t, rankCount + 2> topRanks {};
    // Counting the top ranks first lets the second pass test a column with one lookup instead of
    // comparing it with the others.
    const int columns = columnCount(state);
    for (int c = 0; c < columns; ++c) {
        const Pile &column = state.tableau[static_cast<std::size_t>(c)];
        if (!column.empty())
            ++topRanks[static_cast<std::size_t>(column.back().rankValue())];
    }
    for (int c = 0; c < columns; ++c) {
        const Pile &column = state.tableau[static_cast<std::size_t>(c)];
        if (column.empty())
            continue;
        // A king has rank value 13 and looks up index 14, which stays 0. This is why the array has
        // 15 places.
        const PlayingCard &card = column.back();
        // Another column with a top card one rank higher (never this one: its own rank differs).
        if (topRanks[static_cast<std::size_t>(card.rankValue() + 1)] > 0)
            return true;
        if (firstAcceptingFoundation(state, card) >= 0)
            return true;
    }
    return false;
}

std::vector<MoveSuggestion> GameEngine::getHints(const GameState &state)
{
    struct ColumnHint
    {
        std::uint8_t from;
        std::uint8_t to;
        std::uint16_t score;
    };
    // At most 13 × 12 column moves.
    std::array<ColumnHint, tableauColumnCount *(tableauColumnCount - 1)> columnHints;
    // The array is left uninitialised, so only its first columnHintCount entries may be read.
    std::size_t columnHintCount = 0;
    std::vector<MoveSuggestion> hints;

    const int columns = columnCount(state);
    const int foundations = pileCountOfFoundations(state);
    for (int c = 0; c < columns; ++c) {
        const Pile &column = state.tableau[static_cast<std::size_t>(c)];
        if (column.empty())
            continue;
        // Foundation moves go straight into hints in column order, which puts them ahead of the
        // column moves whatever those score.
        for (int f = 0; f < foundations; ++f) {
            if (foundationAccepts(column.back(), state.foundations[static_cast<std::size_t>(f)], f))
                hints.push_back({CardLocation::tableau(c), CardLocation::foundation(f)});
        }
    }
    for (int c = 0; c < columns; ++c) {
        const Pile &column = state.tableau[static_cast<std::size_t>(c)];
        if (column.empty())
            continue;
        const PlayingCard &top = column.back();
        int score = -1;
        for (int d = 0; d < columns; ++d) {
            if (d == c || !isValidTableauMove(top, state.tableau[static_cast<std::size_t>(d)]))
                continue;
            // The score depends on the source column alone, so it is worked out at the first legal
            // target and reused for the others. -1 marks it as not yet worked out.
            if (score < 0) {
                // Short columns are worth emptying less than long ones are worth digging into;
                // uncovering a low card, an ace above all, opens the way to the foundations.
                const std::size_t n = column.size();
                // The cap keeps the score within 16 bits: at most 5 + 60000 + 13 + 10 = 60028,
                // below the limit of 65535.
                score = 5 + static_cast<int>(std::min<std::size_t>(n, 60000));
                // A lone card uncovers nothing. In a column of 4, an ace below the top gives 5 + 4
                // + 13 + 10 = 32, and a queen there gives 5 + 4 + 2 = 11.
                if (n >= 2) {
                    const PlayingCard &below = column[n - 2];
                    score += 14 - below.rankValue();
                    if (below.isAce())
                        score += 10;
                }
            }
            columnHints[columnHintCount++] = {static_cast<std::uint8_t>(c),
                static_cast<std::uint8_t>(d), static_cast<std::uint16_t>(score)};
        }
    }
    // Stable insertion sort, highest score first; equal scores keep their order.
    for (std::size_t i = 1; i < columnHintCount; ++i) {
        // A copy is needed because the shifting below overwrites this slot.
        const ColumnHint hint = columnHints[i];
        std::size_t j = i;
        // The strict comparison is what keeps ties in order: scores 11, 32, 11 become 32, 11, 11
        // with the two 11s unswapped. Testing j first prevents a read before the array.
        while (j > 0 && columnHints[j - 1].score < hint.score) {
            columnHints[j] = columnHints[j - 1];
            --j;
        }
        columnHints[j] = hint;
    }
    hints.reserve(hints.size() + columnHintCount);
    for (std::size_t i = 0; i < columnHintCount; ++i)
        hints.push_back(
            {CardLocation::tableau(columnHints[i].from), CardLocation::tableau(columnHints[i].to)});
    return hints;
}

std::optional<CardLocation> GameEngine::findAutoMoveToFoundation(
    const GameState &state, const CardLocation &from)
{
    // This applies the engine's pile limits before the card is looked up.
    if (!pileAt(state, from))
        return std::nullopt;
    const PlayingCard *card = state.topCardPtr(from);
    if (!card)
        return std::nullopt;
    const int f = firstAcceptingFoundation(state, *card);
    if (f < 0)
        return std::nullopt;
    return CardLocation::foundation(f);
}

// No piles are copied: a column only loses cards from its top here, so a shrinking height is
// enough to find its next card. The order of play does not matter when each foundation holds its
// own suit, since sending one card home cannot block another.
bool GameEngine::canAutoComplete(const GameState &state)
{
    // Plays foundation moves on counts alone: how many cards are left in each column, and the
    // suit and rank value of each foundation's top card (rank 0 for an empty pile).
    std::array<std::size_t, tableauColumnCount> heights {};
    std::array<Suit, foundationCount> topSuits {};
    std::array<int, foundationCount> topRanks {};
    const int columns = columnCount(state);
    const int foundations = pileCountOfFoundations(state);
    std::size_t cardsLeft = 0;
    for (int c = 0; c < columns; ++c) {
        heights[static_cast<std::size_t>(c)] = state.tableau[static_cast<std::size_t>(c)].size();
        cardsLeft += heights[static_cast<std::size_t>(c)];
    }
    for (int f = 0; f < foundations; ++f) {
        const Pile &pile = state.foundations[static_cast<std::size_t>(f)];
        if (!pile.empty()) {
            topSuits[static_cast<std::size_t>(f)] = pile.back().suit;
            topRanks[static_cast<std::size_t>(f)] = pile.back().rankValue();
        }
    }

    bool moved = true;
    // A pass that moves nothing leaves the next one nothing new to find, so the loop stops. Any
    // other pass lowers cardsLeft, so the loop must end.
    while (moved && cardsLeft > 0) {
        moved = false;
        for (int c = 0; c < columns; ++c) {
            std::size_t &height = heights[static_cast<std::size_t>(c)];
            if (height == 0)
                continue;
            const PlayingCard &card = state.tableau[static_cast<std::size_t>(c)][height - 1];
            const int rank = card.rankValue();
            for (int f = 0; f < foundations; ++f) {
                const auto fi = static_cast<std::size_t>(f);
                // Rank 0 marks an empty pile, whose topSuits entry is a mere default and must not
                // be compared.
                const bool accepts = topRanks[fi] == 0
                    ? rank == 1 && static_cast<int>(card.suit) == f
                    : card.suit == topSuits[fi] && rank == topRanks[fi] + 1;
                if (accepts) {
                    topSuits[fi] = card.suit;
                    topRanks[fi] = rank;
                    --height;
                    --cardsLeft;
                    moved = true;
                    // Leaving the inner loop limits a column to one card per pass: 3, 2, ace of
                    // one suit, with the ace on top, takes three passes.
                    break;
                }
            }
        }
    }
    // With no cards in the columns the loop is skipped and the answer is true.
    return cardsLeft == 0;
}

std::optional<MoveSuggestion> GameEngine::getNextAutoCompleteMove(const GameState &state)
{
    // Starting at 14 lets even a king, rank 13, become the first candidate.
    int bestRank = rankCount + 1;
    std::optional<MoveSuggestion> best;
    const int columns = columnCount(state);
    for (int c = 0; c < columns; ++c) {
        const Pile &column = state.tableau[static_cast<std::size_t>(c)];
        if (column.empty())
            continue;
        const int f = firstAcceptingFoundation(state, column.back());
        // The strict comparison leaves ties to the leftmost column: with a 5 in column 2 and 3s in
        // columns 6 and 9 all playable, column 6 is chosen.
        if (f >= 0 && column.back().rankValue() < bestRank) {
            bestRank = column.back().rankValue();
            best = MoveSuggestion {CardLocation::tableau(c), CardLocation::foundation(f)};
        }
    }
    return best;
}

} // namespace quillmar
