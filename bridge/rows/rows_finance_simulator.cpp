// Script rows of FinanceSimulator.
#include "bridge/method_registry.h"
#include "viewer/finance_simulator.h"

namespace ulm {

// Lets scripts make a FinanceSimulator, read its time stamps and price and volume series, and then
// destroy it. The getters work on the object that either create row returned.
void registerFinanceSimulatorRows() {
    addFunction("FinanceSimulator.create", FinanceSimulator::create);
    // A second static maker under its own name. Both makers go through addFunction because they
    // run before any object exists.
    addFunction("FinanceSimulator.create2", FinanceSimulator::create2);
    addMethod<FinanceSimulator>("FinanceSimulator.destroy", &FinanceSimulator::destroy);
    addMethod<FinanceSimulator>("FinanceSimulator.getTimeStamps", &FinanceSimulator::getTimeStamps);
    addMethod<FinanceSimulator>("FinanceSimulator.getHighData", &FinanceSimulator::getHighData);
    addMethod<FinanceSimulator>("FinanceSimulator.getLowData", &FinanceSimulator::getLowData);
    addMethod<FinanceSimulator>("FinanceSimulator.getOpenData", &FinanceSimulator::getOpenData);
    addMethod<FinanceSimulator>("FinanceSimulator.getCloseData", &FinanceSimulator::getCloseData);
    addMethod<FinanceSimulator>("FinanceSimulator.getVolData", &FinanceSimulator::getVolData);
}

}  // namespace ulm
