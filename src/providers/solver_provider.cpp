#include "providers/solver_provider.h"

#include <QCoreApplication>

#include <optional>

#include "engine/game_engine.h"
#include "providers/game_provider.h"
#include "providers/winnable_dealer.h"
#include "services/free_memory.h"
#include "services/log_categories.h"
#include "solver/solver.h"

namespace quillmar {

namespace {

QString cardName(const PlayingCard &card)
{
    return QString::fromStdString(card.shortName());
}

// The answer to "Can I still win?" that names the next move of a winning line: "Still
// winnable: next, move 7♣ to 8♥", "... move 7♣ to its foundation", "... bring 7♣ down onto 8♥".
QString nextMoveText(const GameState &state, const solver::Move &move)
{
    const auto [from, to] = solver::toLocations(move);
    const PlayingCard *card = state.topCardPtr(from);
    if (!card)
        return {};
    if (to.type == LocationType::foundation) {
        //: The solver's answer; %1 is a card ("7♣").
        return QCoreApplication::translate(
            "quillmar::SolverNotifier", "Still winnable: next, move %1 to its foundation")
            .arg(cardName(*card));
    }
    const PlayingCard *target = state.topCardPtr(to);
    const QString onto = target ? cardName(*target) : QString();
    if (from.type == LocationType::foundation) {
        //: The solver's answer; %1 a card on a foundation, %2 the column's top card it goes onto.
        return QCoreApplication::translate(
            "quillmar::SolverNotifier", "Still winnable: next, bring %1 down onto %2")
            .arg(cardName(*card), onto);
    }
    //: The solver's answer; %1 a card, %2 the card it goes onto ("7♣", "8♥").
    return QCoreApplication::translate(
        "quillmar::SolverNotifier", "Still winnable: next, move %1 to %2")
        .arg(cardName(*card), onto);
}

// The answer to "Show a Winning Move": "Winning move: 7♣ to 8♥", "... 7♣ to its foundation",
// "... 7♠ from its foundation to 8♥".
QString winningMoveText(const GameState &state, const solver::Move &move)
{
    const auto [from, to] = solver::toLocations(move);
    const PlayingCard *card = state.topCardPtr(from);
    if (!card)
        return {};
    if (to.type == LocationType::foundation) {
        //: The solver's answer; %1 is a card ("7♣").
        return QCoreApplication::translate(
            "quillmar::SolverNotifier", "Winning move: %1 to its foundation")
            .arg(cardName(*card));
    }
    const PlayingCard *target = state.topCardPtr(to);
    const QString onto = target ? cardName(*target) : QString();
    if (from.type == LocationType::foundation) {
        //: The solver's answer; %1 a card on a foundation, %2 the column's top card it goes onto.
        return QCoreApplication::translate(
            "quillmar::SolverNotifier", "Winning move: %1 from its foundation to %2")
            .arg(cardName(*card), onto);
    }
    //: The solver's answer; %1 a card, %2 the card it goes onto ("7♣", "8♥").
    return QCoreApplication::translate("quillmar::SolverNotifier", "Winning move: %1 to %2")
        .arg(cardName(*card), onto);
}

struct QuestionAnswer
{
    QuestionAnswer(SolverNotifier::Answer kind, QString text, int movesAgo,
        std::optional<solver::Move> move = std::nullopt)
        : kind(kind)
        , text(std::move(text))
        , movesAgo(movesAgo)
        , move(move)
    { }

    SolverNotifier::Answer kind;
    QString text;
    int movesAgo;
    std::optional<solver::Move> move; // for a WinningMove answer
    std::vector<solver::Move> line; // a winning line from the position asked about
};

// Where `state` lies on `line` played from `from`: the rest of the line from there, which still
// wins; nothing when the game has left the line.
std::optional<std::vector<solver::Move>> restOfLine(
    const GameState &state, const GameState &from, const std::vector<solver::Move> &line)
{
    GameState at = from;
    for (std::size_t i = 0;; ++i) {
        if (at.tableau == state.tableau && at.foundations == state.foundations)
            return std::vector<solver::Move>(line.begin() + std::ptrdiff_t(i), line.end());
        if (i == line.size())
            return std::nullopt;
        const auto [source, target] = solver::toLocations(line[i]);
        std::optional<GameState> next = GameEngine::executeMove(at, source, target);
        if (!next)
            return std::nullopt;
        at = std::move(*next);
    }
}

// Answers "Can I still win?", or with `forMove` "Show a Winning Move". A line found before
// (`line` from `lineFrom`) that the game still follows answers without a search: asked again
// and again, the moves shown then make progress along one line instead of wavering between
// the lines of fresh searches.
QuestionAnswer answerQuestion(const GameState &state, std::chrono::milliseconds budget,
    const std::atomic<bool> *stop, bool forMove, const GameState *lineFrom,
    const std::vector<solver::Move> &line)
{
    using namespace std::chrono;
    // The work allowed decides the answer, the same on any machine; the clock is only a
    // ceiling for a machine so busy that the question would keep the player waiting.
    const auto deadline = steady_clock::now() + budget;
    std::uint64_t nodesLeft = solver::questionNodeBudget;
    auto remaining = [&] {
        return solver::Budget {std::max<std::uint64_t>(1, nodesLeft),
            std::max(milliseconds(1), duration_cast<milliseconds>(deadline - steady_clock::now())),
            solver::questionMemoryBudget};
    };
    solver::Result now;
    if (auto rest = lineFrom ? restOfLine(state, *lineFrom, line) : std::nullopt) {
        now.outcome = solver::Outcome::won;
        now.moves = std::move(*rest);
    } else {
        solver::Solver solver(remaining());
        now = solver.solve(state, stop);
        nodesLeft -= std::min(nodesLeft, now.nodes);
    }
    if (now.outcome == solver::Outcome::won) {
        QuestionAnswer answer {SolverNotifier::Winnable,
            forMove ? QCoreApplication::translate("quillmar::SolverNotifier", "The game is won")
                    : QCoreApplication::translate("quillmar::SolverNotifier", "Still winnable"),
            0};
        if (!now.moves.empty() && forMove) {
            answer = {SolverNotifier::WinningMove, winningMoveText(state, now.moves.front()), 0,
                now.moves.front()};
        } else if (!now.moves.empty()) {
            answer.text = nextMoveText(state, now.moves.front());
        }
        answer.line = std::move(now.moves);
        return answer;
    }
    if (now.outcome == solver::Outcome::undecided) {
        if (!(stop && stop->load()))
            qCWarning(lcSolver,
                "the question was not decided within its %llu positions or its %lld ms",
                static_cast<unsigned long long>(solver::questionNodeBudget),
                qlonglong(budget.count()));
        return {SolverNotifier::Undecided,
            QCoreApplication::translate("quillmar::SolverNotifier", "Could not decide in time"), 0};
    }

    // Lost: walk back through the moves to the last position that could still be won. Once a
    // position is lost every later one is too, so the first winnable one going back is it.
    GameState earlier = state;
    for (int back = 1;; ++back) {
        std::optional<GameState> previous = GameEngine::undo(earlier);
        // Back at the deal's first position, which is lost too: it never was winnable.
        if (!previous)
            return {SolverNotifier::NotWinnable,
                QCoreApplication::translate("quillmar::SolverNotifier", "This deal cannot be won"),
                0};
        earlier = std::move(*previous);
        solver::Solver step(remaining());
        const solver::Result result = step.solve(earlier, stop);
        nodesLeft -= std::min(nodesLeft, result.nodes);
        if (result.outcome == solver::Outcome::won && forMove) {
            return {SolverNotifier::NoLongerWinnable,
                //: "Show a Winning Move" on a lost game; %n moves back it could still be won.
                QCoreApplication::translate("quillmar::SolverNotifier",
                    "No move wins any more — it was winnable %n moves ago", nullptr, back),
                back};
        }
        if (result.outcome == solver::Outcome::won) {
            return {SolverNotifier::NoLongerWinnable,
                //: "Can I still win?" on a lost game; %n moves back it could still be won.
                QCoreApplication::translate("quillmar::SolverNotifier",
                    "No longer winnable — it was %n moves ago", nullptr, back),
                back};
        }
        if (result.outcome == solver::Outcome::undecided) {
            if (!(stop && stop->load()))
                qCWarning(lcSolver,
                    "the walk back was not decided %d moves back within the "
                    "question's %llu positions or its %lld ms; the answer names no move",
                    back, static_cast<unsigned long long>(solver::questionNodeBudget),
                    qlonglong(budget.count()));
            return {SolverNotifier::NoLongerWinnable,
                forMove
                    ? QCoreApplication::translate(
                        "quillmar::SolverNotifier", "No move wins any more")
                    : QCoreApplication::translate("quillmar::SolverNotifier", "No longer winnable"),
                0};
        }
    }
}

} // namespace

SolverNotifier::SolverNotifier(GameNotifier &game, QObject *parent)
    : QObject(parent)
    , m_game(game)
{
    m_pool.setMaxThreadCount(2);
    m_historySize = m_game.state()->moveHistory.size();
    connect(&m_game, &GameNotifier::stateChanged, this, [this] {
        cancelQuestion();
        if (m_watchStop)
            m_watchStop->store(true);
        ++m_watchGeneration;
        setCheckingMove(false);
        const GameState &state = *m_game.state();
        const bool moved = state.moveHistory.size() == m_historySize + 1;
        m_historySize = state.moveHistory.size();
        if (m_watchMoves && moved && state.status == GameStatus::inProgress)
            watchMove();
    });
}

SolverNotifier::~SolverNotifier()
{
    if (m_watchStop)
        m_watchStop->store(true);
    if (m_questionStop)
        m_questionStop->store(true);
    m_pool.waitForDone();
}

void SolverNotifier::askCanStillWin()
{
    ask(Question::canStillWin);
}

void SolverNotifier::askWinningMove()
{
    ask(Question::winningMove);
}

void SolverNotifier::askSolution()
{
    ask(Question::solution);
}

void SolverNotifier::ask(Question question)
{
    // A whole line is asked and answered as a winning move is, up to its delivery.
    const bool forMove = question != Question::canStillWin;
    cancelQuestion();
    const std::shared_ptr<const GameState> state = m_game.state();
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_questionStop = stop;
    const quint64 generation = ++m_questionGeneration;
    m_seekingMove = forMove;
    setThinking(true);
    m_pool.start([this, state, stop, generation, question, forMove, budget = m_questionBudget,
                     lineFrom = m_lineFrom, line = m_line] {
        auto answer = std::make_shared<QuestionAnswer>(
            answerQuestion(*state, budget, stop.get(), forMove, lineFrom.get(), line));
        // The solver's tables (up to 64 MiB) have been freed on this thread.
        releaseFreeMemory();
        QMetaObject::invokeMethod(
            this,
            [this, generation, state, question, shared = std::move(answer)] {
                if (generation != m_questionGeneration)
                    return; // a stale answer: the position has changed since
                const QuestionAnswer &answer = *shared;
                if (!answer.line.empty()) {
                    m_lineFrom = state;
                    m_line = answer.line;
                }
                if (question == Question::solution && answer.move) {
                    // Delivered before `thinking` ends, so that the asker knows the question
                    // was answered and not dropped.
                    Q_EMIT solutionFound(answer.line);
                    setThinking(false);
                    return;
                }
                setThinking(false);
                if (answer.move) {
                    const auto [from, to] = solver::toLocations(*answer.move);
                    Q_EMIT winningMove(int(from.type), from.index, int(to.type), to.index);
                }
                Q_EMIT answered(answer.kind, answer.text, answer.movesAgo);
            },
            Qt::QueuedConnection);
    });
}

void SolverNotifier::setWatchMoves(bool on)
{
    m_watchMoves = on;
}

void SolverNotifier::watchMove()
{
    const std::shared_ptr<const GameState> state = m_game.state();
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_watchStop = stop;
    const quint64 generation = m_watchGeneration;
    setCheckingMove(true);
    m_pool.start([this, state, stop, generation, budget = m_watchBudget] {
        solver::Solver solver(
            solver::Budget {solver::watchNodeBudget, budget, solver::questionMemoryBudget});
        bool lostWin = false;
        const solver::Outcome now = solver.solve(*state, stop.get()).outcome;
        bool undecided = now == solver::Outcome::undecided;
        if (now == solver::Outcome::lost) {
            const std::optional<GameState> before = GameEngine::undo(*state);
            const solver::Outcome then
                = before ? solver.solve(*before, stop.get()).outcome : solver::Outcome::lost;
            lostWin = then == solver::Outcome::won;
            undecided = then == solver::Outcome::undecided;
        }
        if (undecided && !stop->load())
            qCWarning(lcSolver,
                "the check after a move was not decided within %llu positions or %lld ms; "
                "no warning is given",
                static_cast<unsigned long long>(solver::watchNodeBudget),
                qlonglong(budget.count()));
        QMetaObject::invokeMethod(
            this,
            [this, generation, lostWin] {
                if (generation != m_watchGeneration)
                    return; // the game has moved on since
                setCheckingMove(false);
                if (lostWin)
                    Q_EMIT answered(LostByMove,
                        QCoreApplication::translate(
                            "quillmar::SolverNotifier", "That move lost the win"),
                        1);
            },
            Qt::QueuedConnection);
    });
}

void SolverNotifier::setCheckingMove(bool on)
{
    if (on == m_checkingMove)
        return;
    m_checkingMove = on;
    Q_EMIT checkingMoveChanged();
}

void SolverNotifier::undoMoves(int moves)
{
    for (int i = 0; i < moves && m_game.canUndo(); ++i)
        m_game.undo();
}

bool SolverNotifier::dealing() const
{
    return m_dealer && m_dealer->dealing();
}

void SolverNotifier::followDealer(const WinnableDealer *dealer)
{
    if (dealer == m_dealer)
        return;
    const bool was = dealing();
    disconnect(m_dealerConnection);
    m_dealer = dealer;
    if (m_dealer) {
        m_dealerConnection = connect(
            m_dealer, &WinnableDealer::dealingChanged, this, &SolverNotifier::dealingChanged);
    }
    if (dealing() != was)
        Q_EMIT dealingChanged();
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

} // namespace quillmar
