// What keeping a run's history costs, at 300 spheres with trails of 1000 positions on (the
// heaviest run the window makes): the time per frame against the frame itself, the memory of an
// hour at 500 frames per second, and the time a seek takes to frames ten minutes back and an
// hour back.
//
// The hour-long history is built by counting 1.8 million frames without running them: where
// keyframes fall depends only on frame numbers, and each keyframe is a full copy of the
// 300-sphere run, so its memory is what a played hour keeps. A seek replays real frames of the
// 300-sphere run, as many as the keyframe spacing at that age (and a trail's length) asks, so
// its time is that of a seek in a played hour; only the numbers it arrives at are not.
#include "run_history.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>
#include <memory>

namespace {

constexpr long long framesPerHour = 500LL * 60 * 60;
constexpr long long framesPerTenMinutes = 500LL * 60 * 10;

void heaviestRun(Run& run) {
    run.numberAdjust(maxSpheres);
    run.setTrailLength(Trails::maxLength);
    run.setTrails(true);
    for (int frame = 0; frame < 50; ++frame) {
        run.runFrame();
    }
}

void historyCostPerFrame(benchmark::State& state) {
    Run run;
    heaviestRun(run);
    RunHistory history(run);
    using Clock = std::chrono::steady_clock;
    Clock::duration frames{};
    Clock::duration keeping{};
    long long count = 0;
    for (auto _ : state) {
        // A whole keyframe spacing each time, so that keyframes and thinning are in the mean.
        for (long long k = 0; k < RunHistory::keyframeSpacing; ++k) {
            const auto start = Clock::now();
            run.runFrame();
            const auto ran = Clock::now();
            history.frameRan();
            keeping += Clock::now() - ran;
            frames += ran - start;
        }
        count += RunHistory::keyframeSpacing;
    }
    const auto us = [count](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(count);
    };
    state.counters["frame_us"] = us(frames);
    state.counters["history_us"] = us(keeping);
    state.counters["history_percent"] = 100 * us(keeping) / us(frames);
}

// The history of an hour at 500 frames per second, counted rather than run.
struct HourLongHistory {
    Run run;
    std::unique_ptr<RunHistory> history;
    std::size_t mallocBytes = 0;

    HourLongHistory() {
        heaviestRun(run);
        const std::size_t before = mallinfo2().uordblks;
        history = std::make_unique<RunHistory>(run);
        for (long long frame = 0; frame < framesPerHour; ++frame) {
            history->frameRan();
        }
        mallocBytes = mallinfo2().uordblks - before;
    }
};

HourLongHistory& hourLongHistory() {
    static HourLongHistory hour;
    return hour;
}

void memoryOfAnHour(benchmark::State& state) {
    HourLongHistory& hour = hourLongHistory();
    for (auto _ : state) {
        benchmark::DoNotOptimize(hour.history->bytes());
    }
    constexpr double mb = 1 << 20;
    state.counters["keyframes"] = static_cast<double>(hour.history->keyframeCount());
    state.counters["counted_MB"] = static_cast<double>(hour.history->bytes()) / mb;
    state.counters["malloc_MB"] = static_cast<double>(hour.mallocBytes) / mb;
    state.counters["bytes_per_action"] = sizeof(LoggedAction);
    // What the log may hold beside the keyframes within 128 MB (a vector may double its capacity).
    state.counters["actions_in_the_rest"] =
        (128 * mb - static_cast<double>(hour.history->bytes())) / 2 / sizeof(LoggedAction);
}

// The slowest frame to reach about `age` frames before the last: the one before a keyframe, so the
// replay runs a whole spacing, from a keyframe more than a trail's length before it.
long long slowestFrameAt(long long last, long long age) {
    const long long spacing = RunHistory::spacingAt(age);
    return (last - age) / spacing * spacing + spacing - 1;
}

void seekBack(benchmark::State& state, long long age) {
    HourLongHistory& hour = hourLongHistory();
    RunHistory& history = *hour.history;
    const long long target =
        age >= history.lastFrame() ? 0 : slowestFrameAt(history.lastFrame(), age);
    for (auto _ : state) {
        state.PauseTiming();
        history.seek(history.lastFrame());
        state.ResumeTiming();
        history.seek(target);
    }
    state.counters["frame"] = static_cast<double>(target);
    state.counters["age"] = static_cast<double>(history.lastFrame() - target);
}

BENCHMARK(historyCostPerFrame)
    ->Name("history/cost_per_frame_300_spheres")
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(memoryOfAnHour)->Name("history/memory_of_an_hour_at_500fps")->Iterations(1);
BENCHMARK_CAPTURE(seekBack, ten_minutes, framesPerTenMinutes)
    ->Name("history/seek_10_minutes_back")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(seekBack, the_start, framesPerHour)
    ->Name("history/seek_to_the_start")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(seekBack, an_hour, framesPerHour - RunHistory::widestSpacing)
    ->Name("history/seek_an_hour_back")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
