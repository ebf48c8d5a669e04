#pragma once

#include <chrono>
#include <functional>

#include "models/date_time.h"

namespace quillmar {

// The clock a game is timed by while it is open. It reads the wall clock once, when it is
// started, and from then on adds what a monotonic clock has measured: setting the computer's
// clock back or forward, a correction from the network, a new time zone or the change to or
// from summer time neither adds play time nor takes any away. (A monotonic clock may stand
// still while the computer sleeps; a game is not played then either.)
//
// Both sources can be replaced, so that a test can move the wall clock and let time pass.
class PlayClock
{
public:
    using WallSource = std::function<DateTime()>;
    using SteadySource = std::function<std::chrono::steady_clock::time_point()>;

    // The system clock and std::chrono::steady_clock.
    PlayClock();
    PlayClock(WallSource wall, SteadySource steady);

    // Reads the wall clock again: now() equals the wall clock from here on, until it is moved.
    void restart();
    // The wall time of the last restart plus the monotonic time since.
    [[nodiscard]] DateTime now() const;
    // What the wall clock says now.
    [[nodiscard]] DateTime wallNow() const { return m_wall(); }
    // How far the wall clock has moved away from now() since the last restart (positive when
    // it was set forward).
    [[nodiscard]] std::chrono::microseconds wallOffset() const { return wallNow() - now(); }

private:
    WallSource m_wall;
    SteadySource m_steady;
    DateTime m_startWall;
    std::chrono::steady_clock::time_point m_startSteady;
};

} // namespace quillmar
