// Scenes in the real window: save, open, restart, recent scenes, dropped files.
#include "../support/file_size_limit.h"
#include "../support/same_state.h"
#include "app_runner.h"
#include "arena_fixture.h"
#include "arena_surface.h"
#include "scene.h"
#include "scene_commands.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Fixture over the shown window that finds its SceneCommands. Each test gets its own temporary
// folder, which QTemporaryDir removes when the fixture is destroyed.
class SceneCommandsTest : public ShownWindow {
  protected:
    void SetUp() override {
        ShownWindow::SetUp();
        ASSERT_NE(arena_, nullptr);
        scenes_ = window_->findChild<SceneCommands*>();
        ASSERT_NE(scenes_, nullptr);
    }
    // Builds a path inside this test's temporary folder.
    QString file(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    // Reads a slider's integer position, not the simulation value: the field strength slider
    // stores tenths.
    int sliderValue(const char* name) { return find<QAbstractSlider>(name)->value(); }

    SceneCommands* scenes_ = nullptr;
    QTemporaryDir folder_;
};

TEST_F(SceneCommandsTest, ASavedSceneOpensAndResumesExactlyMidGlide) {
    find<QCheckBox>("chaseCameraCheckBox")->click();
    find<QAbstractSlider>("sphereCountSlider")->setValue(160);
    // Slider 355 shows as 35.5, which is checked against the label after opening.
    find<QAbstractSlider>("fieldStrengthSlider")->setValue(355); // 35.5
    arena_->orbit().orbitBy(30, -20);
    frames(60);
    ASSERT_TRUE(arena_->simulation()->chaseSphere);
    // stepsToGo above 100 means the chase camera is still moving when the scene is saved, so the
    // glide itself must survive the file.
    ASSERT_GT(arena_->simulation()->stepsToGo, 100.0f) << "the chase is still gliding";
    ASSERT_EQ(scenes_->saveScene(file("glide.json")), QString());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("glide.json — Brellum"));

    frames(80);
    // The copy is the reference: the state 80 frames after the save, reached without interruption.
    const Simulation uninterrupted = *arena_->simulation();
    // Restarting first ensures that anything the open fails to restore would show up as the
    // restart's defaults.
    scenes_->restart();
    ASSERT_EQ(scenes_->openScene(file("glide.json")), QString());
    // The controls show the scene, and moving them sent no action: the state is the file's.
    EXPECT_TRUE(find<QCheckBox>("chaseCameraCheckBox")->isChecked());
    EXPECT_EQ(sliderValue("sphereCountSlider"), 160);
    EXPECT_EQ(sliderValue("fieldStrengthSlider"), 355);
    EXPECT_EQ(find<QLabel>("fieldStrengthValue")->text(), QStringLiteral("35.5"));
    // The frame counter comes back as it was at the save: 60 frames had run.
    EXPECT_EQ(arena_->simulation()->frame, 60u);
    EXPECT_NEAR(arena_->orbit().yawDegrees(), 30, 1e-12);
    frames(80);
    // Eighty more frames from the opened scene must match the uninterrupted run exactly, so the
    // file holds everything stepping depends on.
    expectSameState(*arena_->simulation(), uninterrupted);
}

TEST_F(SceneCommandsTest, RestartIsAFreshStartWhateverWentBefore) {
    find<QCheckBox>("planetTexturesCheckBox")->click();
    find<QCheckBox>("chaseCameraCheckBox")->click();
    find<QCheckBox>("trailsCheckBox")->click();
    ASSERT_TRUE(arena_->trailsOn());
    find<QSpinBox>("trailLengthSpin")->setValue(300);
    ASSERT_EQ(arena_->trails().length(), 300);
    find<QAbstractSlider>("sphereCountSlider")->setValue(7);
    find<QAbstractSlider>("radiusSlider")->setValue(33);
    find<QAbstractSlider>("arrowLengthSlider")->setValue(2);
    arena_->orbit().zoomBy(-3);
    frames(25);
    scenes_->restart();
    // Restart must equal a default-constructed Simulation, whatever sliders, camera and trails
    // were changed before.
    expectSameState(*arena_->simulation(), Simulation());
    EXPECT_TRUE(arena_->orbit().isWrittenHome());
    EXPECT_FALSE(find<QCheckBox>("planetTexturesCheckBox")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("chaseCameraCheckBox")->isChecked());
    // The defaults: 100 spheres, radius 10, arrow length 50, and (below) a trail length of 100
    // with trails off.
    EXPECT_EQ(sliderValue("sphereCountSlider"), 100);
    EXPECT_EQ(sliderValue("radiusSlider"), 10);
    EXPECT_EQ(sliderValue("arrowLengthSlider"), 50);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Brellum"));
    EXPECT_FALSE(arena_->trailsOn());
    EXPECT_EQ(arena_->trails().length(), 100);
    EXPECT_FALSE(find<QCheckBox>("trailsCheckBox")->isChecked());
    // The next frame is the first frame of a fresh run.
    frames(3);
    Simulation fresh;
    for (int frame = 0; frame < 3; ++frame) {
        fresh.step();
    }
    // Three frames after the restart must equal three steps of a fresh Simulation, so the restart
    // leaves nothing pending that alters the next step.
    expectSameState(*arena_->simulation(), fresh);
}

TEST_F(SceneCommandsTest, AnUnusableSceneLeavesTheRunningOneUntouched) {
    frames(5);
    const Simulation before = *arena_->simulation();
    QFile bad(file("bad.json"));
    ASSERT_TRUE(bad.open(QFile::WriteOnly));
    // The header is well formed but the count is zero, so the file is rejected as unusable rather
    // than as unreadable.
    bad.write("{\"format\": \"brellum-scene\", \"version\": 1, \"count\": 0}");
    bad.close();
    for (const QString& path : {file("bad.json"), file("missing.json")}) {
        const QString error = scenes_->openScene(path);
        // Both the bad file and the missing one must produce an error that names the path.
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
    }
    // A failed open changes neither the running state nor the window title.
    expectSameState(*arena_->simulation(), before);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Brellum"));
}

TEST_F(SceneCommandsTest, AFailedSaveSaysSoAndLeavesTheOldFile) {
    ASSERT_EQ(scenes_->saveScene(file("run.json")), QString());
    QFile saved(file("run.json"));
    ASSERT_TRUE(saved.open(QFile::ReadOnly));
    const QByteArray old = saved.readAll();
    saved.close();
    // Raising the count to 300 makes the new file larger than the first save.
    find<QAbstractSlider>("sphereCountSlider")->setValue(300);
    // A file-size limit cuts the write short, as a full disk would.
    QString error;
    {
        // The limit lives only in this block; its destructor lifts it before the file is read
        // back.
        const FileSizeLimit limit(4096);
        error = scenes_->saveScene(file("run.json"));
    }
    EXPECT_TRUE(error.contains(QStringLiteral("could not be saved"))) << error.toStdString();
    ASSERT_TRUE(saved.open(QFile::ReadOnly));
    // The earlier file's bytes are unchanged after the failed save.
    EXPECT_EQ(saved.readAll(), old);
    // The folder must hold only run.json afterwards, so a failed save leaves no partial extra file
    // behind.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{QStringLiteral("run.json")});
}

TEST_F(SceneCommandsTest, RecentScenesAndDroppedFilesOpen) {
    for (const char* name : {"one.json", "two.json"}) {
        ASSERT_EQ(scenes_->saveScene(file(name)), QString());
    }
    // The most recent save comes first.
    EXPECT_EQ(scenes_->recentScenes().mid(0, 2), (QStringList{file("two.json"), file("one.json")}));
    auto* recentMenu = find<QMenu>("recentScenesMenu");
    // The menu is filled when it is about to show, so the signal is emitted by hand here.
    emit recentMenu->aboutToShow();
    ASSERT_GE(recentMenu->actions().size(), 2);
    EXPECT_EQ(recentMenu->actions().first()->text(), QStringLiteral("two.json"));

    // A file dropped on the window, then one dropped on the view.
    frames(4);
    QMimeData dragged;
    dragged.setUrls({QUrl::fromLocalFile(file("one.json"))});
    // The window must accept the drag of a local file before a drop can count.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent onWindow(QPointF(10, 10), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_.get(), &onWindow);
    // Frame 0 after four frames have run shows the dropped scene was opened; one.json was saved
    // before any frames ran.
    EXPECT_EQ(arena_->simulation()->frame, 0u);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("one.json — Brellum"));
    frames(4);
    QDropEvent onView(QPointF(10, 10), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    // A drop on the view itself must also open the scene, resetting the frame again.
    QCoreApplication::sendEvent(arena_->surface(), &onView);
    EXPECT_EQ(arena_->simulation()->frame, 0u);
}

} // namespace
