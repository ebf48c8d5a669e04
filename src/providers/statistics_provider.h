#pragma once

#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

#include "models/statistics.h"

namespace quillmar {

class StorageService;

/// Holds the lifetime statistics. Each operation replaces the record, publishes it and then
/// starts saving it, without waiting.
class StatisticsNotifier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int gamesPlayed READ gamesPlayed NOTIFY statisticsChanged)
    Q_PROPERTY(int gamesWon READ gamesWon NOTIFY statisticsChanged)
    Q_PROPERTY(int totalMoves READ totalMoves NOTIFY statisticsChanged)
    Q_PROPERTY(int totalTimeSeconds READ totalTimeSeconds NOTIFY statisticsChanged)
    /// int, or undefined before the first win
    Q_PROPERTY(QVariant bestMoves READ bestMoves NOTIFY statisticsChanged)
    Q_PROPERTY(QVariant bestTimeSeconds READ bestTimeSeconds NOTIFY statisticsChanged)
    Q_PROPERTY(int currentStreak READ currentStreak NOTIFY statisticsChanged)
    Q_PROPERTY(int bestStreak READ bestStreak NOTIFY statisticsChanged)
    /// local QDateTime, or undefined before the first deal
    Q_PROPERTY(QVariant lastPlayed READ lastPlayed NOTIFY statisticsChanged)
    Q_PROPERTY(int totalScore READ totalScore NOTIFY statisticsChanged)
    Q_PROPERTY(QVariant bestScore READ bestScore NOTIFY statisticsChanged)
    Q_PROPERTY(double winRate READ winRate NOTIFY statisticsChanged)
    Q_PROPERTY(double averageMoves READ averageMoves NOTIFY statisticsChanged)
    Q_PROPERTY(double averageScore READ averageScore NOTIFY statisticsChanged)
    Q_PROPERTY(int averageTimeSeconds READ averageTimeSeconds NOTIFY statisticsChanged)

public:
    /// Starts from the stored statistics (the all-zero record when there are none).
    explicit StatisticsNotifier(StorageService &storage, QObject *parent = nullptr);

    [[nodiscard]] std::shared_ptr<const GameStatistics> state() const { return m_state; }

    [[nodiscard]] int gamesPlayed() const { return m_state->gamesPlayed; }
    [[nodiscard]] int gamesWon() const { return m_state->gamesWon; }
    [[nodiscard]] int totalMoves() const { return m_state->totalMoves; }
    [[nodiscard]] int totalTimeSeconds() const { return m_state->totalTimeSeconds; }
    [[nodiscard]] QVariant bestMoves() const;
    [[nodiscard]] QVariant bestTimeSeconds() const;
    [[nodiscard]] int currentStreak() const { return m_state->currentStreak; }
    [[nodiscard]] int bestStreak() const { return m_state->bestStreak; }
    [[nodiscard]] QVariant lastPlayed() const;
    [[nodiscard]] int totalScore() const { return m_state->totalScore; }
    [[nodiscard]] QVariant bestScore() const;
    [[nodiscard]] double winRate() const { return m_state->winRate(); }
    [[nodiscard]] double averageMoves() const { return m_state->averageMoves(); }
    [[nodiscard]] double averageScore() const { return m_state->averageScore(); }
    [[nodiscard]] int averageTimeSeconds() const { return int(m_state->averageTime().count()); }

    /// A new deal was started.
    Q_INVOKABLE void recordGameStarted();
    /// A game was won with `moves` moves in `seconds` whole seconds.
    Q_INVOKABLE void recordWin(int moves, int seconds);
    /// A game was lost.
    Q_INVOKABLE void recordLoss();
    /// Back to the all-zero statistics; a game in progress then (see setGameInProgress) counts
    /// as one game played, started when it was dealt, so that its win can never make the new
    /// statistics show more games won than played.
    Q_INVOKABLE void resetStatistics();
    /// When the game in progress was dealt, or nothing while no game is in progress.
    using GameInProgress = std::function<std::optional<DateTime>()>;
    void setGameInProgress(GameInProgress query) { m_gameInProgress = std::move(query); }
    /// The score a game won with these numbers earns (see GameStatistics::calculateScore).
    Q_INVOKABLE int calculateScore(int moves, int seconds, int streak) const
    {
        return GameStatistics::calculateScore(moves, seconds, streak);
    }

Q_SIGNALS:
    /// A new statistics record was published.
    void statisticsChanged();

private:
    void replace(GameStatistics statistics);

    StorageService &m_storage;
    std::shared_ptr<const GameStatistics> m_state;
    GameInProgress m_gameInProgress;
};

} // namespace quillmar
