#pragma once

#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

#include "models/game_state.h"
#include "solver/position.h"

namespace quillmar {

class GameNotifier;
class SolverNotifier;

/// "Show Solution": asks the solver for a winning line from the current position and plays it,
/// one move every `stepIntervalMs`, through the game controller, so that each shown move slides,
/// sounds and can be undone like any other. Pause, resume, step and stop steer it; any change of
/// the game that is not one of its own moves (a move of the player, undo, redo, another deal)
/// ends it, so the player can take over at any moment. Before each move it marks the game as
/// helped (GameNotifier::markAssisted()), so that its win counts as played, not won.
///
/// While the solver looks for the line, `waiting` holds and the solver's own `thinking` shows;
/// a position that cannot be won is answered by the solver's answered() as for "Show a Winning
/// Move", and nothing is shown.
class SolutionNotifier : public QObject
{
    Q_OBJECT
    /// The solver is looking for the line to show.
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
    /// A line is being shown: its moves are played one by one, or wait while paused.
    Q_PROPERTY(bool showing READ showing NOTIFY showChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY showChanged)
    /// How many moves of the line have been played, and how many it has.
    Q_PROPERTY(int movesShown READ movesShown NOTIFY showChanged)
    Q_PROPERTY(int lineLength READ lineLength NOTIFY showChanged)
    /// The pause before each move, in milliseconds (tests make it shorter).
    Q_PROPERTY(
        int stepIntervalMs READ stepIntervalMs WRITE setStepIntervalMs NOTIFY stepIntervalMsChanged)

public:
    static constexpr int defaultStepIntervalMs = 600;

    SolutionNotifier(GameNotifier &game, SolverNotifier &solver, QObject *parent = nullptr);

    [[nodiscard]] bool waiting() const { return m_waiting; }
    [[nodiscard]] bool showing() const { return m_showing; }
    [[nodiscard]] bool paused() const { return m_showing && m_paused; }
    [[nodiscard]] int movesShown() const { return m_shown; }
    [[nodiscard]] int lineLength() const { return int(m_line.size()); }
    [[nodiscard]] int stepIntervalMs() const { return m_timer.interval(); }
    void setStepIntervalMs(int ms);

    /// Asks the solver for a winning line from the current position; once it comes, its first
    /// move is played after one pause. Nothing happens while a line is being looked for or
    /// shown, or when the game is not in progress.
    Q_INVOKABLE void start();
    /// Holds the line where it is; resume() or step() go on.
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();
    /// Plays the next move of the line now, and holds there (paused).
    Q_INVOKABLE void step();
    /// Ends the show, or drops the question while the solver still looks for the line. The
    /// moves already played stay played.
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void waitingChanged();
    void showChanged();
    void stepIntervalMsChanged();
    /// The line has been played to its end: the game is won.
    void finished();

private:
    void setWaiting(bool on);
    void begin(const std::vector<solver::Move> &line);
    void playNext();
    void end();

    GameNotifier &m_game;
    SolverNotifier &m_solver;
    QTimer m_timer;
    bool m_waiting = false;
    bool m_showing = false;
    bool m_paused = false;
    // True while one of the line's moves is being made: its change of the game is our own.
    bool m_moving = false;
    std::vector<solver::Move> m_line;
    int m_shown = 0;
};

} // namespace quillmar
