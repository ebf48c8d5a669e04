/*
 * Gives the current time as the wall time read at the last restart() plus the steady time passed
 * since, so later wall-clock changes do not move it.
 */
#include "models/play_clock.h"

#include <utility>

namespace quillmar {

PlayClock::PlayClock()
    : PlayClock(nowLocal, [] { return std::chrono::steady_clock::now(); })
{ }

PlayClock::PlayClock(WallSource wall, SteadySource steady)
    : m_wall(std::move(wall))
    , m_steady(std::move(steady))
{
    restart();
}

void PlayClock::restart()
{
    m_startWall = m_wall();
    m_startSteady = m_steady();
}

DateTime PlayClock::now() const
{
    return m_startWall
        + std::chrono::duration_cast<std::chrono::microseconds>(m_steady() - m_startSteady);
}

} // namespace quillmar
