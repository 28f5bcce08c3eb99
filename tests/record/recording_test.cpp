// Recording as a user sees it: brellum-sim run as a process with no display, its videos read
// back with FFmpeg's own decoders and its PNG files with Qt's reader.
#include "../support/file_size_limit.h"
#include "../support/file_text.h"
#include "../support/process_run.h"
#include "video_decoder.h"
#include "video_recorder.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// DISPLAY is removed from the environment, so the program runs as it would with no display.
std::string sim() {
    return std::string("env -u DISPLAY ") + BRELLUM_SIM_PATH;
}

// Copies only width * 3 bytes of each scanline, because Qt pads scanlines to a multiple of four
// bytes; a 10-pixel row gives 30 of its 32 bytes. The result is tightly packed RGB with no
// padding.
std::vector<unsigned char> pngRgb(const QString& path) {
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB888);
    std::vector<unsigned char> rgb;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        rgb.insert(rgb.end(), row, row + image.width() * 3);
    }
    return rgb;
}

// Everything in the folder, files and subfolders alike, except . and ..; an empty list means that
// a run left nothing behind.
QStringList entries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

TEST(Recording, Mp4HoldsTheChosenFramesAtTheSizeAndPaceAsked) {
    const QTemporaryDir dir;
    const std::string clip = dir.filePath("clip.mp4").toStdString();
    const QString pngs = dir.filePath("pngs");
    // 30 frames taking every third gives 10 chosen frames, numbered 3, 6, up to 30.
    const ProcessResult r = runCommand(sim() +
                                       " --frames 30 --every 3 --spheres 120 --look "
                                       "textured --size 320x240 --fps 25 --video " +
                                       clip + " --png " + pngs.toStdString());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, ""); // no progress bar: standard error is not a terminal
    const DecodedVideo video = decodeVideo(clip);
    ASSERT_EQ(video.error, "");
    EXPECT_EQ(video.codec, "h264");
    EXPECT_EQ(video.width, 320);
    EXPECT_EQ(video.height, 240);
    EXPECT_DOUBLE_EQ(video.framesPerSecond, 25);
    ASSERT_EQ(video.frames.size(), 10u);
    EXPECT_EQ(QDir(pngs).entryList(QDir::Files).size(), 10);
    for (int k = 1; k <= 10; ++k) {
        // PNG names carry the frame number padded to six digits, so k = 4 reads frame-000012.png.
        const QString png =
            QDir(pngs).filePath(QStringLiteral("frame-%1.png").arg(k * 3, 6, 10, QLatin1Char('0')));
        // H.264 is lossy, so each frame is compared with its PNG by PSNR against a 35 dB floor
        // rather than byte for byte.
        EXPECT_GE(psnr(video.frames[static_cast<std::size_t>(k - 1)], pngRgb(png)), 35.0)
            << png.toStdString();
    }
}

TEST(Recording, WebpIsAnAnimatedPictureWithOneFramePerChosenFrame) {
    const QTemporaryDir dir;
    const std::string clip = dir.filePath("clip.webp").toStdString();
    // 8 frames taking every second gives 4 chosen frames.
    const ProcessResult r =
        runCommand(sim() + " --frames 8 --every 2 --size 96x96 --video " + clip);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string bytes = fileText(clip);
    ASSERT_GT(bytes.size(), 30u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // Bytes 8 to 15 hold the form type WEBP followed by the extended-format chunk VP8X, which
    // animated WebP files use; the ANIM chunk holds the animation's global settings.
    EXPECT_EQ(bytes.substr(8, 8), "WEBPVP8X");
    EXPECT_NE(bytes.find("ANIM"), std::string::npos);
    std::size_t frames = 0;
    // Each ANMF chunk is one animation frame. The search resumes four bytes past a match, so the
    // same tag is not counted twice.
    for (std::size_t at = bytes.find("ANMF"); at != std::string::npos;
         at = bytes.find("ANMF", at + 4)) {
        ++frames;
    }
    EXPECT_EQ(frames, 4u);
}

TEST(Recording, OptionsSetTheLookRadiusAndChaseBeforeTheFirstFrame) {
    const QTemporaryDir dir;
    const std::string scene = dir.filePath("scene.json").toStdString();
    // --frames 0 with --save writes the scene without recording any frame.
    const ProcessResult r = runCommand(sim() +
                                       " --spheres 12 --radius 3.5 --look textured "
                                       "--chase --frames 0 --save " +
                                       scene);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string text = fileText(scene);
    EXPECT_NE(text.find("\"planetTextures\": true"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("\"on\": true"), std::string::npos);
    // The radius is saved as a hexadecimal float: 0x1.c is 1.75, and times 2^1 that gives 3.5.
    EXPECT_NE(text.find("\"radius\": \"0x1.cp+1\""), std::string::npos);
}

struct BadRecording {
    const char* name;
    std::string arguments; // {dir} stands for a fresh folder
    int exitCode;
    const char* says;
};

TEST(Recording, BadOptionsAndFailedWritesSayWhyInOneLineAndLeaveNoFile) {
    // Exit status 2 marks options refused before running, and 1 marks a write that failed; either
    // way, one line on standard error names the cause.
    const BadRecording cases[] = {
        {"unknown kind of video", "--video {dir}/clip.avi", 2, ".mp4 (H.264) or .webp"},
        {"odd width", "--video {dir}/clip.mp4 --size 321x240", 2, "must be even"},
        {"zero size", "--png {dir}/p --size 0x0", 2, "each side from 1 to 8192"},
        {"huge size", "--png {dir}/p --size 9000x100", 2, "each side from 1 to 8192"},
        {"size without x", "--png {dir}/p --size 800", 2, "WxH"},
        {"no frames per second", "--video {dir}/clip.mp4 --fps 0", 2, "1 to 240"},
        {"unknown look", "--png {dir}/p --look shiny", 2, "plain or textured"},
        {"folder missing", "--frames 2 --video {dir}/no/such/clip.mp4", 1,
         "cannot be written (No such file or directory)"},
        {"pictures into a file", "--frames 2 --png /dev/null", 1, "cannot be made a folder"},
    };
    for (const BadRecording& c : cases) {
        // Each case gets a fresh folder, so whatever a failed run leaves behind is checked for
        // that case alone.
        const QTemporaryDir dir;
        std::string arguments = c.arguments;
        // Only the first {dir} is replaced, 5 being its length; each case uses it at most once.
        const std::size_t at = arguments.find("{dir}");
        if (at != std::string::npos) {
            arguments.replace(at, 5, dir.path().toStdString());
        }
        const ProcessResult r = runCommand(sim() + " " + arguments);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << ": " << r.err;
        // A refusal and a failure alike must leave the folder empty: no partial video, picture or
        // created subfolder.
        EXPECT_TRUE(entries(dir).isEmpty())
            << c.name << ": " << entries(dir).join(' ').toStdString();
    }
}

TEST(Recording, FullDiskKeepsTheEarlierFileAndLeavesNothingHalfWritten) {
    const QTemporaryDir dir;
    const std::string clip = dir.filePath("clip.mp4").toStdString();
    // An earlier file of the same name must come through the failed recording unchanged.
    std::ofstream(clip) << "an earlier video";
    const std::string pngs = dir.filePath("pngs").toStdString();
    // 64 KiB is enough for neither a 600-frame video nor a large picture.
    const ProcessResult video =
        runCommand("ulimit -f 128; " + sim() + " --frames 600 --video " + clip);
    EXPECT_EQ(video.exitCode, 1);
    EXPECT_NE(video.err.find("File too large"), std::string::npos) << video.err;
    EXPECT_EQ(fileText(clip), "an earlier video");
    const ProcessResult pictures =
        runCommand("ulimit -f 128; " + sim() + " --frames 2 --size 1600x1600 --png " + pngs);
    EXPECT_EQ(pictures.exitCode, 1);
    EXPECT_NE(pictures.err.find("File too large"), std::string::npos) << pictures.err;
    EXPECT_EQ(std::count(pictures.err.begin(), pictures.err.end(), '\n'), 1) << pictures.err;
    // Only the earlier clip and the pngs folder may remain, and that folder must be empty, so no
    // temporary or half-written file survives.
    EXPECT_EQ(entries(dir), (QStringList{QStringLiteral("clip.mp4"), QStringLiteral("pngs")}));
    EXPECT_TRUE(QDir(QString::fromStdString(pngs)).isEmpty());
}

TEST(Recording, ProgressBarOnlyOnATerminal) {
    // `script` runs the command on a pseudo-terminal, as a user's shell would; a second or so
    // of frames brings the bar up.
    const std::string run = sim() + " --frames 90 --spheres 300 --video /tmp/brellum-bar-$$.mp4";
    // script discards its typescript into /dev/null while what appears on the terminal reaches its
    // standard output. $$ puts the shell's process number into the video name, and rm removes the
    // file afterwards.
    const ProcessResult shown =
        runCommand("script -qec '" + run + "' /dev/null; rm -f /tmp/brellum-bar-*.mp4");
    EXPECT_NE(shown.out.find("90/90 frames"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("frames/s"), std::string::npos);
    EXPECT_NE(shown.out.find("left"), std::string::npos);
    // --no-progress must suppress the bar even on a terminal.
    const ProcessResult asked = runCommand(
        "script -qec '" + run + " --no-progress' /dev/null; rm -f /tmp/brellum-bar-*.mp4");
    EXPECT_EQ(asked.out.find("frames/s"), std::string::npos) << asked.out;
}

TEST(VideoRecorderQueue, AWriteFailureStopsTheQueueAndRemovesTheVideo) {
    const QTemporaryDir dir;
    const std::string clip = dir.filePath("clip.mp4").toStdString();
    std::string error;
    std::unique_ptr<VideoWriter> writer = VideoWriter::open(clip, {64, 64, 60}, error);
    ASSERT_NE(writer, nullptr) << error;
    // The recorder takes ownership of the writer.
    VideoRecorder recorder(std::move(writer));
    bool refused = false;
    {
        // The file size limit holds only inside this block, so finish runs under it and the checks
        // after the block do not.
        const FileSizeLimit limit(16 * 1024);
        // Noise does not compress: a few frames fill the limit.
        std::uint32_t seed = 1;
        // The loop stops at the first refused add; 400 frames is only a ceiling.
        for (int frame = 0; frame < 400 && !refused; ++frame) {
            VideoRecorder::Picture picture = recorder.blankPicture();
            picture.rgba.resize(64 * 64 * 4);
            for (auto& byte : picture.rgba) {
                // A linear congruential step. Its top byte is taken because the low bits of such a
                // generator repeat quickly.
                seed = seed * 1664525u + 1013904223u;
                byte = static_cast<std::uint8_t>(seed >> 24);
            }
            picture.width = 64;
            picture.height = 64;
            // add returns false once the recorder takes no more pictures, which ends the loop
            // early.
            refused = !recorder.add(std::move(picture));
        }
        // finish must fail and put the cause into error.
        EXPECT_FALSE(recorder.finish(error));
    }
    // The failure may show either as a refused add or only through failed().
    EXPECT_TRUE(refused || recorder.failed());
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    // The failed video must be removed, leaving the folder empty.
    EXPECT_TRUE(entries(dir).isEmpty()) << entries(dir).join(' ').toStdString();
}

} // namespace
