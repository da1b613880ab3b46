/*
 * Releases an entry's label box through its own destroy instead of delete; the header only
 * forward-declares TextBox, so the call has to be compiled here.
 */
#include "axis/labels/axis_label_entry.h"

#include "chart/text_box.h"

void AxisLabelEntry::BoxDeleter::operator()(TextBox* box) const { box->destroy(); }
