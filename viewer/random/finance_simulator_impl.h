// The implementation of FinanceSimulator: the time stamps as doubles and a
// random table of 5 columns (high, low, open, close, volume), one row per
// stamp.
#pragma once

#include <memory>

#include "viewer/finance_simulator.h"
#include "viewer/ran_table.h"

class FinanceSimulatorImpl final : public FinanceSimulator {
public:
    FinanceSimulatorImpl(int32_t seed, double startTime, double endTime, int32_t resolution);

    void destroy() override;
    DoubleArray getTimeStamps() override;
    DoubleArray getHighData() override;
    DoubleArray getLowData() override;
    DoubleArray getOpenData() override;
    DoubleArray getCloseData() override;
    DoubleArray getVolData() override;

private:
    struct TableDeleter {
        void operator()(RanTable* t) const { t->destroy(); }
    };

    std::unique_ptr<double[]> timeStamps_;
    int32_t count_ = 0;
    std::unique_ptr<RanTable, TableDeleter> table_;
};
