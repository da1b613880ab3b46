/*
 * Reduces a source array to one number per group. aggregateGroups finds each group's range,
 * collects its valid values in a reused buffer and lets groupResult apply the method. With groups
 * {1, NoValue, 1}, source {2, 4, 6} and the sum method, the result is {6, 6}.
 */
#include "core/arrays/array_aggregate.h"

#include <algorithm>

#include "core/arrays/order_statistics.h"

namespace ulm {

namespace {

// The result of one group; valid holds the group's valid source values.
double groupResult(const double* first, size_t size, std::vector<double>& valid, int32_t method,
                   double parameter) {
    // Counting comes before the empty test, so a group with nothing valid counts 0 instead of
    // giving NoValue.
    if (method == kAggregateCount) return double(valid.size());
    if (valid.empty()) return NoValue;
    switch (method) {
        case kAggregateSum: {
            double s = 0;
            for (double v : valid) s += v;
            return s;
        }
        case kAggregateStdDev:
            return populationStdDev(valid.data(), valid.size());
        case kAggregateMin:
            return *std::min_element(valid.begin(), valid.end());
        case kAggregateMax:
            return *std::max_element(valid.begin(), valid.end());
        case kAggregateMed:
            return percentileInPlace(valid.data(), valid.size(), 50);
        case kAggregatePercentile:
            return percentileInPlace(valid.data(), valid.size(), parameter);
        case kAggregateFirst:
            // First and last read the raw source, so a gap at that end is the result even when the
            // group has valid values elsewhere.
            return std::isnan(first[0]) ? NoValue : first[0];
        case kAggregateLast:
            return std::isnan(first[size - 1]) ? NoValue : first[size - 1];
        default: {
            double s = 0;
            for (double v : valid) s += v;
            return s / double(valid.size());
        }
    }
}

}  // namespace

void aggregateGroups(DoubleArray groups, DoubleArray source, int32_t method, double parameter,
                     std::vector<double>& out) {
    // out is cleared before source is read, so it must not be the storage behind source.
    out.clear();
    if (groups.len == 0 || source.len == 0) {
        out.assign(source.data, source.data + source.len);
        return;
    }
    size_t n = size_t(std::min(groups.len, source.len));
    std::vector<double> results, valid;
    size_t start = 0;
    while (start < n) {
        // Starting one further on makes index 0 open a group whatever the grouping holds there.
        size_t end = start + 1;
        while (end < n && groups[int32_t(end)] == NoValue) ++end;
        valid.clear();
        for (size_t i = start; i < end; ++i)
            if (isValidValue(source.data[i])) valid.push_back(source.data[i]);
        results.push_back(groupResult(source.data + start, end - start, valid, method, parameter));
        start = end;
    }
    if (source.len > groups.len) results.insert(results.end(), source.data + groups.len, source.data + source.len);
    out.swap(results);
}

}  // namespace ulm
