// Posted web viewer states: the text a browser sends back as ":state",
// decoded, then written again in both page forms.
#include <cstddef>
#include <cstdint>
#include <string>

#include "viewer/web_chart_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();  // up to the first NUL, as a script host passes it
    WebChartViewer* v = WebChartViewer::create();
    v->putAttrS(":id", "c1");
    v->putAttrS(":state", text.c_str());
    v->getAttrS("4", "");
    v->getAttrF("24", 0);
    v->renderHTML("/chart", text.c_str(), nullptr);
    v->partialUpdateChart(text.c_str(), 5);
    v->destroy();
    return 0;
}
