#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <memory>

namespace quillmar {

class GameNotifier;

/// Runs the solver for the game, off the user-interface thread: "Can I still win?" on the
/// current position, and the drawing of winnable deals. Every request carries a generation;
/// an answer whose generation is no longer current (a move was made, a new question asked,
/// a new deal started) is dropped, and the running search is told to stop.
class SolverNotifier : public QObject
{
    Q_OBJECT
    /// A "Can I still win?" question is being worked on.
    Q_PROPERTY(bool thinking READ thinking NOTIFY thinkingChanged)
    /// A winnable deal is being drawn.
    Q_PROPERTY(bool dealing READ dealing NOTIFY dealingChanged)

public:
    enum Answer {
        Winnable = 1, // text names the next move
        NoLongerWinnable = 2, // movesAgo > 0: undoing that many moves makes it winnable again
        Undecided = 3, // the search ran out of time
    };
    Q_ENUM(Answer)

    /// Time for one "Can I still win?" question, the walk back through the moves included.
    static constexpr std::chrono::milliseconds defaultQuestionBudget {3000};
    /// Time for each deal tried while drawing a winnable one.
    static constexpr std::chrono::milliseconds dealBudget {1000};

    explicit SolverNotifier(GameNotifier &game, QObject *parent = nullptr);
    ~SolverNotifier() override;

    [[nodiscard]] bool thinking() const { return m_thinking; }
    [[nodiscard]] bool dealing() const { return m_dealing; }
    /// No search is running or waiting to run. The answer of the last one may still be queued
    /// for delivery on this object's thread.
    [[nodiscard]] bool idle() const { return m_pool.activeThreadCount() == 0; }

    /// Starts answering whether the current game can still be won; the answer comes as
    /// answered(). A move, undo, redo or new deal before then cancels the question.
    Q_INVOKABLE void askCanStillWin();
    /// Changes the time a question may take (tests on a busy machine give it more).
    Q_INVOKABLE void setQuestionBudgetMs(int ms)
    {
        m_questionBudget = std::chrono::milliseconds(ms);
    }
    /// Undoes `moves` moves (the movesAgo of a NoLongerWinnable answer).
    Q_INVOKABLE void undoMoves(int moves);
    /// Draws random deals until one is proved winnable, then starts it in the game.
    void dealWinnable();

Q_SIGNALS:
    /// kind is an Answer; text is the message to show.
    void answered(int kind, const QString &text, int movesAgo);
    void thinkingChanged();
    void dealingChanged();

private:
    void cancelQuestion();
    void setThinking(bool on);
    void setDealing(bool on);

    GameNotifier &m_game;
    QThreadPool m_pool;
    std::shared_ptr<std::atomic<bool>> m_questionStop;
    std::shared_ptr<std::atomic<bool>> m_dealStop;
    quint64 m_questionGeneration = 0;
    quint64 m_dealGeneration = 0;
    bool m_thinking = false;
    bool m_dealing = false;
    bool m_applyingDeal = false;
    std::chrono::milliseconds m_questionBudget = defaultQuestionBudget;
};

} // namespace quillmar
