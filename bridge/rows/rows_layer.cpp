// Script rows of Layer, the base of every XY layer type; a layer type's
// script name reaches them through its class edge.
#include "bridge/method_registry.h"
#include "axis/axis.h"
#include "chart/text_box.h"
#include "xy/data_set.h"
#include "xy/layer.h"

namespace ulm {

// Binds script names to member functions of Layer, one addMethod call per name. The string is what
// a script uses and the member pointer is what runs, so the compiler checks the second but not the
// first: renaming a member leaves its string as it was, and changing the string changes the script
// interface. Nothing is called on a layer here. There is no create or destroy row in this block,
// so scripts neither make nor free a bare Layer through it.
void registerLayerRows() {
    addMethod<Layer>("Layer.set3D", &Layer::set3D);
    addMethod<Layer>("Layer.setLineWidth", &Layer::setLineWidth);
    addMethod<Layer>("Layer.setDataCombineMethod", &Layer::setDataCombineMethod);
    // The signature is spelled out to fix the exact type of the member pointer. If a name has
    // several overloads, &Layer::addDataSet alone does not say which one is meant. This row
    // therefore takes a number array, an int and a string, in that order, and returns a DataSet
    // pointer.
    addMethod<Layer, DataSet*(DoubleArray, int, const char*)>("Layer.addDataSet", &Layer::addDataSet);
    addMethod<Layer>("Layer.addDataGroup", &Layer::addDataGroup);
    addMethod<Layer>("Layer.getXCoor", &Layer::getXCoor);
    addMethod<Layer>("Layer.getYCoor", &Layer::getYCoor);
    addMethod<Layer>("Layer.xZoneColor", &Layer::xZoneColor);
    addMethod<Layer>("Layer.yZoneColor", &Layer::yZoneColor);
    addMethod<Layer>("Layer.setDataLabelFormat", &Layer::setDataLabelFormat);
    addMethod<Layer>("Layer.setDataLabelStyle", &Layer::setDataLabelStyle);
    addMethod<Layer>("Layer.setAggregateLabelFormat", &Layer::setAggregateLabelFormat);
    addMethod<Layer>("Layer.setAggregateLabelStyle", &Layer::setAggregateLabelStyle);
    addMethod<Layer>("Layer.setBorderColor", &Layer::setBorderColor);
    addMethod<Layer>("Layer.getImageCoor", &Layer::getImageCoor);
    // The digit belongs to the member's own name, so this is a second function and not an overload
    // of getImageCoor; no signature is needed to tell them apart.
    addMethod<Layer>("Layer.getImageCoor2", &Layer::getImageCoor2);
    addMethod<Layer>("Layer.getHTMLImageMap", &Layer::getHTMLImageMap);
    addMethod<Layer>("Layer.getLayerId", &Layer::getLayerId);
    addMethod<Layer>("Layer.getDataSet", &Layer::getDataSet);
    addMethod<Layer>("Layer.setXData", &Layer::setXData);
    addMethod<Layer>("Layer.setXData2", &Layer::setXData2);
    addMethod<Layer>("Layer.addCustomDataLabel", &Layer::addCustomDataLabel);
    addMethod<Layer>("Layer.addCustomAggregateLabel", &Layer::addCustomAggregateLabel);
    addMethod<Layer>("Layer.setLegend", &Layer::setLegend);
    addMethod<Layer>("Layer.addExtraField", &Layer::addExtraField);
    addMethod<Layer>("Layer.setUseYAxis2", &Layer::setUseYAxis2);
    addMethod<Layer>("Layer.setHTMLImageMap", &Layer::setHTMLImageMap);
    addMethod<Layer>("Layer.addCustomGroupLabel", &Layer::addCustomGroupLabel);
    addMethod<Layer>("Layer.addExtraField2", &Layer::addExtraField2);
    addMethod<Layer>("Layer.getYCoor2", &Layer::getYCoor2);
    addMethod<Layer>("Layer.setLegendOrder", &Layer::setLegendOrder);
    addMethod<Layer>("Layer.setUseYAxis", &Layer::setUseYAxis);
    addMethod<Layer>("Layer.yZoneColor2", &Layer::yZoneColor2);
    addMethod<Layer>("Layer.alignLayer", &Layer::alignLayer);
    addMethod<Layer>("Layer.moveFront", &Layer::moveFront);
    addMethod<Layer>("Layer.moveBack", &Layer::moveBack);
    addMethod<Layer>("Layer.getLegendIcon", &Layer::getLegendIcon);
    addMethod<Layer>("Layer.setBaseLine", &Layer::setBaseLine);
    addMethod<Layer>("Layer.getDataSetByZ", &Layer::getDataSetByZ);
    addMethod<Layer>("Layer.getDataSetCount", &Layer::getDataSetCount);
    addMethod<Layer>("Layer.getXPosition", &Layer::getXPosition);
    addMethod<Layer>("Layer.getNearestXValue", &Layer::getNearestXValue);
    addMethod<Layer>("Layer.getXIndexOf", &Layer::getXIndexOf);
}

}  // namespace ulm
