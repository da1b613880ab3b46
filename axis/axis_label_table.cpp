// AxisImpl: the label table, a grid of label texts that replaces the
// labels when painted.
#include "axis/axis_impl.h"

PWMLTable* AxisImpl::makeLabelTable() { return nullptr; }
PWMLTable* AxisImpl::getLabelTable() const { return nullptr; }
PWMLTable* AxisImpl::getLabelTable() { return nullptr; }
