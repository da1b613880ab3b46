// Script rows of Sector, one sector of a pie chart.
#include "bridge/method_registry.h"
#include "chart/text_box.h"
#include "pie/sector.h"

namespace ulm {

// Binds the operations of one sector: its look, its label, its image coordinates and its
// percentage. Label and explode settings have namesakes on PieChart, but these act on a Sector
// object.
void registerSectorRows() {
    addMethod<Sector>("Sector.setExplode", &Sector::setExplode);
    addMethod<Sector>("Sector.setLabelFormat", &Sector::setLabelFormat);
    addMethod<Sector>("Sector.setLabelStyle", &Sector::setLabelStyle);
    addMethod<Sector>("Sector.setLabelPos", &Sector::setLabelPos);
    addMethod<Sector>("Sector.setJoinLine", &Sector::setJoinLine);
    addMethod<Sector>("Sector.setColor", &Sector::setColor);
    addMethod<Sector>("Sector.getImageCoor", &Sector::getImageCoor);
    addMethod<Sector>("Sector.getLabelCoor", &Sector::getLabelCoor);
    addMethod<Sector>("Sector.setLabelLayout", &Sector::setLabelLayout);
    // The trailing const is part of the member's type; without it the signature would not match a
    // const getPercent.
    addMethod<Sector, double() const>("Sector.getPercent", &Sector::getPercent);
    addMethod<Sector>("Sector.setStyle", &Sector::setStyle);
}

}  // namespace ulm
