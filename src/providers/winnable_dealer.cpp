#include "providers/winnable_dealer.h"

#include <optional>

#include "engine/game_engine.h"
#include "services/free_memory.h"
#include "services/log_categories.h"
#include "solver/solver.h"

namespace quillmar {

WinnableDealer::WinnableDealer(Draw draw, QObject *parent)
    : QObject(parent)
    , m_draw(draw ? std::move(draw) : Draw([] { return GameEngine::initializeGame(); }))
{
    m_pool.setMaxThreadCount(1);
}

WinnableDealer::~WinnableDealer()
{
    if (m_stop)
        m_stop->store(true);
    m_pool.waitForDone();
}

void WinnableDealer::deal()
{
    if (m_stop)
        m_stop->store(true);
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_stop = stop;
    const quint64 generation = ++m_generation;
    setDealing(true);
    m_pool.start([this, stop, generation, draw = m_draw] {
        std::optional<GameState> deal;
        int attempts = 0;
        bool proved = false;
        {
            solver::Solver solver(
                solver::Budget {solver::dealNodeBudget, dealBudget, solver::questionMemoryBudget});
            for (; attempts < mostAttempts && !stop->load() && !proved; ++attempts) {
                GameState candidate = draw();
                proved = solver.solve(candidate, stop.get()).outcome == solver::Outcome::won;
                deal = std::move(candidate);
            }
        }
        // The solver's tables (up to 64 MiB) have been freed on this thread.
        releaseFreeMemory();
        if (!proved && !stop->load())
            qCWarning(lcSolver,
                "no deal of %d drawn was proved winnable in %llu positions or %lld ms "
                "each; the last one is played",
                attempts, static_cast<unsigned long long>(solver::dealNodeBudget),
                qlonglong(dealBudget.count()));
        auto shared = std::make_shared<std::optional<GameState>>(std::move(deal));
        QMetaObject::invokeMethod(
            this,
            [this, generation, shared] {
                if (generation != m_generation || !shared->has_value())
                    return; // called off, or followed by another drawing
                m_delivering = true;
                Q_EMIT dealt(**shared);
                m_delivering = false;
                setDealing(false);
            },
            Qt::QueuedConnection);
    });
}

void WinnableDealer::cancel()
{
    if (m_delivering || !m_dealing)
        return;
    m_stop->store(true);
    ++m_generation;
    setDealing(false);
}

void WinnableDealer::setDealing(bool on)
{
    if (on == m_dealing)
        return;
    m_dealing = on;
    Q_EMIT dealingChanged();
}

} // namespace quillmar
