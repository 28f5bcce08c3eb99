// The real window, loaded by the program's own loader from the real .ui, driven as a user
// drives it.
#include "app_runner.h"
#include "arena_fixture.h"
#include "arena_surface.h"
#include "control_panel.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class WindowControls : public ShownWindow {
  protected:
    // Thin wrapper, so each test names a control by the object name the .ui gives it.
    template <class T> T* control(const char* name) { return find<T>(name); }
    // Returns the label's text as shown, so a test checks the displayed rounding as well as the
    // value: the string "5.0", not the number 5.
    QString readout(const char* name) { return control<QLabel>(name)->text(); }
};

// Each readout must show its starting text. Each slider's position, read back through readControl,
// must equal the simulation's field exactly, so a slider position must map onto a starting value
// without rounding.
TEST_F(WindowControls, ControlsStartAtTheArenasStartingValues) {
    EXPECT_EQ(readout("arrowLengthValue"), "5.0");
    EXPECT_EQ(readout("fieldStrengthValue"), "10.0");
    EXPECT_EQ(readout("radiusValue"), "1.0");
    EXPECT_EQ(readout("sphereCountValue"), "100");
    EXPECT_EQ(readControl(control<QSlider>("arrowLengthSlider")).floatValue, sim_->arrowLengthener);
    EXPECT_EQ(readControl(control<QSlider>("fieldStrengthSlider")).floatValue, sim_->fieldAdjuster);
    EXPECT_EQ(readControl(control<QSlider>("radiusSlider")).floatValue, sim_->sphereRadius);
    EXPECT_EQ(readControl(control<QSlider>("sphereCountSlider")).intValue, sim_->numberOfSpheres);
    EXPECT_FALSE(control<QCheckBox>("chaseCameraCheckBox")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("planetTexturesCheckBox")->isChecked());
    // Every control listed in controlBindings must carry a tooltip. The object name is streamed so
    // that a failure says which control lacks one.
    for (const ControlBinding& binding : controlBindings) {
        EXPECT_FALSE(control<QWidget>(binding.objectName)->toolTip().isEmpty())
            << binding.objectName;
    }
}

// One Right key press moves a slider one single step. For the float controls, the cases expect
// that step to be 0.1, for example arrow length 5.0 to 5.1, with the readout showing one decimal.
TEST_F(WindowControls, SlidersChangeTheArenaAndTheirReadouts) {
    struct Case {
        const char* slider;
        const char* readoutLabel;
        // A pointer to member, so that the one loop below reads a different Simulation field for
        // each case.
        float Simulation::*field;
        float expected;
        const char* shown;
    };
    const Case cases[] = {
        {"arrowLengthSlider", "arrowLengthValue", &Simulation::arrowLengthener, 5.1f, "5.1"},
        {"fieldStrengthSlider", "fieldStrengthValue", &Simulation::fieldAdjuster, 10.1f, "10.1"},
        {"radiusSlider", "radiusValue", &Simulation::sphereRadius, 1.1f, "1.1"},
    };
    for (const Case& c : cases) {
        QSlider* slider = control<QSlider>(c.slider);
        // The slider is given focus before the key press, as a user's click or Tab would give it.
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        // Compared within a few units in the last place, because 5.0 plus one step worked out in
        // float need not be bit-equal to the literal 5.1f.
        EXPECT_FLOAT_EQ(sim_->*c.field, c.expected) << c.slider;
        EXPECT_EQ(readout(c.readoutLabel), c.shown);
    }
    QSlider* count = control<QSlider>("sphereCountSlider");
    // End and Home jump to the slider's maximum and minimum, so the sphere count range checked
    // here is 1 to 300.
    QTest::keyClick(count, Qt::Key_End);
    EXPECT_EQ(sim_->numberOfSpheres, 300);
    EXPECT_EQ(readout("sphereCountValue"), "300");
    QTest::keyClick(count, Qt::Key_Home);
    EXPECT_EQ(sim_->numberOfSpheres, 1);
    // Lowering the count must shrink sphereArray itself, not only the counter.
    EXPECT_EQ(sim_->sphereArray.size(), 1u);
}

// Clicks a check box on its box, where a user clicks it.
void clickBox(QCheckBox* box) {
    // The press is 8 pixels from the left and halfway down, on the indicator square rather than on
    // the label text.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// The chase check box toggles chaseSphere on and then off again, and the textures check box sets
// colorMapping. The Stop button must then zero the x and z momentum of every sphere.
TEST_F(WindowControls, CheckBoxesAndTheStopButton) {
    clickBox(control<QCheckBox>("chaseCameraCheckBox"));
    EXPECT_TRUE(sim_->chaseSphere);
    clickBox(control<QCheckBox>("chaseCameraCheckBox"));
    EXPECT_FALSE(sim_->chaseSphere);
    clickBox(control<QCheckBox>("planetTexturesCheckBox"));
    EXPECT_TRUE(sim_->colorMapping);

    // Five drawn frames move the spheres first, so the zero momentum checked after Stop comes from
    // the button and not from a resting start.
    for (int frame = 0; frame < 5; ++frame) {
        arena_->drawRect();
    }
    QTest::mouseClick(control<QPushButton>("stopSpheresButton"), Qt::LeftButton);
    for (const QVSphere& s : sim_->sphereArray) {
        // ASSERT stops at the first sphere that fails, instead of reporting once for each of up to
        // hundreds of spheres.
        ASSERT_EQ(s.px(), 0.0f);
        ASSERT_EQ(s.pz(), 0.0f);
    }
}

TEST_F(WindowControls, KeyboardMnemonicsReachTheControls) {
    // Alt mnemonics reach only the active window, so the test waits up to kPatienceMs for
    // activation and gives up if it does not come.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get(), kPatienceMs));
    // The test expects Alt+C to toggle the chase camera check box, and Alt+N to move focus to the
    // sphere count slider.
    QTest::keyClick(window_.get(), Qt::Key_C, Qt::AltModifier);
    // A mnemonic presses the check box visibly: the click lands a moment later.
    EXPECT_TRUE(waitUntil([this] { return sim_->chaseSphere; }));
    QTest::keyClick(window_.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(control<QSlider>("sphereCountSlider")->hasFocus());
}

// Builds a style option from the slider's current range, position and orientation, and asks the
// slider's own style where it draws the handle. A press at that centre then grabs the handle
// whatever the style or platform.
QPoint handleCentre(QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->value();
    option.orientation = slider->orientation();
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

// Drags the pressed handle `steps` times 4 pixels to the right, letting `between` run after each;
// stops early where `between` says false.
void dragBy(QSlider* slider, QPoint& at, int steps, const std::function<bool()>& between) {
    for (int step = 0; step < steps; ++step) {
        at.rx() += 4;
        // A move with the left button held and no button changing, which is how a drag looks to
        // the slider. sendEvent delivers it at once, so the slider's value has changed before
        // between runs.
        QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
        // An early stop leaves at on the last position sent, and the caller's release uses that
        // position.
        if (!between()) {
            return;
        }
    }
}

// Waits for framesRun to rise above its value at the call. A failure is recorded here, and came is
// returned so that dragBy can stop the drag.
bool waitForAnotherFrame(BrellumArena& arena) {
    const unsigned long long frames = arena.framesRun();
    const bool came = waitUntil([&] { return arena.framesRun() > frames; });
    EXPECT_TRUE(came) << "no frame came";
    return came;
}

// With the mouse held on the radius handle, each of 10 moves waits for a new frame. At least 6
// frames must run between the press and the last move, and the radius must already have grown
// before the release.
TEST_F(WindowControls, FramesGoOnWhileASliderIsDragged) {
    arena_->awakeFromNib();
    QSlider* slider = control<QSlider>("radiusSlider");
    QPoint at = handleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, at);
    const unsigned long long framesAtPress = arena_->framesRun();
    dragBy(slider, at, 10, [this] { return waitForAnotherFrame(*arena_); });
    // Counted before the release, so it holds only frames drawn while the button was down.
    const unsigned long long framesWhileDragging = arena_->framesRun() - framesAtPress;
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
    EXPECT_GT(framesWhileDragging, 5u);
    EXPECT_GT(sim_->sphereRadius, 1.0f) << "the slider sends its value while dragged";
}

TEST_F(WindowControls, ClosingTheWindowStopsTheSimulation) {
    arena_->awakeFromNib();
    // The frames must first be seen running. Otherwise a frame count that stays frozen after close
    // would prove nothing.
    ASSERT_TRUE(waitUntil([this] { return arena_->framesRun() > 0; })) << "the frames run";
    window_->close();
    EXPECT_TRUE(arena_->isClosed());
    const unsigned long long frames = arena_->framesRun();
    // ASSERT, because if the timers cannot tick, the unchanged frame count below says nothing.
    ASSERT_TRUE(letTimersTick(50));
    EXPECT_EQ(arena_->framesRun(), frames);
    // Controls moved afterwards reach nothing.
    QTest::mouseClick(control<QPushButton>("stopSpheresButton"), Qt::LeftButton);
    // setValue emits valueChanged just as a user's move does, so this reaches whatever the slider
    // is connected to.
    control<QSlider>("sphereCountSlider")->setValue(250);
    EXPECT_EQ(arena_->simulation(), nullptr);
}

// The window is closed while the sphere count handle is held. Further drag moves, the release, a
// key press, a check box click and a direct drawRect must then run no frame and must bring back no
// simulation.
TEST_F(WindowControls, ClosingMidDragThenMoreTicksAndActionsIsHarmless) {
    arena_->awakeFromNib();
    QSlider* slider = control<QSlider>("sphereCountSlider");
    QPoint at = handleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, at);
    dragBy(slider, at, 3, [this] { return waitForAnotherFrame(*arena_); });
    window_->close();
    const unsigned long long frames = arena_->framesRun();
    // No frames come after close, so waiting for one would fail. The rest of the drag only lets
    // the timers run for 20 ms after each move.
    dragBy(slider, at, 5, [] {
        const bool ticked = letTimersTick(20);
        EXPECT_TRUE(ticked);
        return ticked;
    });
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
    QTest::keyClick(slider, Qt::Key_End);
    clickBox(control<QCheckBox>("planetTexturesCheckBox"));
    // Even a drawRect called directly must not run a frame once the arena is closed.
    arena_->drawRect();
    ASSERT_TRUE(letTimersTick(50));
    EXPECT_TRUE(arena_->isClosed());
    EXPECT_EQ(arena_->simulation(), nullptr);
    EXPECT_EQ(arena_->framesRun(), frames);
}

// A copy of the resources with the .ui edited by `edit`.
QString editedResources(QTemporaryDir& dir, const std::function<void(QByteArray&)>& edit) {
    // The planet images are copied beside the edited .ui, so the folder holds what the real one
    // does apart from the edit.
    for (const char* name : {"uranus.jpg", "mars.jpg"}) {
        QFile::copy(buildResourceFolder() + "/" + name, dir.filePath(name));
    }
    QFile original(buildResourceFolder() + "/BrellumWindow.ui");
    original.open(QFile::ReadOnly);
    QByteArray ui = original.readAll();
    // The edit works on the raw XML bytes: a substring replace, or the whole content swapped out.
    edit(ui);
    QFile copy(dir.filePath("BrellumWindow.ui"));
    copy.open(QFile::WriteOnly);
    copy.write(ui);
    // Only the path is returned. The caller's QTemporaryDir must outlive the load, because it
    // deletes the folder when destroyed.
    return dir.path();
}

// Each case breaks one thing the loader checks. The load must then return nullptr with an error
// naming that thing, and a folder with no .ui at all must be named by its full path.
TEST(WindowContract, LoadingFailsNamingWhatIsMissing) {
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> edit;
        const char* message;
    };
    const Case cases[] = {
        {"renamed control",
         [](QByteArray& ui) { ui.replace("name=\"stopSpheresButton\"", "name=\"somethingElse\""); },
         "no control named 'stopSpheresButton'"},
        {"connection removed",
         [](QByteArray& ui) {
             // Pointing the connection at another slot keeps the XML valid, but leaves
             // fieldStrengthSlider with no connection to fieldAdjust().
             ui.replace("<slot>fieldAdjust()</slot>", "<slot>arrowLength()</slot>");
         },
         "'fieldStrengthSlider' is not connected to the arena's fieldAdjust()"},
        {"no arena", [](QByteArray& ui) { ui.replace("name=\"arena\"", "name=\"view\""); },
         "no BrellumArena named 'arena'"},
        {"not a ui file", [](QByteArray& ui) { ui = "garbage"; }, "cannot load"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        QString error;
        QWidget* window = loadBrellumWindow(editedResources(dir, c.edit), error);
        EXPECT_EQ(window, nullptr) << c.what;
        EXPECT_TRUE(error.contains(c.message)) << c.what << ": " << error.toStdString();
        // Deleting nullptr does nothing. The delete is there for a window that loads despite the
        // edit.
        delete window;
    }
    QString error;
    EXPECT_EQ(loadBrellumWindow("/nonexistent", error), nullptr);
    EXPECT_TRUE(error.contains("/nonexistent/BrellumWindow.ui")) << error.toStdString();
}

} // namespace
