// The implementation of WebChartViewer: the attribute map, the axes waiting
// for a full range, and the buffers of the texts and blocks it hands out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "core/runtime/live_ref.h"
#include "viewer/viewport/view_port_math.h"
#include "viewer/web_chart_viewer.h"
#include "viewer/webviewer/state_text.h"

class WebChartViewerImpl final : public WebChartViewer {
public:
    void destroy() override;
    double getAttrF(const char* key, double defaultValue) override;
    const char* getAttrS(const char* key, const char* defaultValue) override;
    void putAttrF(const char* key, double value) override;
    void putAttrS(const char* key, const char* value) override;
    const char* partialUpdateChart(const char* message, int32_t messageTimeout) override;
    const char* renderHTML(const char* scriptPath, const char* query, const char* extraImageAttributes) override;
    MemBlock compressMap(const char* text, int32_t level) override;
    void setFullRange(const char* id, double min, double max) override;
    double getValueAtViewPort(const char* id, double ratio, bool logScale) override;
    double getViewPortAtValue(const char* id, double value, bool logScale) override;
    void syncAxisWithViewPort(Axis* axis, const char* id, int32_t scaleType) override;

    // Gives each queued axis whose id still has no full range the one its
    // current scale implies for the view port. Axes that died with their
    // chart are dropped.
    void commitPendingSyncAxes();

    // How many axes wait; for tests.
    size_t pendingAxisCount() const { return pendingSyncAxes_.size(); }

private:
    struct PendingAxis {
        PendingAxis(Axis* axis, std::string id) : axis(axis), id(std::move(id)) {}
        ulm::LiveRef<Axis> axis;
        std::string id;
    };

    // The attribute's text with an empty default.
    std::string textOf(const char* key);
    ulm::ViewPortRect viewPort();
    bool hasFullRange(const std::string& id);
    void storeMetrics(const char* metrics);
    // The state text with "25" removed first.
    std::string stateText(ulm::StateForm form);
    std::string callBackUrl(const char* scriptPath, const char* query);

    ulm::AttributeMap attributes_;
    std::vector<std::unique_ptr<PendingAxis>> pendingSyncAxes_;
    std::string out_;
    std::unique_ptr<char[]> compressBuffer_;
    int64_t compressCapacity_ = 0;
};
