// File > Record Video… in the real window: the file it finishes, read back by FFmpeg's own
// decoder, and what happens when the disk fills up part of the way through.
#include "../record/video_decoder.h"
#include "../support/file_size_limit.h"
#include "../support/file_text.h"
#include "../support/same_state.h"
#include "arena_fixture.h"
#include "arena_surface.h"
#include "video_recording.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

namespace {

// Fixture built on ShownWindow that finds the window's VideoRecording child and gives each test
// its own temporary folder, so the files a test writes are gone when the fixture is.
class VideoRecordingTest : public ShownWindow {
  protected:
    void SetUp() override {
        ShownWindow::SetUp();
        ASSERT_NE(arena_, nullptr);
        recording_ = window_->findChild<VideoRecording*>();
        ASSERT_NE(recording_, nullptr);
    }
    // Full path of name inside the temporary folder, as a std::string for decodeVideo and
    // std::ofstream.
    std::string file(const char* name) const {
        return folder_.filePath(QString::fromLatin1(name)).toStdString();
    }

    VideoRecording* recording_ = nullptr;
    QTemporaryDir folder_;
};

TEST_F(VideoRecordingTest, EveryFrameBecomesOneVideoFrameOfAFileThatPlays) {
    auto* label = find<QLabel>("recordingLabel");
    auto* action = find<QAction>("actionRecordVideo");
    // start returns an empty string when it starts and an error sentence when it refuses, so
    // comparing with an empty QString both starts the recording and asserts that it began.
    ASSERT_EQ(recording_->start(QString::fromStdString(file("run.mp4"))), QString());
    EXPECT_TRUE(action->isChecked());
    EXPECT_TRUE(label->isVisible());
    // Each frame drawn while recording becomes one frame of the video; 75 frames are 1.25 seconds,
    // which the label shows cut down to whole seconds.
    frames(75);
    EXPECT_EQ(label->text(), QStringLiteral("● REC 0:01")); // 75 frames at 60 a second
    QCoreApplication::processEvents(); // the label's place in the layout, asked for when shown
    window_->grab().save(QStringLiteral(SCREENSHOT_DIR "/recording.png"));
    // Grabbed before stop, so it is the same picture the video ends on; the frames after stop
    // would change it.
    const QImage shown = arena_->grabPicture(); // the last frame, as the screen shows it
    ASSERT_EQ(recording_->stop(), QString());
    EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE(label->isVisible());
    // These frames must not reach the file, which is why the decoded count is still exactly 75.
    frames(5); // not recorded

    const DecodedVideo video = decodeVideo(file("run.mp4"));
    ASSERT_EQ(video.error, "");
    EXPECT_EQ(video.codec, "h264");
    EXPECT_EQ(video.frames.size(), 75u);
    // The video's sides are the surface's rounded down to even by clearing the lowest bit. For
    // example, an 801 by 601 surface gives an 800 by 600 video.
    EXPECT_EQ(video.width, arena_->surface()->width() & ~1);
    EXPECT_EQ(video.height, arena_->surface()->height() & ~1);
    EXPECT_DOUBLE_EQ(video.framesPerSecond, 60);
    // The video's last frame is the picture the window showed last, the right way up.
    const QImage expected = shown.copy(0, 0, video.width, video.height);
    // Packs the crop row by row into tightly packed RGB, three bytes per pixel, leaving out any
    // padding at the end of each scanline. The PSNR bound of 35 dB allows for the encoder's loss
    // but not for a flipped or shifted picture.
    std::vector<unsigned char> rgb;
    for (int y = 0; y < expected.height(); ++y) {
        rgb.insert(rgb.end(), expected.constScanLine(y),
                   expected.constScanLine(y) + expected.width() * 3);
    }
    EXPECT_GE(psnr(video.frames.back(), rgb), 35.0);
}

TEST_F(VideoRecordingTest, AViewResizedWhileRecordingKeepsTheVideosSize) {
    ASSERT_EQ(recording_->start(QString::fromStdString(file("resized.mp4"))), QString());
    // The size at the start, rounded to even as the recording rounds it.
    const int width = arena_->surface()->width() & ~1;
    const int height = arena_->surface()->height() & ~1;
    frames(10);
    // Shrinks the window by odd amounts so the surface's even width cannot stay the same.
    window_->resize(window_->width() - 151, window_->height() - 97);
    // The view sits inside a focus frame of that width on every side, so the surface is twice the
    // width smaller than the arena each way.
    const int frame = 2 * BrellumArena::focusFrameWidth; // the view is inside it
    // The frames after this are drawn at the view's new size.
    EXPECT_TRUE(waitUntil([&] {
        return (arena_->surface()->width() & ~1) != width &&
               arena_->surface()->size() == arena_->size() - QSize(frame, frame);
    }));
    ASSERT_NE(arena_->surface()->width() & ~1, width);
    frames(10);
    ASSERT_EQ(recording_->stop(), QString());
    const DecodedVideo video = decodeVideo(file("resized.mp4"));
    ASSERT_EQ(video.error, "");
    EXPECT_EQ(video.frames.size(), 20u);
    // All 20 frames are in the file, and the frames drawn after the resize keep the size the video
    // started with.
    EXPECT_EQ(video.width, width);
    EXPECT_EQ(video.height, height);
}

TEST_F(VideoRecordingTest, RecordingChangesNothingTheSimulationComputes) {
    // A copy of the state and a default orbit, so the same 40 frames can be run again from the
    // same start without recording.
    const Simulation start = *sim_;
    const CameraOrbit home;
    ASSERT_EQ(recording_->start(QString::fromStdString(file("a.mp4"))), QString());
    frames(40);
    ASSERT_EQ(recording_->stop(), QString());
    const Simulation recorded = *arena_->simulation();
    arena_->restore(start, home);
    frames(40);
    // The run without recording must match the recorded run field by field; any difference would
    // come from recording.
    expectSameState(*arena_->simulation(), recorded);
}

TEST_F(VideoRecordingTest, AFullDiskStopsTheRecordingAndTheSimulationGoesOn) {
    const std::string path = file("full.mp4");
    // A file already at the path, to check that a recording which fails leaves it as it was.
    std::ofstream(path) << "an earlier video";
    ASSERT_EQ(recording_->start(QString::fromStdString(path)), QString());
    {
        // Scoped to this block, so the frames run after the failure are drawn without the limit.
        const FileSizeLimit limit(64 * 1024);
        // At most 600 frames, and the loop ends as soon as the recording stops on its own; the
        // bound keeps the loop finite if it never does.
        for (int frame = 0; frame < 600 && recording_->isRecording(); ++frame) {
            arena_->drawRect();
        }
    }
    EXPECT_FALSE(recording_->isRecording());
    EXPECT_FALSE(find<QAction>("actionRecordVideo")->isChecked());
    auto* message = window_->findChild<QMessageBox*>(QStringLiteral("recordingMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->text().contains(QStringLiteral("File too large")))
        << message->text().toStdString();
    EXPECT_TRUE(message->text().contains(QStringLiteral("The simulation goes on")));
    message->close();
    const unsigned long long before = arena_->framesRun();
    frames(3);
    EXPECT_EQ(arena_->framesRun(), before + 3);
    // The earlier file keeps its text, and it is the only file left in the folder.
    EXPECT_EQ(fileText(path), "an earlier video");
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{QStringLiteral("full.mp4")});
}

TEST_F(VideoRecordingTest, UnusablePathsAreRefusedInOneSentence) {
    // The refusal carries the system's own message for a missing folder.
    const QString missing = recording_->start(QStringLiteral("/no/such/folder/run.mp4"));
    EXPECT_TRUE(missing.contains(QStringLiteral("No such file or directory")))
        << missing.toStdString();
    // A path that does not end in .mp4 is refused with a sentence naming the extension it wants.
    const QString kind = recording_->start(QString::fromStdString(file("run.avi")));
    EXPECT_TRUE(kind.contains(QStringLiteral(".mp4"))) << kind.toStdString();
    EXPECT_FALSE(recording_->isRecording());
    // Neither refusal leaves a file behind.
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

TEST_F(VideoRecordingTest, ClosingTheWindowFinishesTheVideo) {
    ASSERT_EQ(recording_->start(QString::fromStdString(file("closed.mp4"))), QString());
    frames(12);
    // The window is closed and destroyed with no call to stop, and the file must still decode with
    // all 12 frames.
    window_->close();
    window_.reset();
    const DecodedVideo video = decodeVideo(file("closed.mp4"));
    ASSERT_EQ(video.error, "");
    EXPECT_EQ(video.frames.size(), 12u);
}

} // namespace
