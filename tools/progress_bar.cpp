/*
 * Redraws one terminal line in place with a carriage return; the constructor keeps the stream only
 * when a bar is wanted and it is a terminal, and the destructor ends a line once one was drawn.
 */
#include "progress_bar.h"

#include <string>
#include <unistd.h>

namespace {

std::string minutesAndSeconds(double seconds) {
    // Rounded to whole seconds: 89.6 becomes 90, shown as 1:30.
    const auto whole = static_cast<long long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}

} // namespace

ProgressBar::ProgressBar(long long total, bool wanted, std::FILE* terminal)
    : total_(total), terminal_(wanted && isatty(fileno(terminal)) ? terminal : nullptr) {}

ProgressBar::~ProgressBar() {
    if (shown_) {
        std::fputc('\n', terminal_);
    }
}

void ProgressBar::update(long long done) {
    if (terminal_ == nullptr || total_ <= 0) {
        return;
    }
    const Clock::time_point now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - start_).count();
    const bool last = done >= total_;
    // The final count skips the quarter-second throttle but, like every call, draws nothing before
    // half a second.
    if (elapsed < 0.5 || (!last && now - lastDrawn_ < std::chrono::milliseconds(250))) {
        return;
    }
    lastDrawn_ = now;
    constexpr int width = 30;
    // For 250 of 1000 done after 5 s: 7 of 30 filled, 50 frames/s, 15 s left.
    const int filled = static_cast<int>(static_cast<double>(done) / total_ * width);
    const double rate = static_cast<double>(done) / elapsed;
    const double left = rate > 0 ? static_cast<double>(total_ - done) / rate : 0;
    std::fprintf(terminal_, "\r[%s%s] %lld/%lld frames  %.1f frames/s  %s left ",
                 std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(width - filled), '.').c_str(), done, total_,
                 rate, minutesAndSeconds(left).c_str());
    std::fflush(terminal_);
    shown_ = true;
}
