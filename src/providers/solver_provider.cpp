#include "providers/solver_provider.h"

#include <optional>

#include "engine/game_engine.h"
#include "providers/game_provider.h"
#include "services/free_memory.h"
#include "solver/solver.h"

namespace quillmar {

namespace {

QString cardName(const PlayingCard &card)
{
    return QString::fromStdString(card.shortName());
}

// "move 7♣ to 8♥", "move 7♣ to its foundation", "bring 7♣ down onto 8♥".
QString describe(const GameState &state, const solver::Move &move)
{
    const auto [from, to] = solver::toLocations(move);
    const PlayingCard *card = state.topCardPtr(from);
    if (!card)
        return {};
    if (to.type == LocationType::foundation)
        return QStringLiteral("move %1 to its foundation").arg(cardName(*card));
    const PlayingCard *target = state.topCardPtr(to);
    const QString onto = target ? cardName(*target) : QString();
    if (from.type == LocationType::foundation)
        return QStringLiteral("bring %1 down onto %2").arg(cardName(*card), onto);
    return QStringLiteral("move %1 to %2").arg(cardName(*card), onto);
}

struct QuestionAnswer
{
    SolverNotifier::Answer kind = SolverNotifier::Undecided;
    QString text;
    int movesAgo = 0;
};

QuestionAnswer answerQuestion(
    const GameState &state, std::chrono::milliseconds budget, const std::atomic<bool> *stop)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + budget;
    auto remaining = [&] {
        return std::max(
            milliseconds(1), duration_cast<milliseconds>(deadline - steady_clock::now()));
    };
    solver::Solver solver(solver::Budget {0, remaining(), std::size_t {64} << 20});
    const solver::Result now = solver.solve(state, stop);
    if (now.outcome == solver::Outcome::won) {
        if (now.moves.empty())
            return {SolverNotifier::Winnable, QStringLiteral("Still winnable"), 0};
        return {SolverNotifier::Winnable,
            QStringLiteral("Still winnable: next, %1").arg(describe(state, now.moves.front())), 0};
    }
    if (now.outcome == solver::Outcome::undecided)
        return {SolverNotifier::Undecided, QStringLiteral("Could not decide in time"), 0};

    // Lost: walk back through the moves to the last position that could still be won. Once a
    // position is lost every later one is too, so the first winnable one going back is it.
    GameState earlier = state;
    for (int back = 1;; ++back) {
        std::optional<GameState> previous = GameEngine::undo(earlier);
        if (!previous)
            return {SolverNotifier::NoLongerWinnable,
                QStringLiteral("No longer winnable — this deal could not be won"), 0};
        earlier = std::move(*previous);
        solver::Solver step(solver::Budget {0, remaining(), std::size_t {64} << 20});
        const solver::Result result = step.solve(earlier, stop);
        if (result.outcome == solver::Outcome::won) {
            return {SolverNotifier::NoLongerWinnable,
                back == 1 ? QStringLiteral("No longer winnable — it was 1 move ago")
                          : QStringLiteral("No longer winnable — it was %1 moves ago").arg(back),
                back};
        }
        if (result.outcome == solver::Outcome::undecided)
            return {SolverNotifier::NoLongerWinnable, QStringLiteral("No longer winnable"), 0};
    }
}

} // namespace

SolverNotifier::SolverNotifier(GameNotifier &game, QObject *parent)
    : QObject(parent)
    , m_game(game)
{
    m_pool.setMaxThreadCount(2);
    connect(&m_game, &GameNotifier::stateChanged, this, [this] {
        cancelQuestion();
        // Any new game other than the one being dealt makes the drawing pointless.
        if (m_dealing && !m_applyingDeal) {
            m_dealStop->store(true);
            ++m_dealGeneration;
            setDealing(false);
        }
    });
}

SolverNotifier::~SolverNotifier()
{
    if (m_questionStop)
        m_questionStop->store(true);
    if (m_dealStop)
        m_dealStop->store(true);
    m_pool.waitForDone();
}

void SolverNotifier::askCanStillWin()
{
    cancelQuestion();
    const std::shared_ptr<const GameState> state = m_game.state();
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_questionStop = stop;
    const quint64 generation = ++m_questionGeneration;
    setThinking(true);
    m_pool.start([this, state, stop, generation, budget = m_questionBudget] {
        const QuestionAnswer answer = answerQuestion(*state, budget, stop.get());
        // The solver's tables (up to 64 MiB) have been freed on this thread.
        releaseFreeMemory();
        QMetaObject::invokeMethod(
            this,
            [this, generation, answer] {
                if (generation != m_questionGeneration)
                    return; // a stale answer: the position has changed since
                setThinking(false);
                Q_EMIT answered(answer.kind, answer.text, answer.movesAgo);
            },
            Qt::QueuedConnection);
    });
}

void SolverNotifier::undoMoves(int moves)
{
    for (int i = 0; i < moves && m_game.canUndo(); ++i)
        m_game.undo();
}

void SolverNotifier::dealWinnable()
{
    if (m_dealStop)
        m_dealStop->store(true);
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_dealStop = stop;
    const quint64 generation = ++m_dealGeneration;
    setDealing(true);
    m_pool.start([this, stop, generation] {
        std::optional<GameState> deal;
        {
            solver::Solver solver(solver::Budget {0, dealBudget, std::size_t {64} << 20});
            // Nearly every deal is winnable; the cap only guards against a solver that cannot
            // decide, in which case the last deal drawn is played.
            for (int attempt = 0; attempt < 50 && !stop->load(); ++attempt) {
                GameState candidate = GameEngine::initializeGame();
                const solver::Result result = solver.solve(candidate, stop.get());
                deal = std::move(candidate);
                if (result.outcome == solver::Outcome::won)
                    break;
            }
        }
        // The solver's tables have been freed on this thread.
        releaseFreeMemory();
        auto shared = std::make_shared<std::optional<GameState>>(std::move(deal));
        QMetaObject::invokeMethod(
            this,
            [this, generation, shared] {
                if (generation != m_dealGeneration || !shared->has_value())
                    return;
                m_applyingDeal = true;
                m_game.startDeal(std::move(**shared));
                m_applyingDeal = false;
                setDealing(false);
            },
            Qt::QueuedConnection);
    });
}

void SolverNotifier::cancelQuestion()
{
    if (m_questionStop)
        m_questionStop->store(true);
    ++m_questionGeneration;
    setThinking(false);
}

void SolverNotifier::setThinking(bool on)
{
    if (on == m_thinking)
        return;
    m_thinking = on;
    Q_EMIT thinkingChanged();
}

void SolverNotifier::setDealing(bool on)
{
    if (on == m_dealing)
        return;
    m_dealing = on;
    Q_EMIT dealingChanged();
}

} // namespace quillmar
