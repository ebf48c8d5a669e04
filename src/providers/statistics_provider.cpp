#include "providers/statistics_provider.h"

#include <QDateTime>

#include "services/storage_service.h"

namespace quillmar {

namespace {

QVariant optionalInt(const std::optional<int> &value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

StatisticsNotifier::StatisticsNotifier(StorageService &storage, QObject *parent)
    : QObject(parent)
    , m_storage(storage)
    , m_state(std::make_shared<const GameStatistics>(m_storage.loadStatistics()))
{ }

QVariant StatisticsNotifier::bestMoves() const
{
    return optionalInt(m_state->bestMoves);
}

QVariant StatisticsNotifier::bestTimeSeconds() const
{
    return optionalInt(m_state->bestTimeSeconds);
}

QVariant StatisticsNotifier::bestScore() const
{
    return optionalInt(m_state->bestScore);
}

QVariant StatisticsNotifier::lastPlayed() const
{
    if (!m_state->lastPlayed)
        return {};
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        m_state->lastPlayed->time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(ms.count(), Qt::LocalTime);
}

void StatisticsNotifier::recordGameStarted()
{
    replace(m_state->recordGamePlayed());
}

void StatisticsNotifier::recordWin(int moves, int seconds)
{
    replace(m_state->recordWin(moves, seconds));
}

void StatisticsNotifier::recordLoss()
{
    replace(m_state->recordLoss());
}

void StatisticsNotifier::resetStatistics()
{
    GameStatistics fresh = GameStatistics::zero();
    if (m_gameInProgress) {
        if (const std::optional<DateTime> dealt = m_gameInProgress())
            fresh = fresh.recordGamePlayed(*dealt);
    }
    replace(std::move(fresh));
}

void StatisticsNotifier::replace(GameStatistics statistics)
{
    m_state = std::make_shared<const GameStatistics>(std::move(statistics));
    Q_EMIT statisticsChanged();
    m_storage.saveStatistics(*m_state);
}

} // namespace quillmar
