// Script rows of Axis, including those that give marks and label tables.
#include "bridge/method_registry.h"
#include "axis/axis.h"
#include "axis/mark.h"
#include "chart/pwml_table.h"
#include "chart/text_box.h"

namespace ulm {

// Publishes the Axis interface to scripts, one registry row per member, with the class name as
// prefix of the script name. Most rows let the compiler deduce the member's type. A few give it as
// a second template argument, which fixes the one signature scripts can reach under that name. No
// row here makes an Axis, so a script must already hold one, or an object that counts as one,
// before it can use these names.
void registerAxisRows() {
    addMethod<Axis>("Axis.setLabelStyle", &Axis::setLabelStyle);
    addMethod<Axis>("Axis.setLabelFormat", &Axis::setLabelFormat);
    addMethod<Axis>("Axis.setLabelGap", &Axis::setLabelGap);
    addMethod<Axis>("Axis.setTitle", &Axis::setTitle);
    addMethod<Axis>("Axis.setTitlePos", &Axis::setTitlePos);
    addMethod<Axis>("Axis.setColors", &Axis::setColors);
    addMethod<Axis>("Axis.setTickLength", &Axis::setTickLength);
    addMethod<Axis>("Axis.setTickLength2", &Axis::setTickLength2);
    addMethod<Axis>("Axis.setWidth", &Axis::setWidth);
    addMethod<Axis>("Axis.setLength", &Axis::setLength);
    // The function type picks the setMargin that takes two ints. A form with other parameters does
    // not match it and so cannot be bound by this row.
    addMethod<Axis, void(int, int)>("Axis.setMargin", &Axis::setMargin);
    addMethod<Axis>("Axis.setIndent", &Axis::setIndent);
    addMethod<Axis>("Axis.setAutoScale", &Axis::setAutoScale);
    addMethod<Axis>("Axis.setTickDensity", &Axis::setTickDensity);
    addMethod<Axis>("Axis.setReverse", &Axis::setReverse);
    // Fixes the form that takes the labels as one StringArray and returns a TextBox pointer.
    // setLabels2 on the next row is a member of its own and needs no such choice.
    addMethod<Axis, TextBox*(StringArray)>("Axis.setLabels", &Axis::setLabels);
    addMethod<Axis>("Axis.setLabels2", &Axis::setLabels2);
    addMethod<Axis>("Axis.setLinearScale", &Axis::setLinearScale);
    addMethod<Axis>("Axis.setLinearScale2", &Axis::setLinearScale2);
    addMethod<Axis>("Axis.setLinearScale3", &Axis::setLinearScale3);
    // Selects the setLogScale with four double parameters; setLogScale2 and setLogScale3 are told
    // apart by name alone.
    addMethod<Axis, void(double, double, double, double)>("Axis.setLogScale", &Axis::setLogScale);
    addMethod<Axis>("Axis.setLogScale2", &Axis::setLogScale2);
    addMethod<Axis>("Axis.setLogScale3", &Axis::setLogScale3);
    addMethod<Axis>("Axis.setDateScale", &Axis::setDateScale);
    addMethod<Axis>("Axis.setDateScale2", &Axis::setDateScale2);
    addMethod<Axis>("Axis.setDateScale3", &Axis::setDateScale3);
    addMethod<Axis>("Axis.addLabel", &Axis::addLabel);
    addMethod<Axis>("Axis.addMark", &Axis::addMark);
    addMethod<Axis>("Axis.addZone", &Axis::addZone);
    addMethod<Axis>("Axis.getCoor", &Axis::getCoor);
    addMethod<Axis>("Axis.getLength", &Axis::getLength);
    addMethod<Axis>("Axis.getMinValue", &Axis::getMinValue);
    addMethod<Axis>("Axis.getMaxValue", &Axis::getMaxValue);
    addMethod<Axis>("Axis.getScaleType", &Axis::getScaleType);
    // The trailing const is part of a member function's type. Without it the row would ask for a
    // non-const getTicks() and would not match the const one that returns a DoubleArray.
    addMethod<Axis, DoubleArray() const>("Axis.getTicks", &Axis::getTicks);
    addMethod<Axis>("Axis.getLabel", &Axis::getLabel);
    addMethod<Axis>("Axis.setRounding", &Axis::setRounding);
    addMethod<Axis>("Axis.setTickWidth", &Axis::setTickWidth);
    addMethod<Axis>("Axis.setTickColor", &Axis::setTickColor);
    addMethod<Axis>("Axis.setTickOffset", &Axis::setTickOffset);
    addMethod<Axis>("Axis.setLabelOffset", &Axis::setLabelOffset);
    addMethod<Axis>("Axis.setMinTickInc", &Axis::setMinTickInc);
    addMethod<Axis>("Axis.syncAxis", &Axis::syncAxis);
    addMethod<Axis>("Axis.copyAxis", &Axis::copyAxis);
    addMethod<Axis>("Axis.setMultiFormat", &Axis::setMultiFormat);
    addMethod<Axis>("Axis.setMultiFormat2", &Axis::setMultiFormat2);
    addMethod<Axis>("Axis.setLabelStep", &Axis::setLabelStep);
    addMethod<Axis>("Axis.getAxisImageMap", &Axis::getAxisImageMap);
    addMethod<Axis>("Axis.getHTMLImageMap", &Axis::getHTMLImageMap);
    addMethod<Axis>("Axis.setFormatCondition", &Axis::setFormatCondition);
    addMethod<Axis>("Axis.setOffset", &Axis::setOffset);
    addMethod<Axis>("Axis.makeLabelTable", &Axis::makeLabelTable);
    // No const here, unlike the getTicks row: this asks for the non-const getLabelTable(), whose
    // result is a PWMLTable pointer that is not const either. Adding const to the type would
    // select a different member or none.
    addMethod<Axis, PWMLTable*()>("Axis.getLabelTable", &Axis::getLabelTable);
    addMethod<Axis>("Axis.getThickness", &Axis::getThickness);
    addMethod<Axis>("Axis.getFormattedLabel", &Axis::getFormattedLabel);
    addMethod<Axis>("Axis.getX", &Axis::getX);
    addMethod<Axis>("Axis.getY", &Axis::getY);
    addMethod<Axis>("Axis.getAlignment", &Axis::getAlignment);
}

}  // namespace ulm
