/*
 * Plays seeded random games and tests the whole state before each step against rules that must
 * hold in every reachable position. The legal moves are listed here by trying each pair of piles
 * against the two move rules, which gives an independent list to hold the engine's hints against
 * and to draw the next move from. Undo, redo and moves down from the foundations are mixed in, so
 * that the histories and the move count are exercised as well.
 */
#include <QtTest/QtTest>

#include <algorithm>
#include <random>

#include "core_fixtures.h"
#include "engine/game_engine.h"

using namespace quillmar;

namespace {

// Every legal move out of a column, counted from the two move rules alone.
std::vector<MoveSuggestion> legalColumnMoves(const GameState &state)
{
    std::vector<MoveSuggestion> moves;
    for (int c = 0; c < 13; ++c) {
        const Pile &column = state.tableau[std::size_t(c)];
        if (column.empty())
            continue;
        for (int f = 0; f < 4; ++f) {
            if (GameEngine::isValidFoundationMove(
                    column.back(), state.foundations[std::size_t(f)], f))
                moves.push_back({CardLocation::tableau(c), CardLocation::foundation(f)});
        }
        for (int d = 0; d < 13; ++d) {
            if (d != c
                && GameEngine::isValidTableauMove(column.back(), state.tableau[std::size_t(d)]))
                moves.push_back({CardLocation::tableau(c), CardLocation::tableau(d)});
        }
    }
    return moves;
}

// Kept apart from the column moves because hints and hasAvailableMoves leave out moves that start
// on a foundation.
std::vector<MoveSuggestion> legalFoundationMoves(const GameState &state)
{
    std::vector<MoveSuggestion> moves;
    for (int f = 0; f < 4; ++f) {
        const Pile &pile = state.foundations[std::size_t(f)];
        if (pile.empty())
            continue;
        for (int d = 0; d < 13; ++d) {
            if (GameEngine::isValidTableauMove(pile.back(), state.tableau[std::size_t(d)]))
                moves.push_back({CardLocation::foundation(f), CardLocation::tableau(d)});
        }
    }
    return moves;
}

// Checks everything that must hold in any reachable position; returns an empty text when it
// does.
std::string checkInvariants(const GameState &state, int executed)
{
    bool seen[4][13] = {};
    int faces = 0;
    std::vector<std::string_view> ids;
    // Counts a face only at its first sight, so a doubled card adds an id but no face.
    const auto note = [&](const PlayingCard &card) {
        bool &face = seen[int(card.suit)][int(card.rank)];
        faces += face ? 0 : 1;
        face = true;
        ids.push_back(card.id.view());
    };
    for (const Pile &column : state.tableau) {
        for (const PlayingCard &card : column)
            note(card);
    }
    for (int f = 0; f < 4; ++f) {
        const Pile &pile = state.foundations[std::size_t(f)];
        for (std::size_t k = 0; k < pile.size(); ++k) {
            // Foundation f belongs to suit number f, and its card at index k has rank k, with the
            // ace as 0.
            if (int(pile[k].suit) != f || int(pile[k].rank) != int(k))
                return "foundation " + std::to_string(f) + " out of order";
            note(pile[k]);
        }
    }
    std::sort(ids.begin(), ids.end());
    // With 52 cards and 52 different faces, each face occurs exactly once. The ids must differ as
    // well; adjacent_find sees only neighbours, hence the sort before it.
    if (faces != 52 || ids.size() != 52 || std::adjacent_find(ids.begin(), ids.end()) != ids.end())
        return "cards lost or doubled";
    if (state.moveCount != executed)
        return "move count " + std::to_string(state.moveCount) + " after "
            + std::to_string(executed) + " moves";
    const auto hints = GameEngine::getHints(state);
    const auto legal = legalColumnMoves(state);
    // Only the set of moves is compared, since hints are ranked and the list built here is in pile
    // order.
    if (hints.size() != legal.size()
        || !std::is_permutation(hints.begin(), hints.end(), legal.begin(), legal.end()))
        return "hints differ from the legal moves";
    if (GameEngine::hasAvailableMoves(state) != !legal.empty())
        return "hasAvailableMoves disagrees";
    const bool won = state.totalFoundationCards() == 52;
    if ((state.status == GameStatus::won) != won || state.endTime.has_value() != won)
        return "status or end time wrong";
    const auto read = GameState::fromJsonText(state.toJsonText());
    if (!read || !(*read == state))
        return "JSON round trip changed the state";
    return {};
}

} // namespace

class TestRandomPlay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Seeded deals played by random legal moves, from columns and from foundations, with undo
    // and redo mixed in.
    void randomGamesKeepTheirInvariants_data()
    {
        QTest::addColumn<int>("firstSeed");
        QTest::addColumn<int>("games");
        // Every step writes and reads the whole game, which unoptimised (sanitizer) builds do
        // about ten times slower: they play fewer of the same games.
#ifdef NDEBUG
        constexpr int gamesPerBlock = 500;
#else
        constexpr int gamesPerBlock = 20;
#endif
        // The blocks start at seeds 0, 500, 1000 and 1500 in either build, so with 500 games each
        // they join without a gap.
        for (int block = 0; block < 4; ++block)
            QTest::addRow("seeds %d-%d", block * 500, block * 500 + gamesPerBlock - 1)
                << block * 500 << gamesPerBlock;
    }
    void randomGamesKeepTheirInvariants()
    {
        QFETCH(int, firstSeed);
        QFETCH(int, games);
        const Deck deck = Deck::standard();
        for (int seed = firstSeed; seed < firstSeed + games; ++seed) {
            // One generator drives both the shuffle and the play, so the seed in a failure message
            // is enough to repeat the game.
            std::mt19937_64 rng(static_cast<std::uint64_t>(seed));
            GameState state = GameEngine::dealGame(deck.shuffle(rng));
            int executed = 0;
            for (int step = 0; step < 150; ++step) {
                const std::string problem = checkInvariants(state, executed);
                if (!problem.empty())
                    QFAIL(("seed " + std::to_string(seed) + ", step " + std::to_string(step) + ": "
                        + problem)
                              .c_str());
                const int action = int(rng() % 10);
                // When there is nothing to undo, the step falls through to an ordinary move. An
                // undo leaves executed alone because the move count does not go back: three moves,
                // an undo and a redo count as 4.
                if (action == 0 && state.canUndo()) {
                    const auto undone = GameEngine::undo(state);
                    QVERIFY(undone);
                    QCOMPARE(undone->redoStack.back(), state.moveHistory.back());
                    state = *undone;
                    continue;
                }
                if (action == 1 && state.canRedo()) {
                    const auto redone = GameEngine::redo(state);
                    QVERIFY(redone);
                    QCOMPARE(redone->redoStack.size(), state.redoStack.size() - 1);
                    state = *redone;
                    ++executed;
                    continue;
                }
                auto moves = legalColumnMoves(state);
                // Without a card to bring down, the column moves chosen above stay in use.
                if (action == 2) {
                    const auto back = legalFoundationMoves(state);
                    if (!back.empty())
                        moves = back;
                }
                // Also keeps the modulo below from dividing by zero. The position was already
                // checked at the top of this step.
                if (moves.empty())
                    break;
                const auto &move = moves[rng() % moves.size()];
                const auto next = GameEngine::executeMove(state, move.from, move.to);
                QVERIFY(next);
                // A new move must discard whatever could have been redone.
                QVERIFY(next->redoStack.empty());
                state = *next;
                ++executed;
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestRandomPlay)
#include "tst_random_play.moc"
