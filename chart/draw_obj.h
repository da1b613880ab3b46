// DrawObj: a chart decoration painted by z-order (boxes, texts, the legend,
// lines, tables, marks, meter pointers). The chart that holds one owns it and
// frees it through destroy(). The order of the operations is part of the
// interface; add nothing in the middle.
#pragma once

#include "core/runtime/live_object.h"

class DrawArea;

class DrawObj : public ulm::LiveObject {
public:
    // Every decoration the framework makes starts here: after the chart's
    // content and its legend.
    static constexpr int kDefaultZOrder = 0xffff;

    ~DrawObj() override = default;
    virtual void destroy() { delete this; }
    virtual void setZOrder(int z) { zOrder_ = z; }
    virtual int getZOrder() const { return zOrder_; }
    virtual bool zOrderLess(const DrawObj* other) const { return zOrder_ < other->getZOrder(); }
    virtual void paint(DrawArea* d) = 0;

protected:
    DrawObj() = default;

private:
    int zOrder_ = kDefaultZOrder;
};
