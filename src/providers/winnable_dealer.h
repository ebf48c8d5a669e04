#pragma once

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "models/game_state.h"

namespace quillmar {

/// Draws random deals off the user-interface thread until the solver proves one winnable, and
/// hands it over with dealt(). It knows no controller: `Providers` hands its deals to the game
/// controller (with "Winnable deals only" on, GameNotifier::newGame() asks it for the deal) and
/// calls the drawing off when another game arrives first.
class WinnableDealer : public QObject
{
    Q_OBJECT
    /// A winnable deal is being drawn.
    Q_PROPERTY(bool dealing READ dealing NOTIFY dealingChanged)

public:
    /// The wall-clock ceiling of each deal tried; what decides is a budget of positions
    /// (solver::dealNodeBudget), the same on any machine.
    static constexpr std::chrono::milliseconds dealBudget {10000};
    /// Deals tried at most: nearly every deal is winnable, and the cap only guards against a
    /// solver that cannot decide, in which case the last deal drawn is played.
    static constexpr int mostAttempts = 50;

    /// Makes one random deal; GameEngine::initializeGame() when none is given.
    using Draw = std::function<GameState()>;

    explicit WinnableDealer(Draw draw = {}, QObject *parent = nullptr);
    ~WinnableDealer() override;

    [[nodiscard]] bool dealing() const { return m_dealing; }
    /// No drawing is running or waiting to run. Its deal may still be queued for delivery.
    [[nodiscard]] bool idle() const { return m_pool.activeThreadCount() == 0; }

    /// Starts drawing; a drawing still under way is dropped for the new one.
    void deal();
    /// Drops the drawing under way: no dealt() comes for it. Does nothing while dealt() is
    /// being delivered, so that the game the deal starts does not call off its own deal.
    void cancel();

Q_SIGNALS:
    /// The deal drawn. While it is delivered dealing() is still true.
    void dealt(const quillmar::GameState &deal);
    void dealingChanged();

private:
    void setDealing(bool on);

    Draw m_draw;
    QThreadPool m_pool;
    std::shared_ptr<std::atomic<bool>> m_stop;
    quint64 m_generation = 0;
    bool m_dealing = false;
    bool m_delivering = false;
};

} // namespace quillmar
