/*
 * Checks the frame loop. Frames run only while renderTimer is ticking, one per tick, and never
 * from a repaint or an expose. Each drawRect advances the simulation exactly as step or advance
 * would. After close and windowWillClose, nothing runs any more frames.
 */
#include "arena_fixture.h"
#include "arena_surface.h"

#include "../support/wait_until.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(FrameLoop, StartingStateAndNoFrameBeforeTheTimerStarts) {
    const auto arena = showArena(buildResourceFolder());
    const Simulation* sim = arena->simulation();
    ASSERT_NE(sim, nullptr);
    EXPECT_EQ(sim->sphereArray.size(), 100u);
    EXPECT_EQ(sim->numberOfSpheres, 100);
    // No timer exists until awakeFromNib creates one.
    EXPECT_EQ(arena->findChild<QTimer*>(), nullptr);
    // Even with the event loop running, no frame runs without the timer.
    ASSERT_TRUE(letTimersTick(100));
    EXPECT_EQ(arena->framesRun(), 0u);
}

TEST(FrameLoop, EveryTimerTickRunsExactlyOneFrame) {
    const auto arena = showArena(buildResourceFolder());
    arena->awakeFromNib();
    const QTimer* renderTimer = arena->findChild<QTimer*>(QStringLiteral("renderTimer"));
    ASSERT_NE(renderTimer, nullptr);
    EXPECT_EQ(renderTimer->interval(), 1); // 0.001 s
    EXPECT_EQ(renderTimer->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(renderTimer->isActive());
    unsigned long long ticks = 0;
    // No events are handled between awakeFromNib and this connect, so the tick counter and
    // framesRun both start from zero.
    QObject::connect(renderTimer, &QTimer::timeout, [&ticks] { ++ticks; });
    ASSERT_TRUE(waitUntil([&ticks] { return ticks >= 30; })) << ticks << " ticks";
    EXPECT_EQ(arena->framesRun(), ticks);
}

TEST(FrameLoop, ARepaintRequestAloneRunsNoFrame) {
    const auto arena = showArena(buildResourceFolder());
    int exposes = 0;
    // Counting exposes shows that the hide and show round trip really happened before frames are
    // checked.
    QObject::connect(arena->surface(), &ArenaSurface::exposed, [&exposes] { ++exposes; });
    arena->surface()->requestUpdate();
    arena->update();
    arena->repaint();
    arena->hide();
    arena->show();
    ASSERT_TRUE(waitUntil([&exposes] { return exposes > 0; })) << "shown again, never exposed";
    ASSERT_TRUE(letTimersTick(100));
    EXPECT_EQ(arena->framesRun(), 0u);
}

TEST(FrameLoop, SpheresMoveOneStepPerFrame) {
    const auto arena = showArena(buildResourceFolder());
    Simulation& sim = *arena->simulation();
    // The copy is taken before any frame, so both start from the same state.
    Simulation shadow = sim; // the same physics without drawing
    for (int frame = 0; frame < 5; ++frame) {
        arena->drawRect();
        shadow.step();
    }
    for (std::size_t i = 0; i < sim.sphereArray.size(); ++i) {
        EXPECT_EQ(sim.sphereArray[i].x(), shadow.sphereArray[i].x());
        EXPECT_EQ(sim.sphereArray[i].pz(), shadow.sphereArray[i].pz());
    }
    EXPECT_EQ(arena->framesRun(), 5u);
}

TEST(FrameLoop, AFrameOfTenStepsIsTenStepsOneByOne) {
    const auto arena = showArena(buildResourceFolder());
    Simulation& sim = *arena->simulation();
    sim.numberAdjust(300);
    Simulation shadow = sim;
    arena->setStepsPerFrame(10);
    for (int frame = 0; frame < 3; ++frame) {
        arena->drawRect();
    }
    // Three frames of 10 steps each are 30 steps, matched here by a single advance(30).
    shadow.advance(30);
    EXPECT_EQ(sim.sphereArray, shadow.sphereArray);
    EXPECT_EQ(sim.frame, 30u);
    EXPECT_EQ(arena->framesRun(), 3u);
    EXPECT_EQ(arena->frameTiming().steps, 30u);
    // 500 is clamped down to maxStepsPerFrame.
    arena->setStepsPerFrame(500); // no path takes more than the limit
    EXPECT_EQ(sim.stepsPerFrame, Simulation::maxStepsPerFrame);
}

TEST(FrameLoop, AfterCloseNoFrameRunsAndTheSpheresAreGone) {
    const auto arena = showArena(buildResourceFolder());
    arena->awakeFromNib();
    ASSERT_TRUE(waitUntil([&arena] { return arena->framesRun() > 0; }));
    arena->close(); // the arena is its own top-level window here
    arena->windowWillClose();
    // framesRun is read only after windowWillClose, so any later tick or drawRect would show up as
    // a difference.
    const unsigned long long frames = arena->framesRun();
    EXPECT_TRUE(arena->isClosed());
    EXPECT_EQ(arena->simulation(), nullptr);
    EXPECT_FALSE(arena->findChild<QTimer*>(QStringLiteral("renderTimer"))->isActive());
    ASSERT_TRUE(letTimersTick(100));
    // A direct drawRect after closing must not run a frame either.
    arena->drawRect();
    EXPECT_EQ(arena->framesRun(), frames);
}

} // namespace
