// Script rows of WebChartViewer, which has no C functions: scripts are its
// only users.
#include "bridge/method_registry.h"
#include "viewer/web_chart_viewer.h"

namespace ulm {

// Registers the viewer's factory and destroy, then its attribute access, page output and view port
// operations. A viewer is made by a plain function and ended by a member called on it. The string
// and member name agree in every row, and both need changing together to keep it so.
void registerWebChartViewerRows() {
    addFunction("WebChartViewer.create", WebChartViewer::create);
    addMethod<WebChartViewer>("WebChartViewer.destroy", &WebChartViewer::destroy);
    // The S and F endings are part of the names, giving each attribute type its own get and put
    // member. No overload has to be selected, so these rows need no explicit signature.
    addMethod<WebChartViewer>("WebChartViewer.getAttrS", &WebChartViewer::getAttrS);
    addMethod<WebChartViewer>("WebChartViewer.getAttrF", &WebChartViewer::getAttrF);
    addMethod<WebChartViewer>("WebChartViewer.putAttrS", &WebChartViewer::putAttrS);
    addMethod<WebChartViewer>("WebChartViewer.putAttrF", &WebChartViewer::putAttrF);
    addMethod<WebChartViewer>("WebChartViewer.partialUpdateChart", &WebChartViewer::partialUpdateChart);
    addMethod<WebChartViewer>("WebChartViewer.renderHTML", &WebChartViewer::renderHTML);
    addMethod<WebChartViewer>("WebChartViewer.compressMap", &WebChartViewer::compressMap);
    addMethod<WebChartViewer>("WebChartViewer.setFullRange", &WebChartViewer::setFullRange);
    addMethod<WebChartViewer>("WebChartViewer.getValueAtViewPort", &WebChartViewer::getValueAtViewPort);
    addMethod<WebChartViewer>("WebChartViewer.getViewPortAtValue", &WebChartViewer::getViewPortAtValue);
    addMethod<WebChartViewer>("WebChartViewer.syncAxisWithViewPort", &WebChartViewer::syncAxisWithViewPort);
}

}  // namespace ulm
