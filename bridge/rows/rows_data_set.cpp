// Script rows of DataSet, a series of values inside a layer.
#include "bridge/method_registry.h"
#include "axis/axis.h"
#include "chart/text_box.h"
#include "graphics/draw_area.h"
#include "xy/data_set.h"

namespace ulm {

// Lets scripts fill, style and query a single data set through rows that tie "DataSet." names to
// DataSet members. No row creates one, so the script needs a data set to begin with.
void registerDataSetRows() {
    // Selects the form that takes the values as one DoubleArray, with no separate length argument.
    addMethod<DataSet, void(DoubleArray)>("DataSet.setData", &DataSet::setData);
    addMethod<DataSet>("DataSet.setDataName", &DataSet::setDataName);
    addMethod<DataSet>("DataSet.setDataColor", &DataSet::setDataColor);
    addMethod<DataSet>("DataSet.setUseYAxis2", &DataSet::setUseYAxis2);
    addMethod<DataSet>("DataSet.setLineWidth", &DataSet::setLineWidth);
    addMethod<DataSet>("DataSet.setDataLabelFormat", &DataSet::setDataLabelFormat);
    addMethod<DataSet>("DataSet.setDataLabelStyle", &DataSet::setDataLabelStyle);
    // The four symbol rows bind four separate members, so the script picks a form by its number
    // and not by the arguments it passes.
    addMethod<DataSet>("DataSet.setDataSymbol", &DataSet::setDataSymbol);
    addMethod<DataSet>("DataSet.setDataSymbol2", &DataSet::setDataSymbol2);
    addMethod<DataSet>("DataSet.setDataSymbol3", &DataSet::setDataSymbol3);
    addMethod<DataSet>("DataSet.setDataSymbol4", &DataSet::setDataSymbol4);
    // Easy to confuse with setUseYAxis2 above; they are two members and both rows are needed.
    addMethod<DataSet>("DataSet.setUseYAxis", &DataSet::setUseYAxis);
    addMethod<DataSet>("DataSet.getValue", &DataSet::getValue);
    addMethod<DataSet>("DataSet.getPosition", &DataSet::getPosition);
    addMethod<DataSet>("DataSet.getDataName", &DataSet::getDataName);
    addMethod<DataSet>("DataSet.getDataColor", &DataSet::getDataColor);
    addMethod<DataSet>("DataSet.getLegendIcon", &DataSet::getLegendIcon);
    addMethod<DataSet>("DataSet.getUseYAxis", &DataSet::getUseYAxis);
}

}  // namespace ulm
