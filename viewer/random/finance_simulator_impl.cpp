#include "viewer/random/finance_simulator_impl.h"

#include <new>

#include "viewer/random/isaac_random.h"
#include "viewer/random/random_draws.h"
#include "viewer/random/trading_stamps.h"

namespace {

constexpr int32_t kColumns = 5;  // high, low, open, close, volume

}  // namespace

FinanceSimulator* FinanceSimulator::create(int32_t seed, double startTime, double endTime, int32_t resolution) {
    return new FinanceSimulatorImpl(seed, startTime, endTime, resolution);
}

FinanceSimulator* FinanceSimulator::create2(const char* seed, double startTime, double endTime,
                                            int32_t resolution) {
    return create(ulm::seedFromString(seed), startTime, endTime, resolution);
}

FinanceSimulatorImpl::FinanceSimulatorImpl(int32_t seed, double startTime, double endTime, int32_t resolution) {
    // No more stamps than the price table can hold; a longer history is
    // empty rather than an allocation that fails or exhausts the machine.
    std::vector<int64_t> stamps;
    try {
        stamps = ulm::tradingStamps(startTime, endTime, resolution, ulm::kMaxRandomValues / kColumns);
        timeStamps_.reset(new double[stamps.size()]);
        table_.reset(RanTable::create(seed, kColumns, int32_t(stamps.size())));
    } catch (const std::bad_alloc&) {
        stamps.clear();
        table_.reset(RanTable::create(seed, kColumns, 0));
    }
    count_ = int32_t(stamps.size());
    for (int32_t i = 0; i < count_; ++i) timeStamps_[size_t(i)] = double(stamps[size_t(i)]);
    // Prices from 1000 moving at most 20 a step, never below 0; then the
    // volumes. The order of the two calls fixes the random sequence.
    table_->setHLOCCols(0, 1000, -20, 20, 0, 1e308);
    table_->setCol(4, 500000, 2500000);
}

void FinanceSimulatorImpl::destroy() { delete this; }

DoubleArray FinanceSimulatorImpl::getTimeStamps() {
    return count_ ? DoubleArray(timeStamps_.get(), count_) : DoubleArray();
}

DoubleArray FinanceSimulatorImpl::getHighData() { return table_->getCol(0); }
DoubleArray FinanceSimulatorImpl::getLowData() { return table_->getCol(1); }
DoubleArray FinanceSimulatorImpl::getOpenData() { return table_->getCol(2); }
DoubleArray FinanceSimulatorImpl::getCloseData() { return table_->getCol(3); }
DoubleArray FinanceSimulatorImpl::getVolData() { return table_->getCol(4); }
