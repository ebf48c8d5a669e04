#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "models/game_state.h"
#include "solver/position.h"

namespace quillmar {

class GameNotifier;
class WinnableDealer;

/// Runs the solver for the game, off the user-interface thread: "Can I still win?" and "Show a
/// Winning Move" on the current position, and the check after each move. Every request carries
/// a generation; an answer whose generation is no longer current (a move was made, a new question
/// asked, a new deal started) is dropped, and the running search is told to stop. Winnable deals
/// are drawn by `WinnableDealer`, which knows nothing of this class.
class SolverNotifier : public QObject
{
    Q_OBJECT
    /// A "Can I still win?" or "Show a Winning Move" question is being worked on.
    Q_PROPERTY(bool thinking READ thinking NOTIFY thinkingChanged)
    /// The question being worked on asks for a winning move.
    Q_PROPERTY(bool seekingMove READ seekingMove NOTIFY thinkingChanged)
    /// The move just made is being checked (see setWatchMoves()).
    Q_PROPERTY(bool checkingMove READ checkingMove NOTIFY checkingMoveChanged)
    /// A winnable deal is being drawn: the followed dealer's `dealing` (see followDealer()),
    /// which the table covers itself for.
    Q_PROPERTY(bool dealing READ dealing NOTIFY dealingChanged)

public:
    enum Answer {
        Winnable = 1, // text names the next move
        NoLongerWinnable = 2, // movesAgo > 0: undoing that many moves makes it winnable again
        Undecided = 3, // the search ran out of time
        NotWinnable = 4, // the deal cannot be won, not even from its start
        WinningMove = 5, // text names the next move of a winning line, given by winningMove()
        LostByMove = 6, // the move just made turned a winnable position into a lost one
    };
    Q_ENUM(Answer)

    /// The wall-clock ceiling of one "Can I still win?" question, the walk back through the
    /// moves included. The answer comes from a budget of positions (solver::questionNodeBudget),
    /// the same on any machine; this only keeps a very busy machine from thinking for ever.
    static constexpr std::chrono::milliseconds defaultQuestionBudget {30000};
    /// The ceiling of each of the two checks after a move (the new position, then the one
    /// before); each is allowed solver::watchNodeBudget positions.
    static constexpr std::chrono::milliseconds defaultWatchBudget {20000};

    explicit SolverNotifier(GameNotifier &game, QObject *parent = nullptr);
    ~SolverNotifier() override;

    [[nodiscard]] bool thinking() const { return m_thinking; }
    [[nodiscard]] bool seekingMove() const { return m_thinking && m_seekingMove; }
    [[nodiscard]] bool dealing() const;
    /// No search is running or waiting to run. The answer of the last one may still be queued
    /// for delivery on this object's thread.
    [[nodiscard]] bool idle() const { return m_pool.activeThreadCount() == 0; }
    [[nodiscard]] bool checkingMove() const { return m_checkingMove; }

    /// Starts answering whether the current game can still be won; the answer comes as
    /// answered(). A move, undo, redo or new deal before then cancels the question.
    Q_INVOKABLE void askCanStillWin();
    /// Starts looking for the next move of a winning line from the current position. Answered
    /// by winningMove() and answered(WinningMove, …) when the position can be won; by
    /// answered(NoLongerWinnable, …) with the way back to the last winnable position, or
    /// answered(NotWinnable, …), when it cannot. Cancelled like askCanStillWin().
    Q_INVOKABLE void askWinningMove();
    /// Starts looking for a whole winning line from the current position, for "Show Solution".
    /// Answered by solutionFound() when the position can be won; otherwise as askWinningMove()
    /// (the way back to the last winnable position, or that the deal cannot be won).
    /// Cancelled like askCanStillWin(); `thinking` and `seekingMove` hold meanwhile.
    void askSolution();
    /// Drops the question being worked on: no answer comes.
    Q_INVOKABLE void cancelQuestion();
    /// Changes the wall-clock ceiling of a question (tests on a busy machine give it more).
    Q_INVOKABLE void setQuestionBudgetMs(int ms)
    {
        m_questionBudget = std::chrono::milliseconds(ms);
    }
    /// After each move (history one longer, game still in progress) checks off the
    /// user-interface thread whether the new position is lost while the one before could be
    /// won, and then says so with answered(LostByMove, …, 1). Silent when either check is
    /// undecided in time; the next change of the game cancels the check.
    void setWatchMoves(bool on);
    /// Changes the ceiling of each check after a move (tests on a busy machine give more).
    Q_INVOKABLE void setWatchBudgetMs(int ms) { m_watchBudget = std::chrono::milliseconds(ms); }
    /// Undoes `moves` moves (the movesAgo of a NoLongerWinnable answer).
    Q_INVOKABLE void undoMoves(int moves);
    /// Publishes `dealer`'s drawing as this object's `dealing` (nullptr: none, never dealing).
    /// The dealer is not owned and must outlive this object or be unfollowed first.
    void followDealer(const WinnableDealer *dealer);

Q_SIGNALS:
    /// kind is an Answer; text is the message to show.
    void answered(int kind, const QString &text, int movesAgo);
    /// The next move of a winning line: the top card of the pile (fromType, fromIndex) goes to
    /// (toType, toIndex). Comes just before answered(WinningMove, …).
    void winningMove(int fromType, int fromIndex, int toType, int toIndex);
    /// The winning line asked for by askSolution(), from the current position. Comes while
    /// `thinking` still holds, just before it ends.
    void solutionFound(const std::vector<solver::Move> &line);
    void thinkingChanged();
    void dealingChanged();
    void checkingMoveChanged();

private:
    enum class Question : std::uint8_t {
        canStillWin,
        winningMove,
        solution,
    };
    void ask(Question question);
    void watchMove();
    void setCheckingMove(bool on);
    void setThinking(bool on);

    GameNotifier &m_game;
    QThreadPool m_pool;
    std::shared_ptr<std::atomic<bool>> m_questionStop;
    quint64 m_questionGeneration = 0;
    bool m_thinking = false;
    bool m_seekingMove = false;
    const WinnableDealer *m_dealer = nullptr;
    QMetaObject::Connection m_dealerConnection;
    std::chrono::milliseconds m_questionBudget = defaultQuestionBudget;
    bool m_watchMoves = false;
    bool m_checkingMove = false;
    std::size_t m_historySize = 0; // of the game state seen last
    std::shared_ptr<std::atomic<bool>> m_watchStop;
    quint64 m_watchGeneration = 0;
    std::chrono::milliseconds m_watchBudget = defaultWatchBudget;
    // The last winning line found, and the position it starts from.
    std::shared_ptr<const GameState> m_lineFrom;
    std::vector<solver::Move> m_line;
};

} // namespace quillmar
