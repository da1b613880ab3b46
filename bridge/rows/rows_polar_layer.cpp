// Script rows of PolarLayer, the base of every polar layer type; a layer
// type's script name reaches them through its class edge. getMaxR and
// getMinR are script only.
#include "bridge/method_registry.h"
#include "chart/text_box.h"
#include "graphics/draw_area.h"
#include "polar/polar_layer.h"

namespace ulm {

// Binds the operations shared by polar layers: data and angles, symbols, labels and image map
// output. Every pointer is taken through PolarLayer, so if a member is virtual, the call still
// runs the override of the actual layer type. An operation that belongs to one layer type stays
// out of this block, as setCloseLoop does for PolarLineLayer.
void registerPolarLayerRows() {
    addMethod<PolarLayer>("PolarLayer.setData", &PolarLayer::setData);
    addMethod<PolarLayer>("PolarLayer.setAngles", &PolarLayer::setAngles);
    addMethod<PolarLayer>("PolarLayer.setBorderColor", &PolarLayer::setBorderColor);
    addMethod<PolarLayer>("PolarLayer.setLineWidth", &PolarLayer::setLineWidth);
    // The four symbol setters are distinct members told apart by their digit, not overloads.
    // Script names must keep the digit, since it alone decides which parameter list applies.
    addMethod<PolarLayer>("PolarLayer.setDataSymbol", &PolarLayer::setDataSymbol);
    addMethod<PolarLayer>("PolarLayer.setDataSymbol2", &PolarLayer::setDataSymbol2);
    addMethod<PolarLayer>("PolarLayer.setDataSymbol3", &PolarLayer::setDataSymbol3);
    addMethod<PolarLayer>("PolarLayer.setSymbolScale", &PolarLayer::setSymbolScale);
    addMethod<PolarLayer>("PolarLayer.getMaxR", &PolarLayer::getMaxR);
    addMethod<PolarLayer>("PolarLayer.getMinR", &PolarLayer::getMinR);
    addMethod<PolarLayer>("PolarLayer.setImageMapWidth", &PolarLayer::setImageMapWidth);
    addMethod<PolarLayer>("PolarLayer.getImageCoor", &PolarLayer::getImageCoor);
    addMethod<PolarLayer>("PolarLayer.getHTMLImageMap", &PolarLayer::getHTMLImageMap);
    addMethod<PolarLayer>("PolarLayer.setDataLabelFormat", &PolarLayer::setDataLabelFormat);
    addMethod<PolarLayer>("PolarLayer.setDataLabelStyle", &PolarLayer::setDataLabelStyle);
    addMethod<PolarLayer>("PolarLayer.addCustomDataLabel", &PolarLayer::addCustomDataLabel);
    addMethod<PolarLayer>("PolarLayer.setDataSymbol4", &PolarLayer::setDataSymbol4);
    addMethod<PolarLayer>("PolarLayer.setHTMLImageMap", &PolarLayer::setHTMLImageMap);
}

}  // namespace ulm
