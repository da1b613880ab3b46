// Tick lists of a scale: from a first tick, major positions by a step and
// minor positions between them. The linear, logarithmic and time generators
// differ only in how a step moves a position and how a position is aligned.
#pragma once

#include <vector>

namespace ulm {

// What automatic scaling asks of a generator: a range to cover (adjusted in
// place when rounding extends it), how many major and minor intervals to
// aim for, the rounding wishes (1 yes, 0 no, -1 automatic), the smallest
// step allowed (0 = any) and, for date rounding, whether an extension was
// set at each end.
struct AutoTickRequest {
    double min = 0, max = 0;
    int majorCount = 1, minorCount = 1;
    int roundMin = -1, roundMax = -1;
    double minTickInc = 0;
    bool topExtensionSet = false, bottomExtensionSet = false;
};

// Logarithmic step codes (in decades): the ticks 1, 2 and 5 of every decade,
// and the ticks 1 to 9 of every decade.
constexpr double kLogStep125 = 1.6e308;
constexpr double kLogStepAll = 1.5e308;

inline bool isLogStepCode(double step) { return step == kLogStep125 || step == kLogStepAll; }

class TickGenerator {
public:
    // Major and minor ticks together never exceed this many values.
    static constexpr int kMaxTicks = 10000;

    virtual ~TickGenerator() = default;
    // The next tick after value.
    virtual double next(double value, double step) = 0;
    // A tick position derived from reference at or below low.
    virtual double alignDown(double low, double high, double reference, double step) = 0;

    // Lists the ticks of [low, high] (or [high, low] for a negative step)
    // from first; false, with nothing listed, when the step is 0, not a
    // number, or points against the range.
    bool generate(double low, double high, double first, double majorStep, double minorStep);

    // Chooses a step for the request, rounds its ends and lists the ticks.
    virtual bool autoTicks(AutoTickRequest& request) = 0;

    std::vector<double> majorTicks;
    std::vector<double> minorTicks;

private:
    void buildLists(double low, double high, double first, double majorStep, double minorStep);
};

// The linear alignment, shared with the logarithmic generator.
double alignDownByStep(double low, double reference, double step);

}  // namespace ulm
