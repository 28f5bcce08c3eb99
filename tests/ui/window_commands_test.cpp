// Pause and step, the status readout, screenshots, orbit and zoom: in the real window.
#include "app_runner.h"
#include "arena_fixture.h"
#include "arena_surface.h"
#include "window_commands.h"

#include "../support/same_state.h"
#include "../support/wait_until.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Finds the window's WindowCommands and calls awakeFromNib, so the arena runs as the program
// starts it; tests that need still frames pause it themselves.
class WindowCommandsTest : public ShownWindow {
  protected:
    void SetUp() override {
        ShownWindow::SetUp();
        ASSERT_NE(arena_, nullptr);
        commands_ = window_->findChild<WindowCommands*>();
        ASSERT_NE(commands_, nullptr);
        arena_->awakeFromNib();
    }
    WindowCommands* commands_ = nullptr;
};

// The F1 list is made from the actions, so it names every shortcut the window has, those of
// the scene commands and the plots included.
TEST_F(WindowCommandsTest, TheShortcutListNamesEveryShortcutOfTheWindowsActions) {
    auto* commands = window_->findChild<WindowCommands*>();
    ASSERT_NE(commands, nullptr);
    // Every shortcut of every action in the window must appear in the list in its native text. The
    // text is HTML-escaped because that is how the list holds it.
    const QString list = commands->shortcutsText();
    int shortcuts = 0;
    for (const QAction* action : window_->findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            ++shortcuts;
            EXPECT_TRUE(list.contains(key.toString(QKeySequence::NativeText).toHtmlEscaped()))
                << key.toString().toStdString();
        }
    }
    // At least 12 shortcuts must be found, so a window with no actions cannot pass the loop
    // without checking anything.
    EXPECT_GE(shortcuts, 12);
    for (const char* key : {"Ctrl+O", "Ctrl+S", "Ctrl+Alt+S", "Ctrl+R", "Ctrl+G", "F1", "Home"}) {
        EXPECT_TRUE(list.contains(QString::fromLatin1(key))) << key;
    }
}

TEST_F(WindowCommandsTest, TheDesktopsStandardKeysDoWhatTheyDoEverywhere) {
    // Save is the document's, and the document is the scene.
    const struct {
        const char* action;
        QKeySequence::StandardKey key;
    } standard[] = {{"actionOpenScene", QKeySequence::Open},
                    {"actionSaveScene", QKeySequence::Save},
                    {"actionQuit", QKeySequence::Quit},
                    {"actionShortcuts", QKeySequence::HelpContents}};
    // Each of these actions must carry the platform's whole list of bindings for its standard key,
    // not just one of them.
    for (const auto& [name, key] : standard) {
        EXPECT_EQ(find<QAction>(name)->shortcuts(), QKeySequence::keyBindings(key)) << name;
    }
    // The screenshot action must not also claim the Save key, which belongs to the scene.
    EXPECT_FALSE(find<QAction>("actionSaveScreenshot")
                     ->shortcuts()
                     .contains(QKeySequence(QKeySequence::Save)));
}

TEST_F(WindowCommandsTest, PauseStopsFramesAndStepRunsExactlyOne) {
    QPushButton* step = find<QPushButton>("stepButton");
    // Step is enabled only while the arena is paused.
    EXPECT_FALSE(step->isEnabled());
    // While running, stepFrame adds no frame of its own; the wait then only shows that the timer
    // runs frames.
    arena_->stepFrame(); // not paused: no effect of its own
    ASSERT_TRUE(waitUntil([this] { return arena_->framesRun() > 0; })) << "the frames run";
    QTest::mouseClick(find<QPushButton>("pauseButton"), Qt::LeftButton);
    ASSERT_TRUE(arena_->isPaused());
    EXPECT_TRUE(step->isEnabled());
    EXPECT_EQ(find<QPushButton>("pauseButton")->text(), "Resume");
    // While paused, 100 ms of timer ticks must run no frame. Each step then runs exactly one,
    // whether from the button or the action.
    const unsigned long long frames = arena_->framesRun();
    ASSERT_TRUE(letTimersTick(100));
    EXPECT_EQ(arena_->framesRun(), frames);
    QTest::mouseClick(step, Qt::LeftButton);
    EXPECT_EQ(arena_->framesRun(), frames + 1);
    find<QAction>("actionStep")->trigger();
    EXPECT_EQ(arena_->framesRun(), frames + 2);
    // Triggered while paused, actionPause resumes: Step is disabled again and frames run on.
    find<QAction>("actionPause")->trigger();
    EXPECT_FALSE(arena_->isPaused());
    EXPECT_FALSE(step->isEnabled());
    EXPECT_TRUE(waitUntil([&] { return arena_->framesRun() > frames + 2; }));
}

TEST_F(WindowCommandsTest, SpacePressesAFocusedButtonPAndPeriodWorkWhereverTheFocusIs) {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get(), kPatienceMs));
    // Focuses the widget and sends it the first key of the sequence parsed from the text, so keys
    // are named as "Space", "P" or ".".
    auto typeInto = [](const char* key, QWidget* focused) {
        focused->setFocus();
        QTest::keyClick(focused, QKeySequence(QString::fromLatin1(key))[0].key());
    };
    auto* chase = find<QWidget>("chaseCameraCheckBox");
    // On the focused check box, Space ticks it instead of pausing, while P and the period still
    // pause and step with the focus left there.
    typeInto("Space", chase);
    EXPECT_TRUE(arena_->simulation()->chaseSphere) << "Space ticks the focused check box";
    EXPECT_FALSE(arena_->isPaused());
    typeInto("P", chase);
    ASSERT_TRUE(arena_->isPaused());
    const unsigned long long frames = arena_->framesRun();
    typeInto(".", chase);
    EXPECT_EQ(arena_->framesRun(), frames + 1);

    // Space presses the focused stop button, so every sphere's px is zero afterwards.
    typeInto("Space", find<QWidget>("stopSpheresButton"));
    for (const QVSphere& sphere : arena_->simulation()->sphereArray) {
        ASSERT_EQ(sphere.px(), 0.0f) << "Space pressed the focused stop button";
    }
    typeInto("Space", find<QWidget>("pauseButton"));
    EXPECT_FALSE(arena_->isPaused()) << "Space pressed the focused pause button";
    // Where the focus is not on a button, Space pauses.
    typeInto("Space", find<QWidget>("radiusSlider"));
    EXPECT_TRUE(arena_->isPaused());
}

TEST_F(WindowCommandsTest, ReadoutReportsTheArenasState) {
    ASSERT_TRUE(waitUntil([this] { return arena_->framesRun() > 0; })) << "the frames run";
    arena_->setPaused(true);
    // A readout is taken once before the ten steps and its result is dropped; the one checked is
    // taken after them.
    commands_->takeReadout();
    for (int frame = 0; frame < 10; ++frame) {
        arena_->stepFrame();
    }
    const StatusReadout readout = commands_->takeReadout();
    const Simulation& sim = *arena_->simulation();
    // Half the sum of the squared px, py and pz, summed in double from the float components. It
    // must equal the readout's kinetic energy.
    double energy = 0;
    for (const QVSphere& s : sim.sphereArray) {
        energy += double{s.px()} * s.px() + double{s.py()} * s.py() + double{s.pz()} * s.pz();
    }
    EXPECT_DOUBLE_EQ(readout.kineticEnergy, energy / 2);
    EXPECT_GT(readout.kineticEnergy, 0);
    // U = -(strength / 10000) sum over pairs of q_i q_j ln r_ij, summed here on its own.
    long double pairs = 0;
    for (std::size_t i = 0; i < sim.sphereArray.size(); ++i) {
        for (std::size_t j = i + 1; j < sim.sphereArray.size(); ++j) {
            const QVSphere& a = sim.sphereArray[i];
            const QVSphere& b = sim.sphereArray[j];
            // Distances in long double; a pair exactly 1 apart adds nothing, since ln 1 is 0.
            const long double r = std::hypot(static_cast<long double>(a.x()) - b.x(),
                                             static_cast<long double>(a.y()) - b.y(),
                                             static_cast<long double>(a.z()) - b.z());
            pairs +=
                static_cast<long double>(a.electricCharge()) * b.electricCharge() * std::log(r);
        }
    }
    // For example, a strength of 100 and a pair sum of 3 give U = -(100 / 10000) × 3 = -0.03.
    const double potential = static_cast<double>(-(sim.fieldAdjuster / 10000.0L) * pairs);
    // A relative bound of 1e-9 plus a tiny absolute term, so a potential near zero still gets a
    // usable tolerance.
    EXPECT_NEAR(readout.potentialEnergy, potential, 1e-9 * std::fabs(potential) + 1e-12);
    EXPECT_DOUBLE_EQ(readout.totalEnergy, readout.kineticEnergy + readout.potentialEnergy);
    EXPECT_TRUE(readout.text().contains(QStringLiteral("U ")));
    EXPECT_EQ(readout.spheres, 100);
    EXPECT_TRUE(readout.paused);
    EXPECT_GT(readout.framesPerSecond, 0);
    EXPECT_GT(readout.interactionMsPerFrame, 0);
    EXPECT_TRUE(readout.text().contains("paused"));
    EXPECT_TRUE(readout.text().contains("100 spheres"));
    auto* status = find<QLabel>("statusReadout");
    // The status label takes the readout on its own schedule, so the test waits for it to say
    // paused.
    EXPECT_TRUE(waitUntil([status] { return status->text().contains("paused"); }))
        << status->text().toStdString();
}

TEST_F(WindowCommandsTest, ScreenshotHoldsThePictureOfTheView) {
    Simulation& sim = *arena_->simulation();
    const float centre[3] = {0, 0, 0};
    const float still[3] = {0, 0, 0};
    arena_->setPaused(true);
    // One sphere at rest at the centre with radius 8, and the arena paused, so the middle of the
    // picture is the sphere and the top is background.
    isolateSphere(sim, centre, still, 1);
    sim.sphereRadius = 8;
    // The window's buffers catch up with its final size before the frames.
    ASSERT_TRUE(waitForBackBufferToFit(*arena_));
    for (int frame = 0; frame < 3; ++frame) {
        arena_->stepFrame();
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("shot.png");
    ASSERT_TRUE(commands_->saveScreenshot(path));
    const QImage shot(path);
    ASSERT_FALSE(shot.isNull());
    // The file is in device pixels: the surface's size times its ratio. For example, 400 by 300 at
    // ratio 2 gives 800 by 600.
    EXPECT_EQ(shot.size(), arena_->surface()->size() * arena_->surface()->devicePixelRatio());
    // Sampled three pixels right of and below the centre, inside the sphere; a channel sum above
    // 60 means it is not black.
    const QColor middle = shot.pixelColor(shot.width() / 2 + 3, shot.height() / 2 + 3);
    EXPECT_GT(middle.red() + middle.green() + middle.blue(), 60) << "the sphere in the middle";
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, 5), QColor(0, 0, 0)) << "black above the box";
    // A path into a folder that does not exist makes saveScreenshot return false.
    EXPECT_FALSE(commands_->saveScreenshot(dir.filePath("no/such/folder/shot.png")));
}

// What the screen shows where the view is, RGB.
QImage onScreen(BrellumArena& arena) {
    // Grabs what the screen shows over the surface's native window, so anything covering the view
    // shows too, unlike the frame's own picture.
    return arena.surface()
        ->screen()
        ->grabWindow(arena.surface()->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB888);
}

// The frame's own picture as the frame left it in the back buffer, top row first, RGB.
QImage pictureOfNextFrame(BrellumArena& arena) {
    QImage picture;
    // Connected only around the one stepFrame below, so the slot reads the back buffer right after
    // that frame renders, and nothing reads it on later frames.
    const QMetaObject::Connection watch =
        QObject::connect(&arena, &BrellumArena::frameRendered, [&picture] {
            GLint viewport[4];
            // The viewport gives the picture's width and height; each row is width × 4 bytes of
            // RGBA.
            glGetIntegerv(GL_VIEWPORT, viewport);
            const std::vector<unsigned char> rgba = backBufferRgba();
            // The QImage only wraps rgba's bytes. mirrored() makes its own copy, flipped so the
            // top row comes first, before rgba goes out of scope.
            picture = QImage(rgba.data(), viewport[2], viewport[3], viewport[2] * 4,
                             QImage::Format_RGBA8888)
                          .mirrored()
                          .convertToFormat(QImage::Format_RGB888);
        });
    arena.stepFrame();
    QObject::disconnect(watch);
    return picture;
}

TEST_F(WindowCommandsTest, TheScreenshotIsTheFramesOwnPictureWhateverCoversTheView) {
    arena_->setPaused(true);
    frames(3); // the window's buffers catch up with its final size
    // The frame's own picture from the back buffer, which the saved screenshot must equal.
    const QImage frame = pictureOfNextFrame(*arena_);
    ASSERT_FALSE(frame.isNull());
    // A dialog over the middle of the view, as the save dialog is while it closes.
    QDialog cover(window_.get());
    cover.setStyleSheet(QStringLiteral("background: white"));
    cover.setGeometry(QRect(arena_->mapToGlobal(QPoint(20, 20)), QSize(300, 300)));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover, kPatienceMs));
    // Waits until the dialog really covers part of the view on screen, so the screenshot is taken
    // while the view is covered.
    ASSERT_TRUE(waitUntil([&] { return onScreen(*arena_) != frame; })) << "the view not covered";
    QTemporaryDir dir;
    ASSERT_TRUE(commands_->saveScreenshot(dir.filePath("shot.png")));
    // Equal pixel for pixel in RGB, so the saved file came from the frame and not from the screen.
    EXPECT_EQ(QImage(dir.filePath("shot.png")).convertToFormat(QImage::Format_RGB888), frame);
}

TEST_F(WindowCommandsTest, ARepaintWhilePausedShowsTheLastPictureAndChangesNoNumber) {
    arena_->setPaused(true);
    frames(3);
    const QImage frame = pictureOfNextFrame(*arena_);
    const Simulation before = *arena_->simulation();
    const unsigned long long framesBefore = arena_->framesRun();
    // A menu opened and closed over the view, and the window system's own requests.
    QMenu menu;
    menu.addAction(QStringLiteral("something"));
    // The wait below proves the menu really covered part of the view before it is closed.
    menu.popup(arena_->mapToGlobal(QPoint(30, 30)));
    ASSERT_TRUE(waitUntil([&] { return onScreen(*arena_) != frame; })) << "the menu never showed";
    menu.close();
    // What the screen shows where the menu was: the frame again, not the menu's ghost.
    EXPECT_TRUE(waitUntil([&] { return onScreen(*arena_) == frame; }));
    EXPECT_EQ(onScreen(*arena_), frame);
    // Repaints the last picture without stepping, so the picture, the simulation's state and the
    // frame count all stay as they were.
    arena_->redrawLastFrame();
    EXPECT_EQ(arena_->grabPicture(), frame);
    expectSameState(*arena_->simulation(), before);
    EXPECT_EQ(arena_->framesRun(), framesBefore);
    // Resized while paused: the same frame again at the new size, still no frame run.
    const QSize sizeBefore = arena_->surface()->size();
    // 120 pixels narrower, so the surface's size must change; the redrawn picture then has the new
    // size in device pixels.
    window_->resize(window_->width() - 120, window_->height());
    EXPECT_TRUE(waitUntil([&] { return arena_->surface()->size() != sizeBefore; }));
    const QImage resized = arena_->grabPicture();
    EXPECT_EQ(resized.size(), arena_->surface()->size() * arena_->surface()->devicePixelRatio());
    EXPECT_NE(resized.size(), frame.size());
    expectSameState(*arena_->simulation(), before);
    EXPECT_EQ(arena_->framesRun(), framesBefore);
}

TEST_F(WindowCommandsTest, DragOrbitsWheelZoomsDoubleClickGoesHome) {
    ArenaSurface* surface = arena_->surface();
    // Press at (100, 100), then moves with the button held to (140, 80) and (180, 60): right and
    // up, so both yaw and pitch change. The last move is sent with its global position.
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(surface, QPoint(140, 80));
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 80), QPointF(140, 80), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QMouseEvent drag(QEvent::MouseMove, QPointF(180, 60), surface->mapToGlobal(QPointF(180, 60)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &drag);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(180, 60));
    EXPECT_NE(arena_->orbit().yawDegrees(), 0);
    EXPECT_NE(arena_->orbit().pitchDegrees(), 0);
    // A wheel turn of 240 in angle delta, two usual notches of 120, after which the orbit's
    // distance must be 81.
    QWheelEvent wheel(QPointF(100, 100), surface->mapToGlobal(QPointF(100, 100)), QPoint(),
                      QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(surface, &wheel);
    EXPECT_NEAR(arena_->orbit().distance(), 81, 1e-9);
    // A double-click, and later actionHomeView after an orbit of 20, each bring the written home
    // view back.
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(arena_->orbit().isWrittenHome());
    arena_->orbit().orbitBy(20, 0);
    find<QAction>("actionHomeView")->trigger();
    EXPECT_TRUE(arena_->orbit().isWrittenHome());
}

TEST_F(WindowCommandsTest, StepsPerFrameFromTheirControlAndInTheReadout) {
    arena_->setPaused(true);
    auto* pace = find<QComboBox>("stepsPerFrameCombo");
    EXPECT_EQ(pace->currentText(), QStringLiteral("1"));
    // Choosing 20 in the combo sets stepsPerFrame at once.
    pace->setCurrentText(QStringLiteral("20"));
    EXPECT_EQ(arena_->simulation()->stepsPerFrame, 20);
    commands_->takeReadout();
    const unsigned long long frames = arena_->simulation()->frame;
    find<QAction>("actionStep")->trigger(); // one frame, a batch of 20
    // The simulation's frame counts steps, so one window frame with a batch of 20 adds 20 to it.
    EXPECT_EQ(arena_->simulation()->frame, frames + 20);
    const StatusReadout readout = commands_->takeReadout();
    // With 20 steps in each frame, steps per second must be 20 times frames per second.
    EXPECT_NEAR(readout.stepsPerSecond, 20 * readout.framesPerSecond, 1e-6);
    EXPECT_TRUE(readout.text().contains(QStringLiteral("steps/s")));
}

} // namespace
