#pragma once
// Reads a video back with FFmpeg's libraries, as a player would: every frame decoded to RGB.
#include <string>
#include <vector>

struct DecodedVideo {
    std::string error; // empty when the file decoded
    std::string codec;
    int width = 0;
    int height = 0;
    double framesPerSecond = 0;
    std::vector<std::vector<unsigned char>> frames; // RGB24 rows, top first
};

DecodedVideo decodeVideo(const std::string& path);

// Peak signal-to-noise ratio of two RGB24 pictures of one size, in dB (infinite if equal).
double psnr(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b);
