// The filled script tables: exactly the rows of the landed classes, the
// class edges in their order, the cast entries, and the lookup through bases.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "bridge/call_context.h"
#include "bridge/script_host.h"
#include "bridge/script_tables.h"
#include "bridge/method_registry.h"
#include "bridge/script_rows.h"

using script_test::HostValue;
using script_test::ScriptHost;

// Compares the global script tables with what the fixtures list, then calls stub rows through
// ScriptHost to check lookup and error handling. The comparisons build the expected names, edges
// and cast entries first and match whole containers, so a missing, extra or reordered entry fails.
// The stub tests write into the same global tables, and TableScope takes their entries out again,
// which keeps the exact comparisons valid in whatever order the tests run. The last test pairs
// each registration step with the fixture edge of the same index.
TEST(MethodTable, HoldsExactlyTheLandedRows) {
    std::set<std::string> expected;
    for (const script_test::ScriptRow& row : script_test::loadScriptRows())
        if (script_test::isLanded(row)) expected.insert(row.name);
    // Rows naming a class that has not landed wait for it; rows naming a
    // landed class are registered.
    EXPECT_TRUE(expected.count("PolarChart.addVectorLayer"));
    EXPECT_TRUE(expected.count("PolarChart.setGridColor"));
    EXPECT_TRUE(expected.count("PolarLayer.getMaxR"));
    EXPECT_TRUE(expected.count("SplineLayer.setTension"));
    EXPECT_TRUE(expected.count("LineLayer.getLine"));
    EXPECT_TRUE(expected.count("LineLayer.setFastLineMode"));
    EXPECT_TRUE(expected.count("InterLineLayer.setGapColor"));
    EXPECT_TRUE(expected.count("AreaLayer.setGapColor"));
    EXPECT_TRUE(expected.count("XYChart.addAreaLayer2"));
    EXPECT_TRUE(expected.count("XYChart.addVectorLayer"));
    EXPECT_TRUE(expected.count("VectorLayer.setIconSize"));
    EXPECT_TRUE(expected.count("BaseChart.addTable"));
    EXPECT_TRUE(expected.count("PWMLTable.setCell"));
    EXPECT_TRUE(expected.count("Axis.makeLabelTable"));
    EXPECT_TRUE(expected.count("BaseChart.addTitle"));
    EXPECT_TRUE(expected.count("Axis.addMark"));
    EXPECT_TRUE(expected.count("Mark.getLine"));
    // The XY shell: every data-set, layer and plot-area row and every row
    // of the chart; the C-only pair and the script-only getter of Layer have
    // rows too.
    EXPECT_TRUE(expected.count("XYChart.addBarLayer"));
    EXPECT_TRUE(expected.count("XYChart.addContourLayer"));
    EXPECT_TRUE(expected.count("ContourLayer.setExactContour"));
    for (const char* name : {"Layer.setLineWidth", "Layer.setBorderColor", "Layer.getLayerId", "XYChart.create"})
        EXPECT_TRUE(expected.count(name)) << name;
    // These fixed counts notice rows lost from the fixture or dropped by isLanded; the comparison
    // at the end would miss that if the registration had lost the same rows.
    std::map<std::string, int> perClass;
    // The class is the text before the first dot, so "PolarLayer.getMaxR" adds one to PolarLayer.
    for (const std::string& name : expected) ++perClass[name.substr(0, name.find('.'))];
    EXPECT_EQ(perClass["DataSet"], 18);
    EXPECT_EQ(perClass["Layer"], 43);
    EXPECT_EQ(perClass["PlotArea"], 14);
    EXPECT_EQ(perClass["XYChart"], 49);
    EXPECT_EQ(perClass["BarLayer"], 8);
    EXPECT_EQ(perClass["LineLayer"], 5);
    EXPECT_EQ(perClass["InterLineLayer"], 1);
    EXPECT_EQ(perClass["BaseBoxLayer"], 3);
    EXPECT_EQ(perClass["HLOCLayer"], 1);
    EXPECT_EQ(perClass["BoxWhiskerLayer"], 3);
    // Asked with count, because operator[] would add the class with a zero instead of showing that
    // it has no rows.
    EXPECT_FALSE(perClass.count("CandleStickLayer"));
    EXPECT_EQ(perClass["AreaLayer"], 2);
    EXPECT_EQ(perClass["TrendLayer"], 10);
    EXPECT_EQ(perClass["SplineLayer"], 2);
    EXPECT_EQ(perClass["StepLineLayer"], 1);
    EXPECT_EQ(perClass["VectorLayer"], 7);
    EXPECT_EQ(perClass["ContourLayer"], 8);
    EXPECT_EQ(perClass["ThreeDChart"], 13);
    EXPECT_EQ(perClass["PieChart"], 17);
    EXPECT_EQ(perClass["Sector"], 11);
    EXPECT_EQ(perClass["PolarChart"], 15);
    EXPECT_EQ(perClass["BaseMeter"], 14);
    EXPECT_EQ(perClass["AngularMeter"], 8);
    EXPECT_EQ(perClass["LinearMeter"], 5);
    EXPECT_EQ(perClass["MeterPointer"], 4);
    EXPECT_EQ(perClass["PolarLayer"], 18);
    EXPECT_EQ(perClass["PolarLineLayer"], 2);
    EXPECT_EQ(perClass["PolarSplineLineLayer"], 1);
    EXPECT_EQ(perClass["PolarSplineAreaLayer"], 1);
    EXPECT_EQ(perClass["PolarVectorLayer"], 7);
    EXPECT_FALSE(perClass.count("PolarAreaLayer"));
    EXPECT_EQ(perClass["PyramidChart"], 17);
    EXPECT_EQ(perClass["SurfaceChart"], 11);
    EXPECT_EQ(perClass["PyramidLayer"], 8);
    EXPECT_EQ(perClass["RanTable"], 8);
    EXPECT_EQ(perClass["RanSeries"], 5);
    EXPECT_EQ(perClass["FinanceSimulator"], 9);
    EXPECT_EQ(perClass["ThreeDScatterChart"], 2);
    EXPECT_EQ(perClass["ThreeDScatterGroup"], 6);
    std::set<std::string> registered;
    for (const auto& entry : ulm::scriptTables().methods) {
        registered.insert(entry.first);
        EXPECT_NE(entry.second, nullptr) << entry.first;
    }
    // Set equality works both ways: a registered row that is not expected fails just as an
    // expected one that is not registered.
    EXPECT_EQ(registered, expected);
}

TEST(MethodTable, ClassEdgesKeepTheirOrder) {
    const ulm::ClassTable& classes = ulm::scriptTables().classes;
    // The whole table against the fixture: entries of one key keep the
    // order in which they were registered.
    std::multimap<std::string, std::string> expected;
    // A multimap puts a new entry behind those with an equal key, so the bases of one class stay
    // in fixture order while the classes themselves are sorted.
    for (const script_test::ClassEdge& e : script_test::loadClassEdges()) expected.emplace(e.derived, e.base);
    // Stops here on an unread fixture, since two empty tables would compare equal below.
    ASSERT_GT(expected.size(), 50u) << "the edge fixture was read";
    using Edges = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Edges(classes.begin(), classes.end()), Edges(expected.begin(), expected.end()));
    struct Case {
        const char* derived;
        std::vector<std::string> bases;
    };
    const Case cases[] = {
        {"Box", {"DrawObj", "const Box"}},
        {"XYChart", {"BaseChart", "const XYChart"}},
        {"LinearMeter", {"BaseMeter", "const LinearMeter"}},
        {"ScatterLayer", {"LineLayer"}},
        {"DrawArea", {"const DrawArea"}},
        {"DrawObj", {}},
        {"Mark", {"TextBox"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.derived);
        std::vector<std::string> bases;
        // A class without edges gives an empty range, which is what the DrawObj case expects.
        auto range = classes.equal_range(c.derived);
        for (auto it = range.first; it != range.second; ++it) bases.push_back(it->second);
        EXPECT_EQ(bases, c.bases);
    }
}

TEST(MethodTable, CastEntriesOfTheLandedClasses) {
    const ulm::CastTable& casts = ulm::scriptTables().casts;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& entry : casts) entries.emplace_back(entry.first, entry.second->targetTypeName());
    // Every edge of a landed class has its cast entry, but the second
    // script name of a class; the entries of one source type stay in the
    // order of registration.
    std::vector<std::pair<std::string, std::string>> expected;
    for (const script_test::ClassEdge& e : script_test::loadClassEdges()) {
        // Filters as RegistrationStepsNameEveryEdgeOnce does for addCastEntry; the two conditions
        // have to change together.
        if (e.cast == "none" || !script_test::landedClasses().count(e.derived)) continue;
        // A "const" edge casts to the class itself, read-only: for Box the target is "class Box
        // const * __ptr64". Other edges cast to the base, so Box to DrawObj gives "class DrawObj *
        // __ptr64".
        const std::string target = e.cast == "const" ? "class " + e.derived + " const * __ptr64"
                                                     : "class " + e.base + " * __ptr64";
        expected.emplace_back("class " + e.derived + " * __ptr64", target);
    }
    // Sorted by source type alone, and stably: a plain sort, or one that also compared targets,
    // could swap the entries of one source and lose the registration order being checked.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A few entries written out, so that a fault shared by the fixture and
    // the reading above still shows.
    for (const auto& entry : std::vector<std::pair<std::string, std::string>>{
             {"class Box * __ptr64", "class DrawObj * __ptr64"},
             {"class PWMLTable * __ptr64", "class PWMLTable const * __ptr64"},
             {"class XYChart * __ptr64", "class XYChart const * __ptr64"}})
        EXPECT_NE(std::find(expected.begin(), expected.end(), entry), expected.end()) << entry.first;
    EXPECT_EQ(entries, expected);
    for (const auto& entry : casts) EXPECT_NE(entry.first, entry.second->targetTypeName()) << "no identity entry";
}

namespace {

// A stand-in row that counts its calls, or throws.
class StubProxy : public ulm::MethodProxy {
public:
    // The counter is borrowed, so it must outlive the table entry that owns this proxy.
    explicit StubProxy(int* calls, bool throws = false) : calls_(calls), throws_(throws) {}
    bool invoke(int, void* const*, void*, ulm::CallContext*, char*) override {
        // Counted before the throw, so a throwing stub still shows that it was reached.
        ++*calls_;
        if (throws_) throw std::runtime_error("stub");
        return true;
    }

private:
    int* calls_;
    bool throws_;
};

// Adds rows and edges for one test and removes them afterwards.
class TableScope {
public:
    // Erasing by key removes every edge of a derived class at once; the second erase for a class
    // with two edges finds nothing. The names used must therefore be foreign to the real tables,
    // or real entries would go too.
    ~TableScope() {
        ulm::ScriptTables& t = ulm::scriptTables();
        for (const std::string& name : rows_) t.methods.erase(name);
        for (const std::string& name : classes_) t.classes.erase(name);
    }
    // Takes ownership of the proxy, which is deleted when the destructor erases its row.
    void row(const std::string& name, ulm::MethodProxy* proxy) {
        ulm::scriptTables().methods.emplace(name, std::unique_ptr<ulm::MethodProxy>(proxy));
        rows_.push_back(name);
    }
    void edge(const std::string& derived, const std::string& base) {
        ulm::scriptTables().classes.emplace(derived, base);
        classes_.push_back(derived);
    }

private:
    std::vector<std::string> rows_, classes_;
};

}  // namespace

TEST(MethodTable, InheritedNamesAreFoundThroughTheBases) {
    // Declared before the scope, so the stubs that point at these counters are removed before the
    // counters end.
    int near = 0, far = 0, own = 0;
    TableScope scope;
    scope.edge("ZLeaf", "ZMid");
    scope.edge("ZLeaf", "const ZLeaf");
    scope.edge("ZMid", "ZRoot");
    scope.edge("ZOther", "ZRoot");
    scope.row("ZRoot.far", new StubProxy(&far));
    // Counts into far on purpose: if the search passed over ZMid.near and took the root's row,
    // near would stay 0 and far would reach 3.
    scope.row("ZRoot.near", new StubProxy(&far));
    scope.row("ZMid.near", new StubProxy(&near));
    scope.row("ZLeaf.own", new StubProxy(&own));

    ScriptHost host;
    EXPECT_TRUE(host.call("ZLeaf.near", {}));
    EXPECT_TRUE(host.call("ZLeaf.far", {}));
    EXPECT_TRUE(host.call("ZOther.far", {}));
    EXPECT_TRUE(host.call("ZLeaf.own", {}));
    EXPECT_EQ(near, 1);
    // One call came from ZLeaf over two edges, through ZMid, and one from ZOther over a single
    // edge.
    EXPECT_EQ(far, 2);
    EXPECT_EQ(own, 1);
    EXPECT_FALSE(host.call("const ZLeaf.own", {})) << "a read-only view has no rows";
    EXPECT_EQ(host.error(), "unknown method const ZLeaf.own");
    // The search climbs from derived class to base only, so a row of ZLeaf is not visible from
    // ZRoot.
    EXPECT_FALSE(host.call("ZRoot.own", {}));
}

TEST(MethodTable, NoExceptionLeavesRunMethod) {
    int calls = 0;
    TableScope scope;
    scope.row("ZThrow.now", new StubProxy(&calls, true));
    ScriptHost host;
    // The exception turns into an ordinary failed call with a fixed message; the text "stub" does
    // not reach the script.
    EXPECT_FALSE(host.call("ZThrow.now", {}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(host.error(), "internal error in the script bridge");
}

TEST(MethodTable, RegistrationStepsNameEveryEdgeOnce) {
    size_t count = 0;
    const ulm::RegistrationStep* steps = ulm::registrationSteps(count);
    const std::vector<script_test::ClassEdge> edges = script_test::loadClassEdges();
    // Has to stop the test on a mismatch, because the loop indexes edges up to count.
    ASSERT_EQ(count, edges.size());
    std::set<std::pair<std::string, std::string>> seen;
    int castEntries = 0;
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i + 1 << " " << edges[i].derived << " -> " << edges[i].base);
        EXPECT_EQ(std::string(steps[i].derived), edges[i].derived);
        EXPECT_EQ(std::string(steps[i].base), edges[i].base);
        // The insertion reports false for a pair already seen, which exposes a repeated step.
        EXPECT_TRUE(seen.emplace(steps[i].derived, steps[i].base).second);
        const bool wantsCast = edges[i].cast != "none" && script_test::landedClasses().count(edges[i].derived);
        EXPECT_EQ(steps[i].addCastEntry != nullptr, wantsCast);
        castEntries += steps[i].addCastEntry != nullptr;
    }
    // Ties the steps to their effect: the filled cast table must hold as many entries as there are
    // steps with an addCastEntry.
    EXPECT_EQ(castEntries, int(ulm::scriptTables().casts.size()));
}
