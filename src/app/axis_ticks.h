#pragma once
// Ticks that people can read on a plot's axis: round steps (1, 2 or 5 times a power of ten),
// few enough that their labels fit, and each label different from its neighbours.

struct AxisTicks {
    double low = 0;   // the axis starts at a tick ...
    double high = 1;  // ... and ends at one
    int count = 2;    // ticks, both ends included
    int decimals = 0; // enough to tell neighbouring ticks apart, and no more
};

// Ticks over at least [lowest, highest] with at most `mostIntervals` steps between them. A
// range of one value gets a small one round it; `smallestStep` bounds the step from below
// (1 for whole numbers, such as steps of the run).
AxisTicks niceTicks(double lowest, double highest, int mostIntervals, double smallestStep = 0);
