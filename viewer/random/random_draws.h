// The draws shared by random tables and series: uniform fills, a bounded
// random walk, and the limited retry that keeps a value within limits.
#pragma once

#include <cstdint>

#include "viewer/random/isaac_random.h"

namespace ulm {

// Tables and series refuse to hold more values than this (2 GiB of
// doubles): beyond it an allocation would fail or exhaust the machine.
constexpr int64_t kMaxRandomValues = int64_t(1) << 28;

// Evaluates candidate() (each call drawing afresh) up to 10 times until the
// value lies within [lower, upper], keeps the last one otherwise, then
// clamps it into the limits.
template <class Candidate>
double drawWithin(Candidate&& candidate, double lower, double upper) {
    double value = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        value = candidate();
        if (lower <= value && value <= upper) break;
    }
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

// out[i] = low + u * (high - low).
void fillUniform(IsaacRandom& random, double* out, int32_t count, double low, double high);

// A walk from start: each step is low + u * (high - low), retried and
// clamped by drawWithin; out[0] is start itself.
void fillRandomWalk(IsaacRandom& random, double* out, int32_t count, double start, double low, double high,
                    double lower, double upper);

// Prices keep whole units from 200, tenths from 20, hundredths from 2.
double roundPrice(double value);

}  // namespace ulm
