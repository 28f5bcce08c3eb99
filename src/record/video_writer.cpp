/*
 * Wraps FFmpeg's encoding and muxing in three steps. open() checks the name and settings, sets up
 * muxer and encoder inside an Encoder, and writes the header to a temporary file held by
 * AtomicFile. addFrame() converts each RGBA picture to the encoder's size and pixel format and
 * encodes it. finish() drains the encoder, writes the trailer and commits the temporary file to
 * its path. After open(), any failure discards the temporary file, and the Encoder's destructor
 * also discards it unless finish() succeeded.
 */
#include "video_writer.h"

#include "atomic_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <optional>

namespace {

bool endsWith(const std::string& text, const char* tail) {
    const std::size_t n = std::strlen(tail);
    return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

// av_strerror fills the zeroed buffer with FFmpeg's text for a negative error code.
std::string ffmpegMessage(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct Container {
    const char* format; // FFmpeg's muxer
    const char* codec;  // the encoder, by name
    AVPixelFormat pixels;
};

// The two kinds of file a recording can be, by the name's ending.
const Container* containerFor(const std::string& path) {
    static const Container mp4{"mp4", "libx264", AV_PIX_FMT_YUV420P};
    static const Container webp{"webp", "libwebp_anim", AV_PIX_FMT_YUV420P};
    // The ending is matched exactly, so 'clip.MP4' gets null and is refused.
    if (endsWith(path, ".mp4")) {
        return &mp4;
    }
    if (endsWith(path, ".webp")) {
        return &webp;
    }
    return nullptr;
}

} // namespace

struct VideoWriter::Encoder {
    std::string path;
    // FFmpeg writes the video here by name; it takes `path` only when finished.
    std::optional<AtomicFile> file;
    VideoSettings settings;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int scalerWidth = 0;
    int scalerHeight = 0;
    long long frames = 0;
    bool finished = false;

    // An unfinished video is discarded before FFmpeg's objects are freed. avio_closep nulls pb, so
    // a handle that discard() already closed is not closed twice.
    ~Encoder() {
        if (!finished) {
            discard();
        }
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format != nullptr) {
            if (format->pb != nullptr) {
                avio_closep(&format->pb);
            }
            avformat_free_context(format);
        }
    }

    // The video cannot be finished: its file goes at once, not when the writer does.
    void discard() {
        // FFmpeg's own handle on the temporary file is closed before the file itself is discarded.
        if (format != nullptr && format->pb != nullptr) {
            avio_closep(&format->pb);
        }
        if (file) {
            file->discard();
        }
    }

    std::string failure(const std::string& what) const {
        return path + ": " + what + "; no video was written";
    }

    // Sends `input` (null: the end) to the encoder and writes every packet it gives back.
    bool encode(AVFrame* input, std::string& error) {
        int status = avcodec_send_frame(codec, input);
        if (status < 0) {
            error = failure("the encoder refused a frame (" + ffmpegMessage(status) + ")");
            return false;
        }
        // EAGAIN means the encoder wants more input, and EOF means a null input has drained it;
        // any other negative code is a failure.
        while ((status = avcodec_receive_packet(codec, packet)) >= 0) {
            // Every picture lasts one frame. Without a duration MP4's edit list ends where the
            // last picture starts, and players never show it.
            packet->duration = 1;
            // Timestamps come out in the codec's 1/fps base. The stream's base can differ once the
            // header is written, so each packet is rescaled.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            status = av_interleaved_write_frame(format, packet);
            // A write can report success while the output handle holds an I/O error, so both are
            // checked.
            if (status < 0 || format->pb->error < 0) {
                error = failure("cannot be written (" +
                                ffmpegMessage(status < 0 ? status : format->pb->error) + ")");
                return false;
            }
        }
        if (status != AVERROR(EAGAIN) && status != AVERROR_EOF) {
            error = failure("the encoder failed (" + ffmpegMessage(status) + ")");
            return false;
        }
        return true;
    }
};

std::string VideoWriter::refusal(const std::string& path, const VideoSettings& settings) {
    if (containerFor(path) == nullptr) {
        return "a video file's name must end in .mp4 (H.264) or .webp (animated WebP), got '" +
               path + "'";
    }
    // For example, 801x800 is refused, because 4:2:0 sampling needs both sides even.
    if (settings.width < 2 || settings.height < 2 || settings.width % 2 != 0 ||
        settings.height % 2 != 0) {
        return "a video's width and height must be even and at least 2, got " +
               std::to_string(settings.width) + "x" + std::to_string(settings.height);
    }
    if (settings.framesPerSecond < 1 || settings.framesPerSecond > 240) {
        return "a video runs at 1 to 240 frames per second, got " +
               std::to_string(settings.framesPerSecond);
    }
    return {};
}

std::unique_ptr<VideoWriter> VideoWriter::open(const std::string& path,
                                               const VideoSettings& settings, std::string& error) {
    error = refusal(path, settings);
    if (!error.empty()) {
        return nullptr;
    }
    // The libraries' own chatter would bury the one line that matters: failures are reported
    // here, in full, instead.
    av_log_set_level(AV_LOG_QUIET);
    // Never null here: refusal() has already checked the ending.
    const Container& kind = *containerFor(path);
    // From here on, every early return destroys enc, whose destructor frees whatever was allocated
    // and discards the temporary file.
    auto enc = std::make_unique<Encoder>();
    enc->path = path;
    enc->settings = settings;
    const AVCodec* codec = avcodec_find_encoder_by_name(kind.codec);
    if (codec == nullptr) {
        error = enc->failure(std::string("this FFmpeg has no ") + kind.codec + " encoder");
        return nullptr;
    }
    const std::string temporary = enc->file.emplace(path).temporaryPath();
    if (!enc->file->isOpen()) {
        error = path + ": cannot be written (" + enc->file->reason() + ")";
        return nullptr;
    }
    if (avformat_alloc_output_context2(&enc->format, nullptr, kind.format, temporary.c_str()) < 0) {
        error = enc->failure("FFmpeg cannot write this kind of file");
        return nullptr;
    }
    enc->codec = avcodec_alloc_context3(codec);
    enc->frame = av_frame_alloc();
    enc->packet = av_packet_alloc();
    enc->stream = avformat_new_stream(enc->format, nullptr);
    if (enc->codec == nullptr || enc->frame == nullptr || enc->packet == nullptr ||
        enc->stream == nullptr) {
        error = enc->failure("out of memory");
        return nullptr;
    }
    AVCodecContext* c = enc->codec;
    c->width = settings.width;
    c->height = settings.height;
    c->pix_fmt = kind.pixels;
    c->time_base = AVRational{1, settings.framesPerSecond};
    c->framerate = AVRational{settings.framesPerSecond, 1};
    // A keyframe every two seconds: at 60 frames per second, every 120 frames.
    c->gop_size = settings.framesPerSecond * 2;
    // Formats that set this flag take the codec's headers once, in the stream parameters, rather
    // than in the packets.
    if (enc->format->oformat->flags & AVFMT_GLOBALHEADER) {
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    AVDictionary* options = nullptr;
    // Encoded on the calling thread: a live recorder's thread is the one that gives way.
    c->thread_count = settings.live ? 1 : 0;
    if (std::strcmp(kind.codec, "libx264") == 0) {
        // Sharp on thin lines. A live recording's preset takes about half the processor time of
        // veryfast, which the software-drawn window needs more than the file needs its size.
        av_dict_set(&options, "preset", settings.live ? "ultrafast" : "veryfast", 0);
        if (settings.live) {
            av_dict_set(&options, "tune", "zerolatency", 0);
        }
        // CRF sets a constant quality rather than a bit rate; lower numbers stay closer to the
        // picture.
        av_dict_set(&options, "crf", "18", 0);
    } else {
        av_dict_set(&options, "quality", "80", 0);
        av_dict_set(&options, "loop", "0", 0);
    }
    const int opened = avcodec_open2(c, codec, &options);
    // avcodec_open2 takes out the options it used, and whatever is left is freed here.
    av_dict_free(&options);
    if (opened < 0) {
        error = enc->failure("the encoder cannot start (" + ffmpegMessage(opened) + ")");
        return nullptr;
    }
    // Copied only after opening, so the stream gets the extradata the encoder produced.
    avcodec_parameters_from_context(enc->stream->codecpar, c);
    enc->stream->time_base = c->time_base;
    enc->frame->format = c->pix_fmt;
    enc->frame->width = c->width;
    enc->frame->height = c->height;
    // Allocates the frame's planes once; addFrame() scales every picture into them.
    if (av_frame_get_buffer(enc->frame, 0) < 0) {
        error = enc->failure("out of memory");
        return nullptr;
    }
    // The muxer writes by name to the temporary path AtomicFile chose, never to `path` itself.
    int status = avio_open(&enc->format->pb, temporary.c_str(), AVIO_FLAG_WRITE);
    if (status >= 0) {
        status = avformat_write_header(enc->format, nullptr);
    }
    if (status < 0) {
        error = path + ": cannot be written (" + ffmpegMessage(status) + ")";
        return nullptr;
    }
    return std::unique_ptr<VideoWriter>(new VideoWriter(std::move(enc)));
}

VideoWriter::VideoWriter(std::unique_ptr<Encoder> encoder) : encoder_(std::move(encoder)) {}

VideoWriter::~VideoWriter() = default;

const VideoSettings& VideoWriter::settings() const {
    return encoder_->settings;
}

bool VideoWriter::addFrame(const std::uint8_t* rgba, int width, int height, Rows rows,
                           std::string& error) {
    Encoder& e = *encoder_;
    if (width < 1 || height < 1) {
        error = e.failure("a picture of no size");
        return false;
    }
    // The scaler is rebuilt only when the incoming size changes. It always scales to the video's
    // own size, so a 1000x700 picture fills an 800x800 video.
    if (e.scaler == nullptr || e.scalerWidth != width || e.scalerHeight != height) {
        sws_freeContext(e.scaler);
        e.scaler = sws_getContext(width, height, AV_PIX_FMT_RGBA, e.codec->width, e.codec->height,
                                  e.codec->pix_fmt, SWS_BICUBIC, nullptr, nullptr, nullptr);
        e.scalerWidth = width;
        e.scalerHeight = height;
        // The new size is recorded even when this fails, but the null scaler forces another
        // attempt on the next picture.
        if (e.scaler == nullptr) {
            error = e.failure("cannot convert the pictures");
            return false;
        }
    }
    // The encoder may still hold a reference to the frame's buffers from the last picture; this
    // gives the frame buffers of its own before they are overwritten.
    if (av_frame_make_writable(e.frame) < 0) {
        error = e.failure("out of memory");
        return false;
    }
    // Bottom-first rows are read from the last one up: the flip costs nothing.
    const bool flip = rows == Rows::bottomFirst;
    // For an 800x800 picture, the read starts 799 rows of 3200 bytes in and steps back 3200 bytes
    // for each row.
    const std::uint8_t* first[1] = {flip ? rgba + static_cast<std::size_t>(height - 1) * width * 4
                                         : rgba};
    const int strides[1] = {flip ? -width * 4 : width * 4};
    sws_scale(e.scaler, first, strides, 0, height, e.frame->data, e.frame->linesize);
    // pts counts pictures in the 1/fps time base, so at 60 frames per second picture 60 starts at
    // one second.
    e.frame->pts = e.frames;
    if (!e.encode(e.frame, error)) {
        e.discard();
        return false;
    }
    ++e.frames;
    return true;
}

bool VideoWriter::finish(std::string& error) {
    Encoder& e = *encoder_;
    // The error names this case as an earlier picture that could not be written; finishing is
    // refused.
    if (!e.file->isOpen()) {
        error = e.failure("an earlier picture could not be written");
        return false;
    }
    // A null frame drains the pictures the encoder still holds.
    if (!e.encode(nullptr, error)) {
        e.discard();
        return false;
    }
    // The trailer holds the file's index. Of the trailer, any pending I/O error, the flush and the
    // close, the first failure is the one reported.
    int status = av_write_trailer(e.format);
    if (status >= 0 && e.format->pb->error < 0) {
        status = e.format->pb->error;
    }
    avio_flush(e.format->pb);
    if (status >= 0 && e.format->pb->error < 0) {
        status = e.format->pb->error;
    }
    const int closed = avio_closep(&e.format->pb);
    if (status >= 0) {
        status = closed;
    }
    if (status < 0) {
        error = e.failure("cannot be written (" + ffmpegMessage(status) + ")");
        e.discard();
        return false;
    }
    // A failed commit is not discarded here; finished stays false, so the destructor discards it.
    if (!e.file->commit()) {
        error = e.failure("cannot be written (" + e.file->reason() + ")");
        return false;
    }
    // Keeps the destructor from discarding the committed file.
    e.finished = true;
    return true;
}
