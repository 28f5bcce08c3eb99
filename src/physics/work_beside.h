#pragma once
// Work done on another thread while this one draws: under software GL the frame's thread hands
// its geometry to the rasteriser and the other core waits for the buffer swap.
#include <future>
#include <system_error>
#include <utility>

// Starts `work` on a thread of its own; with no thread to be had, it is done on this one when
// its result is asked for.
template <class Work> auto startBeside(Work work) -> std::future<decltype(work())> {
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::move(work));
    }
}
