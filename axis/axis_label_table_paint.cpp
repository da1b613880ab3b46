// AxisImpl: an axis whose labels were made into a table lays the table out
// along its line instead of single labels.
#include "axis/axis_impl.h"

AxisExtent AxisImpl::paintLabelTable(DrawArea*, bool) { return AxisExtent{}; }
