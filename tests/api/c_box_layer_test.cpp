// The C forwarders of the box layers: the seven factories with the data
// sets and colours they set up, the setters, and the four casts.
#include <gtest/gtest.h>

#include <vector>

#include "plotwr.h"

namespace {

struct ChartScope {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    ~ChartScope() { CBaseChart_destroy(XYChart2BaseChart(c)); }
};

// Data set count, then the colour and name of each data set.
void expectDataSets(Layer* l, const std::vector<int>& colors, const char* firstName) {
    ASSERT_EQ(CLayer_getDataSetCount(l), int(colors.size()));
    for (int i = 0; i < int(colors.size()); ++i)
        EXPECT_EQ(CDataSet_getDataColor(CLayer_getDataSet(l, i)), colors[size_t(i)]) << i;
    if (!colors.empty()) {
        EXPECT_STREQ(CDataSet_getDataName(CLayer_getDataSet(l, 0)), firstName);
    }
}

}  // namespace

TEST(CBoxLayer, FactoriesAndTheirDataSets) {
    ChartScope s;
    const double h[] = {5, 6}, l[] = {1, 2}, o[] = {2, 3}, c[] = {4, 2}, m[] = {3, 3};
    HLOCLayer* hloc = CXYChart_addHLOCLayer(s.c, h, 2, l, 2, o, 2, c, 2, 0x112233);
    ASSERT_NE(hloc, nullptr);
    expectDataSets(BaseBoxLayer2Layer(HLOCLayer2BaseBoxLayer(hloc)), {0x112233, 0x112233, 0x112233, 0x112233}, "");
    HLOCLayer* hloc3 = CXYChart_addHLOCLayer3(s.c, h, 2, l, 2, o, 2, c, 2, 0x00ff00, 0xff0000, -1, 3);
    expectDataSets(BaseBoxLayer2Layer(HLOCLayer2BaseBoxLayer(hloc3)), {0x00ff00, 0x00ff00, 0x00ff00, 0x00ff00}, "");
    HLOCLayer* empty = CXYChart_addHLOCLayer2(s.c);
    expectDataSets(BaseBoxLayer2Layer(HLOCLayer2BaseBoxLayer(empty)), {}, "");

    CandleStickLayer* candle = CXYChart_addCandleStickLayer(s.c, h, 2, l, 2, o, 2, c, 2, 0x00ff00, 0xff0000, 0);
    ASSERT_NE(candle, nullptr);
    expectDataSets(BaseBoxLayer2Layer(CandleStickLayer2BaseBoxLayer(candle)), {0x00ff00, 0xff0000, -1, -1}, "");

    BoxWhiskerLayer* bw = CXYChart_addBoxWhiskerLayer(s.c, h, 2, l, 2, h, 2, l, 2, m, 2, 0x0000ff, 0x00ffff, 0);
    expectDataSets(BaseBoxLayer2Layer(BoxWhiskerLayer2BaseBoxLayer(bw)), {0x0000ff, 0x00ffff, -1, -1, -1}, "");
    const int colors[] = {0xff0000, 0x00ff00};
    const char* names[] = {"a", nullptr};
    BoxWhiskerLayer* bw2 =
        CXYChart_addBoxWhiskerLayer2(s.c, h, 2, l, 2, nullptr, 0, nullptr, 0, nullptr, 0, colors, 2, 0.7, names, 2);
    expectDataSets(BaseBoxLayer2Layer(BoxWhiskerLayer2BaseBoxLayer(bw2)), {-1, -1, -1, -1, -1}, "");
    BoxWhiskerLayer* box = CXYChart_addBoxLayer(s.c, h, 2, l, 2, 0x808080, "range");
    expectDataSets(BaseBoxLayer2Layer(BoxWhiskerLayer2BaseBoxLayer(box)), {0x808080, 0x808080, -1, -1, -1}, "range");
    EXPECT_EQ(CXYChart_getLayerCount(s.c), 7);

    BaseBoxLayer* base = BoxWhiskerLayer2BaseBoxLayer(box);
    CBaseBoxLayer_setDataGap(base, 0.5);
    CBaseBoxLayer_setDataWidth(base, 9);
    CBaseBoxLayer_setMinImageMapSize(base, 7);
    CHLOCLayer_setColorMethod(hloc, 1, 0x00ff00, 0xff0000, 0);
    CBoxWhiskerLayer_setBoxColors(bw, colors, 2, names, 2);
    CBoxWhiskerLayer_setBoxColor(bw, 1, 0x123456);
    CBoxWhiskerLayer_setWhiskerBrightness(bw, 0.3);
    const char* png = nullptr;
    int len = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(s.c), 0, &png, &len));
    EXPECT_GT(len, 0);
}

TEST(CBoxLayer, CastsKeepNull) {
    EXPECT_EQ(BaseBoxLayer2Layer(nullptr), nullptr);
    EXPECT_EQ(HLOCLayer2BaseBoxLayer(nullptr), nullptr);
    EXPECT_EQ(CandleStickLayer2BaseBoxLayer(nullptr), nullptr);
    EXPECT_EQ(BoxWhiskerLayer2BaseBoxLayer(nullptr), nullptr);
}
