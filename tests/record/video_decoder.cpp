/*
 * Decodes a video file into RGB24 frames and measures how alike two pictures are by PSNR.
 * decodeVideo opens the file, picks the best video stream and opens a decoder for it. It then
 * reads packets in order and hands each accepted packet to takeFrames. takeFrames drains every
 * frame the decoder has ready, converts each through a cached swscale context and appends it to
 * the result. A final null packet flushes the decoder, so frames it held back are taken too. All
 * FFmpeg objects live in one Decoding value, which releases them whichever return decodeVideo
 * leaves by.
 */
#include "video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Holds every FFmpeg object of one decode, so each early return in decodeVideo frees whatever had
// been made so far without cleanup code of its own.
struct Decoding {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    SwsContext* toRgb = nullptr;
    ~Decoding() {
        sws_freeContext(toRgb);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

void takeFrames(Decoding& d, DecodedVideo& video) {
    // Takes frames until the decoder says it needs more input or has ended. Each call reuses
    // d.frame, so a frame must be converted before the next receive.
    while (avcodec_receive_frame(d.codec, d.frame) >= 0) {
        // Scales to the size read when the decoder was opened, so a frame of another size is
        // resized to it. The context is reused while the input stays the same.
        d.toRgb = sws_getCachedContext(
            d.toRgb, d.frame->width, d.frame->height, static_cast<AVPixelFormat>(d.frame->format),
            video.width, video.height, AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr);
        // swscale writes whole vector words: rows padded to 64 bytes and room after the last,
        // then the picture packed row after row.
        const std::size_t row = static_cast<std::size_t>(video.width) * 3;
        // Rounds the row up to a multiple of 64. A 400-pixel-wide frame has 1200-byte rows, padded
        // to 19 × 64 = 1216.
        const std::size_t stride = (row + 63) / 64 * 64;
        std::vector<unsigned char> padded(stride * static_cast<std::size_t>(video.height) + 64);
        uint8_t* rows[1] = {padded.data()};
        const int strides[1] = {static_cast<int>(stride)};
        sws_scale(d.toRgb, d.frame->data, d.frame->linesize, 0, d.frame->height, rows, strides);
        // Keeps only width × 3 bytes of each row, dropping the padding, so each stored frame is
        // exactly width × height × 3 bytes, the size psnr compares.
        std::vector<unsigned char> rgb(row * static_cast<std::size_t>(video.height));
        for (int y = 0; y < video.height; ++y) {
            std::copy_n(padded.data() + stride * static_cast<std::size_t>(y), row,
                        rgb.data() + row * static_cast<std::size_t>(y));
        }
        video.frames.push_back(std::move(rgb));
    }
}

} // namespace

DecodedVideo decodeVideo(const std::string& path) {
    DecodedVideo video;
    Decoding d;
    if (avformat_open_input(&d.format, path.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(d.format, nullptr) < 0) {
        video.error = "cannot open " + path;
        return video;
    }
    const AVCodec* decoder = nullptr;
    const int stream = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    // Both a stream and a decoder for it are required; either missing ends the decode with an
    // error.
    if (stream < 0 || decoder == nullptr) {
        video.error = "no video stream in " + path;
        return video;
    }
    d.codec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(d.codec, d.format->streams[stream]->codecpar);
    if (avcodec_open2(d.codec, decoder, nullptr) < 0) {
        video.error = "cannot decode " + path;
        return video;
    }
    video.codec = decoder->name;
    video.width = d.codec->width;
    video.height = d.codec->height;
    video.framesPerSecond = av_q2d(d.format->streams[stream]->avg_frame_rate);
    while (av_read_frame(d.format, d.packet) >= 0) {
        // Packets of other streams, and packets the decoder refuses, are skipped. Each packet is
        // unreferenced either way, so the next read starts from an empty packet.
        if (d.packet->stream_index == stream && avcodec_send_packet(d.codec, d.packet) >= 0) {
            takeFrames(d, video);
        }
        av_packet_unref(d.packet);
    }
    // A null packet starts draining, and the takeFrames call after it collects the frames still
    // buffered.
    avcodec_send_packet(d.codec, nullptr);
    takeFrames(d, video);
    return video;
}

// Sums squared differences over a's length, so b must be at least as long. Example: three bytes
// equal but for one that is off by 255 give mse 255²/3, and 10·log10(3) ≈ 4.77 dB.
double psnr(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    double squares = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double e = static_cast<double>(a[i]) - static_cast<double>(b[i]);
        squares += e * e;
    }
    // With no difference at all, the mean square error would be zero and the ratio would divide by
    // it, so infinity is returned instead.
    if (squares == 0) {
        return std::numeric_limits<double>::infinity();
    }
    const double mse = squares / static_cast<double>(a.size());
    return 10 * std::log10(255.0 * 255.0 / mse);
}
