#include "providers/solution_provider.h"

#include "providers/game_provider.h"
#include "providers/solver_provider.h"
#include "solver/solver.h"

namespace quillmar {

SolutionNotifier::SolutionNotifier(GameNotifier &game, SolverNotifier &solver, QObject *parent)
    : QObject(parent)
    , m_game(game)
    , m_solver(solver)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(defaultStepIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &SolutionNotifier::playNext);

    connect(&m_solver, &SolverNotifier::solutionFound, this,
        [this](const std::vector<solver::Move> &line) {
            if (m_waiting)
                begin(line);
        });
    // The question ended without a line: the position is lost or undecided (the solver says
    // so), it was cancelled, or the game changed meanwhile. A line comes before this.
    connect(&m_solver, &SolverNotifier::thinkingChanged, this, [this] {
        if (!m_solver.thinking())
            setWaiting(false);
    });
    // Any change that is not one of the line's own moves is the player taking over.
    connect(&m_game, &GameNotifier::stateChanged, this, [this] {
        if (!m_moving)
            end();
    });
}

void SolutionNotifier::setStepIntervalMs(int ms)
{
    if (ms == m_timer.interval())
        return;
    m_timer.setInterval(ms);
    Q_EMIT stepIntervalMsChanged();
}

void SolutionNotifier::start()
{
    if (m_waiting || m_showing || m_game.state()->status != GameStatus::inProgress)
        return;
    // A question still open is dropped first: its end must not read as the end of this one.
    m_solver.cancelQuestion();
    setWaiting(true);
    m_solver.askSolution();
}

void SolutionNotifier::begin(const std::vector<solver::Move> &line)
{
    setWaiting(false);
    m_line = line;
    m_shown = 0;
    m_paused = false;
    m_showing = true;
    m_timer.start();
    Q_EMIT showChanged();
}

void SolutionNotifier::pause()
{
    if (!m_showing || m_paused)
        return;
    m_paused = true;
    m_timer.stop();
    Q_EMIT showChanged();
}

void SolutionNotifier::resume()
{
    if (!m_showing || !m_paused)
        return;
    m_paused = false;
    m_timer.start();
    Q_EMIT showChanged();
}

void SolutionNotifier::step()
{
    if (!m_showing)
        return;
    m_timer.stop();
    m_paused = true;
    playNext();
}

void SolutionNotifier::stop()
{
    if (m_waiting) {
        setWaiting(false);
        m_solver.cancelQuestion();
    }
    end();
}

void SolutionNotifier::playNext()
{
    if (!m_showing)
        return;
    if (m_shown >= lineLength() || m_game.state()->status != GameStatus::inProgress) {
        end();
        return;
    }
    const auto [from, to] = solver::toLocations(m_line[std::size_t(m_shown)]);
    // Marked before the move: the move that wins must already count as helped.
    m_game.markAssisted();
    m_moving = true;
    const bool moved = m_game.moveCard(from, to);
    m_moving = false;
    if (!moved) {
        // The line no longer fits the game: nothing more to show.
        end();
        return;
    }
    ++m_shown;
    if (m_shown == lineLength() || m_game.state()->status != GameStatus::inProgress) {
        end();
        Q_EMIT finished();
        return;
    }
    if (!m_paused)
        m_timer.start();
    Q_EMIT showChanged();
}

void SolutionNotifier::end()
{
    m_timer.stop();
    if (!m_showing)
        return;
    m_showing = false;
    m_paused = false;
    m_line.clear();
    m_shown = 0;
    Q_EMIT showChanged();
}

void SolutionNotifier::setWaiting(bool on)
{
    if (on == m_waiting)
        return;
    m_waiting = on;
    Q_EMIT waitingChanged();
}

} // namespace quillmar
