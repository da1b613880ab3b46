// FinanceSimulator: a reproducible price history for demonstrating financial
// charts. Time stamps at a chosen resolution between two chart times, and
// for each a high, low, open and close price and a trading volume, all made
// when the simulator is created. Equal seeds, ranges and resolutions give
// equal data.
#pragma once

#include <cstdint>

#include "core/arrays/arrays.h"
#include "core/runtime/live_object.h"

class FinanceSimulator : public ulm::LiveObject {
public:
    // Stamps from startTime to endTime, resolution seconds apart: monthly
    // from 30 days, weekly from 7 days, else within trading hours (09:30 to
    // 16:00, Monday to Friday). A resolution of 0 or less, a non-finite time
    // or more stamps than a table can hold give an empty simulator.
    static FinanceSimulator* create(int32_t seed, double startTime, double endTime, int32_t resolution);
    // As create, seeded by the text's seedFromString.
    static FinanceSimulator* create2(const char* seed, double startTime, double endTime, int32_t resolution);

    virtual void destroy() = 0;

    // Views of the simulator's own storage, valid until destroy.
    virtual DoubleArray getTimeStamps() = 0;
    virtual DoubleArray getHighData() = 0;
    virtual DoubleArray getLowData() = 0;
    virtual DoubleArray getOpenData() = 0;
    virtual DoubleArray getCloseData() = 0;
    virtual DoubleArray getVolData() = 0;
};
