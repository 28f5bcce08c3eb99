// The run: one frame's order, the same whether it is drawn or not, and the perspective of a view
// of any shape.
#include "run.h"
#include "view_perspective.h"

#include "../support/same_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Notes what each call of a frame saw, to check the order the run keeps.
class NotingDrawer : public FrameDrawer {
  public:
    // The drawer holds a reference to the run it watches, so the run must outlive it; each
    // callback compares what it is handed with the run's live state at that moment.
    explicit NotingDrawer(const Run& run) : run_(run) {}

    // Notes 'b' and the frame counter at the moment the background is drawn. The eye check passes
    // only if this frame's camera glide has already been applied before drawing starts.
    void drawBackground(const FrameScene& scene) override {
        calls.push_back('b');
        framesAtBackground.push_back(run_.sim.frame);
        EXPECT_EQ(scene.view.eye[0], run_.view().eye[0]) << "the glide has run";
    }
    // Notes 's'. The scene's spheres must equal the run's live sphere array when this is called,
    // which puts the drawing after the frame's pushes reach the momenta but before the positions
    // move.
    void drawSpheres(const FrameScene& scene) override {
        calls.push_back('s');
        // Drawn where they stand before the motion, with this frame's pushes already in their
        // momenta and this frame's arrows.
        EXPECT_EQ(scene.spheres, run_.sim.sphereArray);
        for (std::size_t i = 0; i < scene.spheres.size(); ++i) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(scene.arrowHead[i][k], run_.sim.arrowHead[i][k]);
            }
        }
        // While the spheres are being drawn the scene is not yet marked complete; only after the
        // frame ends does lastScene() report complete, as the tests below check.
        EXPECT_FALSE(scene.complete);
    }
    void frameDone() override { calls.push_back('d'); }

    // One letter per callback in call order, so each drawn frame adds "bsd".
    std::string calls;
    std::vector<unsigned long long> framesAtBackground;

  private:
    const Run& run_;
};

// A run with the chase on, some spheres, trails and a pick: everything a frame moves.
::Run busyRun() {
    ::Run run;
    // Twenty spheres with the chase switched on, which restarts the glide counter at 200. Trails
    // are on and sphere 3 is picked, so one frame touches the camera, the trails and the pick
    // together.
    run.numberAdjust(20);
    run.sim.toggleCameraFollow(1);
    run.setTrails(true);
    run.select(3);
    return run;
}

TEST(Run, AdvancesTheSameWhetherDrawnOrNot) {
    ::Run drawn = busyRun();
    ::Run undrawn = busyRun();
    NotingDrawer drawer(drawn);
    for (int frame = 0; frame < 30; ++frame) {
        drawn.runFrame(&drawer);
        undrawn.runFrame();
    }
    expectSameState(drawn.sim, undrawn.sim);
    // The chase set stepsToGo to 200 and each of the 30 frames takes one off, giving 200 - 30 =
    // 170 even though no drawer ran.
    EXPECT_EQ(undrawn.sim.stepsToGo, 170.0f) << "the glide advances in an undrawn run";
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(drawn.view().eye[k], undrawn.view().eye[k]);
        EXPECT_EQ(drawn.view().center[k], undrawn.view().center[k]);
    }
    ASSERT_EQ(drawn.trails().spheres(), undrawn.trails().spheres());
    // Each frame adds one trail point per sphere, drawn or not: 30 frames give 30 points for
    // sphere 0.
    EXPECT_EQ(drawn.trails().count(0), 30u);
    EXPECT_EQ(undrawn.trails().count(0), 30u);
    EXPECT_TRUE(drawn.lastScene().complete);
    // Without a drawer no scene is built, so lastScene() stays incomplete.
    EXPECT_FALSE(undrawn.lastScene().complete) << "nothing drawn, no scene";
}

TEST(Run, AFrameRunsItsUnseenStepsThenDrawsThenMoves) {
    ::Run run;
    run.sim.setStepsPerFrame(3);
    NotingDrawer drawer(run);
    run.runFrame(&drawer);
    run.runFrame(&drawer);
    EXPECT_EQ(drawer.calls, "bsdbsd");
    // With three steps a frame, two steps run unseen, then drawing happens, then the third step
    // moves the spheres. Frame one draws at counter 2 and ends at 3; frame two draws at 5 and ends
    // at 6.
    EXPECT_EQ(drawer.framesAtBackground, (std::vector<unsigned long long>{2, 5}));
    EXPECT_EQ(run.sim.frame, 6u);
    // The scene keeps what was drawn: the positions before the last motion.
    EXPECT_NE(run.lastScene().spheres, run.sim.sphereArray);
    EXPECT_TRUE(run.lastScene().complete);
}

TEST(Run, TheCountLetsGoOfARemovedPickAndItsTrail) {
    ::Run run = busyRun();
    run.runFrame();
    // Sphere 15 is picked and then dropped by shrinking to ten spheres. The valid indices become 0
    // to 9, so select(10) fails and select(9) succeeds.
    run.select(15);
    run.numberAdjust(10);
    EXPECT_EQ(run.selected(), -1);
    EXPECT_EQ(run.trails().spheres(), 10u);
    EXPECT_FALSE(run.select(10)) << "no such sphere: still none picked";
    EXPECT_TRUE(run.select(9));
}

TEST(Run, PutBackASnapshotAndItRunsOnBitForBitMidGlideWithTrailsAndAPick) {
    ::Run run = busyRun();
    for (int frame = 0; frame < 20; ++frame) {
        run.runFrame();
    }
    // The snapshot is taken partway through the glide, with trails and the pick included; putting
    // it back must replay the next 40 frames exactly.
    const ::Run::Snapshot kept = run.snapshot();
    const auto runOn = [](::Run& r) {
        for (int frame = 0; frame < 40; ++frame) {
            r.runFrame();
        }
        return r.lastScene();
    };
    const FrameScene first = runOn(run);
    const Simulation firstState = run.sim;
    run.numberAdjust(5); // anything in between is forgotten
    run.setTrails(false);
    run.putBack(kept);
    const FrameScene again = runOn(run);
    expectSameState(run.sim, firstState);
    // memcmp compares the two camera views byte for byte, so equal-valued floats with different
    // bits would not pass.
    EXPECT_EQ(std::memcmp(&again.view, &first.view, sizeof first.view), 0) << "the same camera";
    EXPECT_EQ(run.selected(), 3);
    ASSERT_TRUE(run.trailsOn());
    // The trails come back with the snapshot even though trails were switched off after it was
    // taken, one per each of busyRun's 20 spheres.
    EXPECT_EQ(run.trails().spheres(), 20u);
}

TEST(Run, ASliceShownIsWorkedOutInEveryDrawnFrameAndChangesNothingOfTheRun) {
    ::Run plain = busyRun();
    ::Run sliced = busyRun();
    FieldSlice slice;
    slice.shown = true;
    slice.axis = SliceAxis::x;
    // The requested offset of 70 lies beyond the box, so setFieldSlice clamps it; the check that
    // follows reads 50.
    slice.offset = 70; // beyond the face: kept at it
    slice.arrows = true;
    sliced.setFieldSlice(slice);
    EXPECT_EQ(sliced.fieldSlice().offset, 50);
    NotingDrawer plainDrawer(plain), slicedDrawer(sliced);
    for (int frame = 0; frame < 20; ++frame) {
        plain.runFrame(&plainDrawer);
        sliced.runFrame(&slicedDrawer);
        // Worked out from the spheres where this frame draws them.
        SliceFrame expected;
        // The expected slice is computed from lastScene().spheres, the positions the frame drew,
        // and not from the positions after that frame's motion.
        fillSliceFrame(sliced.lastScene().spheres, sliced.fieldSlice(), expected);
        ASSERT_EQ(sliced.lastScene().slice.potential, expected.potential) << frame;
        ASSERT_EQ(sliced.lastScene().slice.arrowField, expected.arrowField) << frame;
    }
    // Showing a slice only adds work on the drawing side; the two simulations must stay identical.
    expectSameState(plain.sim, sliced.sim);
    EXPECT_FALSE(sliced.lastScene().slice.contours.empty());
    EXPECT_EQ(sliced.lastScene().slice.settings.offset, 50);
    EXPECT_TRUE(plain.lastScene().slice.potential.empty()) << "off: nothing worked out";

    // Hiding the slice again empties both the potential and the arrow field in the next drawn
    // frame.
    slice.shown = false;
    sliced.setFieldSlice(slice);
    sliced.runFrame(&slicedDrawer);
    EXPECT_TRUE(sliced.lastScene().slice.potential.empty());
    EXPECT_TRUE(sliced.lastScene().slice.arrowField.empty());
}

TEST(Run, FieldLinesAndColoursAreWorkedOutInEveryDrawnFrameAndChangeNothingOfTheRun) {
    ::Run plain = busyRun();
    ::Run shown = busyRun();
    EXPECT_EQ(shown.fieldLines(), 0);
    EXPECT_EQ(shown.colouring().by, ColourBy::none);
    shown.setFieldLines(500);
    // A request of 500 is clamped to fieldLinesLimit.
    EXPECT_EQ(shown.fieldLines(), fieldLinesLimit) << "kept to the limit";
    shown.setFieldLines(24);
    // In overRun mode the zero bounds are passed but not used; the range grows from the values the
    // run actually shows.
    ASSERT_TRUE(shown.setColourBy(ColourBy::speed, {ColourRange::Mode::overRun, 0, 0}));
    NotingDrawer plainDrawer(plain), shownDrawer(shown);
    float highestSoFar = 0;
    for (int frame = 0; frame < 20; ++frame) {
        plain.runFrame(&plainDrawer);
        shown.runFrame(&shownDrawer);
        const FrameScene& scene = shown.lastScene();
        // The lines are traced from the drawn positions using the pick from busyRun (3) and the 24
        // lines set above, so each frame's lines must match point for point.
        const std::vector<FieldLine> expected =
            traceFieldLines(scene.spheres, 3, 24,
                            {shown.sim.sphereRadius, shown.sim.boxWidth, 3 * shown.sim.boxWidth});
        ASSERT_EQ(scene.fieldLines.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            ASSERT_EQ(scene.fieldLines[k].points, expected[k].points) << frame;
        }
        ASSERT_EQ(scene.colours.values.size(), scene.spheres.size());
        float frameHigh = 0;
        for (std::size_t i = 0; i < scene.spheres.size(); ++i) {
            const QVSphere& s = scene.spheres[i];
            // Colouring by speed gives the magnitude of each sphere's momentum.
            EXPECT_FLOAT_EQ(scene.colours.values[i], std::hypot(s.px(), s.py(), s.pz()));
            frameHigh = std::max(frameHigh, scene.colours.values[i]);
        }
        highestSoFar = std::max(highestSoFar, frameHigh);
        // In overRun mode the high bound is the running maximum over all frames so far, so it
        // never shrinks from one frame to the next.
        EXPECT_EQ(scene.colours.high, highestSoFar) << "over the run: never narrower";
    }
    expectSameState(plain.sim, shown.sim);
    EXPECT_TRUE(plain.lastScene().fieldLines.empty());
    EXPECT_FALSE(plain.lastScene().colours.shown());
    EXPECT_TRUE(plain.lastScene().colours.values.empty());

    // With no pick, no field lines are traced even though the line count is still 24.
    shown.select(-1);
    shown.runFrame(&shownDrawer);
    EXPECT_TRUE(shown.lastScene().fieldLines.empty()) << "no pick, no lines";
    shown.select(3);
    shown.setFieldLines(0);
    shown.setColourBy(ColourBy::none);
    shown.runFrame(&shownDrawer);
    EXPECT_TRUE(shown.lastScene().fieldLines.empty());
    EXPECT_TRUE(shown.lastScene().colours.values.empty());
}

TEST(Run, ColourRangesPerFrameFixedAndOverTheRun) {
    ::Run run;
    run.numberAdjust(30);
    NotingDrawer drawer(run);
    // Charge over the frame: the lowest and highest charge there is.
    ASSERT_TRUE(run.setColourBy(ColourBy::charge));
    run.runFrame(&drawer);
    const SphereColours& colours = run.lastScene().colours;
    // Colouring by charge takes its range from the lowest and highest values in the current frame.
    const auto [low, high] = std::minmax_element(colours.values.begin(), colours.values.end());
    EXPECT_EQ(colours.low, *low);
    EXPECT_EQ(colours.high, *high);
    EXPECT_TRUE(colours.diverging());
    // Fixed: as given, and refused when it is no range.
    ASSERT_TRUE(run.setColourBy(ColourBy::kineticEnergy, {ColourRange::Mode::fixed, 0, 0.5f}));
    run.runFrame(&drawer);
    EXPECT_EQ(run.lastScene().colours.low, 0);
    EXPECT_EQ(run.lastScene().colours.high, 0.5f);
    // Each pair is refused: an empty range, an inverted one, a NaN bound and an infinite bound.
    // The earlier kineticEnergy colouring stays in place.
    for (const auto& [lo, hi] : {std::pair{1.0f, 1.0f}, std::pair{2.0f, 1.0f},
                                 std::pair{0.0f, std::nanf("")}, std::pair{-INFINITY, 1.0f}}) {
        EXPECT_FALSE(run.setColourBy(ColourBy::push, {ColourRange::Mode::fixed, lo, hi}))
            << lo << ":" << hi;
        EXPECT_EQ(run.colouring().by, ColourBy::kineticEnergy) << "unchanged";
    }
}

TEST(SphereColours, PositionsOnTheMap) {
    // Charge maps on a diverging scale that is divided by the larger absolute bound. With bounds
    // -1 and 2, the value 2 maps to 1 and -1 maps to -1/2.
    SphereColours charge{ColourBy::charge, -1, 2, {}};
    EXPECT_EQ(charge.position(0), 0) << "white at 0";
    EXPECT_EQ(charge.position(2), 1);
    EXPECT_EQ(charge.position(-1), -0.5f) << "as far either way";
    // Speed maps linearly from low to high: (2 - 1) / (3 - 1) = 0.5. Values outside the range are
    // clamped, and NaN maps to 0.
    SphereColours speed{ColourBy::speed, 1, 3, {}};
    EXPECT_EQ(speed.position(2), 0.5f);
    EXPECT_EQ(speed.position(9), 1) << "clamped";
    EXPECT_EQ(speed.position(std::nanf("")), 0);
    // A range with equal bounds maps to 0 rather than dividing by zero.
    SphereColours flat{ColourBy::speed, 0, 0, {}};
    EXPECT_EQ(flat.position(0), 0);
}

TEST(ViewPerspective, SquareIsWrittenOtherShapesKeep80DegreesAcrossTheShorterSide) {
    const ViewPerspective square = perspectiveFor(755, 755);
    EXPECT_EQ(square.fieldOfViewDegrees, 80.0);
    EXPECT_EQ(square.aspect, 1.0);
    // A zero width falls back to the square case of 80 degrees and aspect 1.
    const ViewPerspective empty = perspectiveFor(0, 300);
    EXPECT_EQ(empty.fieldOfViewDegrees, 80.0);
    EXPECT_EQ(empty.aspect, 1.0);
    const double tan40 = std::tan(40.0 * M_PI / 180.0);
    struct Case {
        double width, height;
    };
    for (const Case c : {Case{1600, 800}, Case{1235, 559}, Case{466, 779}, Case{300, 900}}) {
        // up is the tangent of half the vertical angle and across that tangent times the aspect.
        // The smaller of the two must be tan 40°. For 1600x800, up is tan 40°; for 300x900 the
        // aspect is 1/3, so across is tan 40° and up is three times that.
        const ViewPerspective p = perspectiveFor(c.width, c.height);
        const double up = std::tan(p.fieldOfViewDegrees * M_PI / 360.0);
        const double across = up * p.aspect;
        EXPECT_DOUBLE_EQ(p.aspect, c.width / c.height);
        EXPECT_NEAR(std::min(up, across), tan40, 1e-12) << c.width << "x" << c.height;
        // Equal angles give equal pixels per unit both ways: nothing is stretched.
        EXPECT_NEAR(c.width / across, c.height / up, 1e-9);
    }
}

} // namespace
