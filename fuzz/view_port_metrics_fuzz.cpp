// Chart metrics texts handed to the view-port manager, followed by the
// gestures that divide by the plot-area size they set.
#include <cstddef>
#include <cstdint>
#include <string>

#include "viewer/view_port_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();  // up to the first NUL, as a C string
    ViewPortManager m;
    m.setChartMetrics(text.c_str());
    m.inPlotArea(m.plotAreaLeft(), m.plotAreaTop());
    m.inExtendedPlotArea(0, 0);
    m.zoomAt(2, 300, 100, 3);
    m.startDrag();
    m.dragTo(2, m.plotAreaWidth(), m.plotAreaHeight());
    m.zoomTo(2, m.plotAreaLeft(), m.plotAreaTop(), 7, 9);
    m.validateViewPort();
    return 0;
}
