// A run kept through a crash: the real program killed mid-run, its autosave offered back once
// and restored exactly.
#include "../support/file_text.h"
#include "arena_fixture.h"
#include "crash_recovery.h"
#include "scene.h"
#include "scene_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

namespace {

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    return static_cast<bool>(file);
}

class CrashRecoveryTest : public ShownWindow {
  protected:
    void SetUp() override {
        ShownWindow::SetUp();
        ASSERT_TRUE(state_.isValid());
        scenes_ = window_->findChild<SceneCommands*>();
        ASSERT_NE(scenes_, nullptr);
    }
    // The window and its recoveries go before their folder does.
    void TearDown() override { window_.reset(); }
    // A recovery of the test's window that keeps its autosaves in the test's folder.
    CrashRecovery* recovery() {
        return new CrashRecovery(window_.get(), arena_, scenes_, state_.path());
    }
    // Answers the question as told, counting how often it was asked.
    CrashRecovery::Question answer(CrashRecovery::Answer given) {
        return [this, given](const QDateTime&) {
            ++asked_;
            return given;
        };
    }
    QStringList files() const { return QDir(state_.path()).entryList(QDir::Files); }

    QTemporaryDir state_;
    SceneCommands* scenes_ = nullptr;
    int asked_ = 0;
};

TEST_F(CrashRecoveryTest, AKilledRunIsOfferedOnceAndRestoredExactly) {
    // The real program, with a scene of the user's, autosaves and is then killed.
    Simulation start;
    start.numberAdjust(40);
    start.fieldAdjust(31.5f);
    const QString scene = state_.filePath(QStringLiteral("start.json"));
    ASSERT_TRUE(writeText(scene.toStdString(), sceneText(start, std::nullopt)));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), state_.path() + QStringLiteral("/xdg"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BRELLUM_PATH), {scene});
    ASSERT_TRUE(program.waitForStarted());
    const QString kept = QStringLiteral("%1/xdg/brellum/autosave-%2.json")
                             .arg(state_.path())
                             .arg(program.processId());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(kept); },
                                4 * CrashRecovery::autosaveIntervalMs));
    program.kill(); // SIGKILL: nothing of the program's own runs after this
    program.waitForFinished();
    ASSERT_TRUE(QFileInfo::exists(kept));
    const std::string keptText = fileText(kept.toStdString());
    std::string error;
    const std::optional<Scene> keptScene = parseScene(keptText, error);
    ASSERT_TRUE(keptScene) << error;
    EXPECT_GT(keptScene->simulation.frame, 0u) << "the running state is kept, not the scene file";
    EXPECT_EQ(keptScene->simulation.numberOfSpheres, 40);

    // The next start finds it, asks once, and the window then runs exactly the kept state.
    CrashRecovery* next = new CrashRecovery(window_.get(), arena_, scenes_,
                                            state_.path() + QStringLiteral("/xdg/brellum"));
    EXPECT_EQ(next->leftover(), kept);
    EXPECT_TRUE(next->offerRestore(answer(CrashRecovery::Answer::restore)));
    EXPECT_EQ(asked_, 1);
    EXPECT_EQ(sceneText(*arena_->simulation(), viewOf(arena_->orbit())), keptText);
    EXPECT_FALSE(QFileInfo::exists(kept));
    EXPECT_EQ(next->leftover(), QString());
    EXPECT_FALSE(next->offerRestore(answer(CrashRecovery::Answer::restore)));
    EXPECT_EQ(asked_, 1) << "asked only once";
    // The restored run is this window's now, and is kept as such.
    next->waitForWrites();
    EXPECT_TRUE(QFileInfo::exists(next->autosavePath()));
}

TEST_F(CrashRecoveryTest, NothingIsKeptUntilTheUserChangesTheRunAndAQuitRemovesIt) {
    CrashRecovery* mine = recovery();
    frames(5);
    mine->saveNow();
    mine->waitForWrites();
    EXPECT_FALSE(mine->hasChanges());
    EXPECT_EQ(files(), QStringList()) << "an untouched run leaves nothing behind";

    arena_->fieldAdjust(ControlValue{20.0f});
    EXPECT_TRUE(mine->hasChanges());
    mine->saveNow();
    mine->waitForWrites();
    std::string error;
    EXPECT_TRUE(readSceneFile(mine->autosavePath().toStdString(), error)) << error;
    EXPECT_EQ(files().size(), 2) << files().join(' ').toStdString(); // the autosave and its lock

    window_.reset(); // a normal quit
    EXPECT_EQ(files(), QStringList());
}

TEST_F(CrashRecoveryTest, ARunningProgramsAutosaveIsNotOfferedAndABrokenOneIsSetAside) {
    const Simulation before = *arena_->simulation();
    // Another program, still running, holds its autosave.
    const QString running = state_.filePath(QStringLiteral("autosave-1.json"));
    ASSERT_TRUE(writeText(running.toStdString(), sceneText(before, std::nullopt)));
    QLockFile held(state_.filePath(QStringLiteral("autosave-1.lock")));
    ASSERT_TRUE(held.tryLock(0));
    // One left by a crash that cannot be read.
    const QString broken = state_.filePath(QStringLiteral("autosave-2.json"));
    ASSERT_TRUE(writeText(broken.toStdString(), "{\"format\": "));

    CrashRecovery* mine = recovery();
    EXPECT_FALSE(mine->offerRestore(answer(CrashRecovery::Answer::restore)));
    EXPECT_EQ(asked_, 0);
    EXPECT_TRUE(QFileInfo::exists(running));
    EXPECT_TRUE(QFileInfo::exists(broken + QStringLiteral(".unreadable")));
    EXPECT_EQ(mine->leftover(), QString()) << "never asked about again";
    EXPECT_EQ(arena_->simulation()->frame, before.frame);
}

TEST_F(CrashRecoveryTest, DiscardingRemovesTheLeftoverAndLeavesTheRun) {
    Simulation other;
    other.numberAdjust(7);
    const QString left = state_.filePath(QStringLiteral("autosave-3.json"));
    ASSERT_TRUE(writeText(left.toStdString(), sceneText(other, std::nullopt)));
    const int spheres = arena_->simulation()->numberOfSpheres;
    CrashRecovery* mine = recovery();
    EXPECT_FALSE(mine->offerRestore(answer(CrashRecovery::Answer::discard)));
    EXPECT_EQ(asked_, 1);
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_EQ(arena_->simulation()->numberOfSpheres, spheres);
    EXPECT_FALSE(mine->hasChanges());
}

} // namespace
