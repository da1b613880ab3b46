// Script rows of ArrayMath. Its in-place operations return the receiver,
// so the handle they give is the one the script passed in.
#include "bridge/method_registry.h"
#include "core/arrays/array_math.h"

namespace ulm {

// Makes ArrayMath usable from scripts by adding one registry row per operation, each pairing a
// script name with a C++ function. A script starts with the create row, which needs no object, and
// runs the other rows on the object it got, with destroy as the last call. No row gives a function
// type, so each pointer's type is deduced from the member itself and a changed parameter list
// reaches the row without an edit here. Nothing is computed at this point; the calls only fill the
// registry.
void registerArrayMathRows() {
    // create is a static member, so it goes through addFunction: there is no receiver yet for a
    // method row to work on.
    addFunction("ArrayMath.create", ArrayMath::create);
    addMethod<ArrayMath>("ArrayMath.destroy", &ArrayMath::destroy);
    addMethod<ArrayMath>("ArrayMath.add", &ArrayMath::add);
    // The 2 belongs to the member's name. add and add2 are separate members rather than overloads,
    // which is why neither row has to spell out a function type.
    addMethod<ArrayMath>("ArrayMath.add2", &ArrayMath::add2);
    addMethod<ArrayMath>("ArrayMath.sub", &ArrayMath::sub);
    addMethod<ArrayMath>("ArrayMath.sub2", &ArrayMath::sub2);
    addMethod<ArrayMath>("ArrayMath.mul", &ArrayMath::mul);
    addMethod<ArrayMath>("ArrayMath.mul2", &ArrayMath::mul2);
    addMethod<ArrayMath>("ArrayMath.div", &ArrayMath::div);
    addMethod<ArrayMath>("ArrayMath.div2", &ArrayMath::div2);
    addMethod<ArrayMath>("ArrayMath.delta", &ArrayMath::delta);
    addMethod<ArrayMath>("ArrayMath.abs", &ArrayMath::abs);
    addMethod<ArrayMath>("ArrayMath.acc", &ArrayMath::acc);
    // The compiler does not compare the text with the member pointer. Pairing
    // "ArrayMath.selectGTZ" with &ArrayMath::selectGEZ would still build and would send scripts to
    // the wrong operation, so keep both halves of a row in step.
    addMethod<ArrayMath>("ArrayMath.selectGTZ", &ArrayMath::selectGTZ);
    addMethod<ArrayMath>("ArrayMath.selectGEZ", &ArrayMath::selectGEZ);
    addMethod<ArrayMath>("ArrayMath.selectLTZ", &ArrayMath::selectLTZ);
    addMethod<ArrayMath>("ArrayMath.selectLEZ", &ArrayMath::selectLEZ);
    addMethod<ArrayMath>("ArrayMath.selectEQZ", &ArrayMath::selectEQZ);
    addMethod<ArrayMath>("ArrayMath.selectNEZ", &ArrayMath::selectNEZ);
    addMethod<ArrayMath>("ArrayMath.selectStartOfHour", &ArrayMath::selectStartOfHour);
    addMethod<ArrayMath>("ArrayMath.selectStartOfDay", &ArrayMath::selectStartOfDay);
    addMethod<ArrayMath>("ArrayMath.selectStartOfWeek", &ArrayMath::selectStartOfWeek);
    addMethod<ArrayMath>("ArrayMath.selectStartOfMonth", &ArrayMath::selectStartOfMonth);
    addMethod<ArrayMath>("ArrayMath.selectStartOfYear", &ArrayMath::selectStartOfYear);
    addMethod<ArrayMath>("ArrayMath.trim", &ArrayMath::trim);
    addMethod<ArrayMath>("ArrayMath.insert", &ArrayMath::insert);
    addMethod<ArrayMath>("ArrayMath.insert2", &ArrayMath::insert2);
    addMethod<ArrayMath>("ArrayMath.replace", &ArrayMath::replace);
    addMethod<ArrayMath>("ArrayMath.movAvg", &ArrayMath::movAvg);
    addMethod<ArrayMath>("ArrayMath.expAvg", &ArrayMath::expAvg);
    addMethod<ArrayMath>("ArrayMath.movMed", &ArrayMath::movMed);
    addMethod<ArrayMath>("ArrayMath.movPercentile", &ArrayMath::movPercentile);
    addMethod<ArrayMath>("ArrayMath.movMax", &ArrayMath::movMax);
    addMethod<ArrayMath>("ArrayMath.movMin", &ArrayMath::movMin);
    addMethod<ArrayMath>("ArrayMath.movStdDev", &ArrayMath::movStdDev);
    addMethod<ArrayMath>("ArrayMath.movCorr", &ArrayMath::movCorr);
    addMethod<ArrayMath>("ArrayMath.lowess", &ArrayMath::lowess);
    addMethod<ArrayMath>("ArrayMath.lowess2", &ArrayMath::lowess2);
    addMethod<ArrayMath>("ArrayMath.result", &ArrayMath::result);
    // An overload added to ArrayMath under this name would leave the pointer type undeducible, and
    // the row would stop compiling until a function type is given as the second template argument.
    addMethod<ArrayMath>("ArrayMath.max", &ArrayMath::max);
    addMethod<ArrayMath>("ArrayMath.min", &ArrayMath::min);
    addMethod<ArrayMath>("ArrayMath.maxIndex", &ArrayMath::maxIndex);
    addMethod<ArrayMath>("ArrayMath.minIndex", &ArrayMath::minIndex);
    addMethod<ArrayMath>("ArrayMath.avg", &ArrayMath::avg);
    addMethod<ArrayMath>("ArrayMath.sum", &ArrayMath::sum);
    addMethod<ArrayMath>("ArrayMath.med", &ArrayMath::med);
    addMethod<ArrayMath>("ArrayMath.percentile", &ArrayMath::percentile);
    addMethod<ArrayMath>("ArrayMath.financeDiv", &ArrayMath::financeDiv);
    addMethod<ArrayMath>("ArrayMath.shift", &ArrayMath::shift);
    addMethod<ArrayMath>("ArrayMath.rate", &ArrayMath::rate);
    addMethod<ArrayMath>("ArrayMath.selectRegularSpacing", &ArrayMath::selectRegularSpacing);
    addMethod<ArrayMath>("ArrayMath.stdDev", &ArrayMath::stdDev);
    addMethod<ArrayMath>("ArrayMath.aggregate", &ArrayMath::aggregate);
}

}  // namespace ulm
