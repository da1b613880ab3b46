// Aggregation of a source array into groups marked by a grouping array.
#pragma once

#include <cstdint>
#include <vector>

#include "core/arrays/arrays.h"

namespace ulm {

// Aggregation methods; any other code means the mean.
enum AggregateMethod : int32_t {
    kAggregateSum = 0,
    kAggregateAvg = 1,
    kAggregateStdDev = 2,
    kAggregateMin = 3,
    kAggregateMed = 4,
    kAggregateMax = 5,
    kAggregatePercentile = 6,
    kAggregateFirst = 7,
    kAggregateLast = 8,
    kAggregateCount = 9,
};

// A group starts at index 0 and at every later index below min(groups,
// source) where the grouping is not NoValue. Writes one result per group,
// then the source elements beyond the grouping's length. An empty grouping
// or source gives the source unchanged.
void aggregateGroups(DoubleArray groups, DoubleArray source, int32_t method, double parameter,
                     std::vector<double>& out);

}  // namespace ulm
