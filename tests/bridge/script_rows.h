// The script method table's rows as the checked-in fixture lists them
// (tests/data/script_rows.tsv): every row of every class, landed or not.
#pragma once

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace script_test {

struct ScriptRow {
    std::string name;
    bool isFunction = false;
    std::string receiver;  // methods: the class whose handle the row reads
    std::string result;    // a kind word: int, text, MemBlock, DrawArea, void ...
    std::vector<std::string> arguments;

    std::string className() const {
        size_t point = name.find('.');
        return point == std::string::npos ? std::string() : name.substr(0, point);
    }
};

inline std::vector<ScriptRow> loadScriptRows() {
    std::vector<ScriptRow> rows;
    std::ifstream in(PLOTWR_TEST_DATA_DIR "/script_rows.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, '\t')) fields.push_back(field);
        fields.resize(5);
        ScriptRow row;
        row.name = fields[0];
        row.isFunction = fields[1] == "function";
        row.receiver = fields[2];
        row.result = fields[3];
        std::stringstream args(fields[4]);
        while (std::getline(args, field, ','))
            if (!field.empty()) row.arguments.push_back(field);
        rows.push_back(row);
    }
    return rows;
}

// One edge of the script class table as tests/data/script_class_edges.tsv
// lists them, in registration order.
struct ClassEdge {
    std::string derived, base;
    std::string cast;  // "up", "const", or "none"
};

inline std::vector<ClassEdge> loadClassEdges() {
    std::vector<ClassEdge> edges;
    std::ifstream in(PLOTWR_TEST_DATA_DIR "/script_class_edges.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream ss(line);
        ClassEdge edge;
        std::getline(ss, edge.derived, '\t');
        std::getline(ss, edge.base, '\t');
        std::getline(ss, edge.cast, '\t');
        edges.push_back(edge);
    }
    return edges;
}

// The classes whose rows are registered (the free functions are ""); a
// class issue adds its name here.
inline const std::set<std::string>& landedClasses() {
    static const std::set<std::string> classes = {
        "",          "TTFText", "DrawArea", "ArrayMath", "DrawObj", "Box",     "Line",     "BaseChart",
        "MultiChart", "TextBox", "LegendBox", "Axis",    "ImageMapHandler", "DataSet", "Layer", "PlotArea",
        "XYChart",   "PWMLTable", "Mark",      "LineObj",   "AngularAxis", "LineLayer", "InterLineLayer",
        "BaseBoxLayer", "HLOCLayer", "CandleStickLayer", "BoxWhiskerLayer",
        "AreaLayer", "VectorLayer", "ColorAxis", "TrendLayer", "BarLayer", "SplineLayer", "StepLineLayer",
        "ContourLayer", "ThreeDChart", "ThreeDScatterChart", "ThreeDScatterGroup", "PieChart", "Sector", "PolarChart", "PolarLayer", "PolarLineLayer", "PolarAreaLayer",
        "PolarSplineLineLayer", "PolarSplineAreaLayer", "PolarVectorLayer", "RanTable", "RanSeries",
        "FinanceSimulator", "BaseMeter", "AngularMeter", "LinearMeter", "MeterPointer", "PyramidChart",
        "PyramidLayer", "SurfaceChart", "WebChartViewer"};
    return classes;
}

// A row is registered once its class and every class it names have landed.
inline bool isLanded(const ScriptRow& row) {
    const std::set<std::string>& landed = landedClasses();
    auto classOf = [](std::string kind) {
        if (kind.rfind("const ", 0) == 0) kind = kind.substr(6);
        static const std::set<std::string> plain = {"int",         "double",   "bool",      "char",
                                                    "text",        "string",   "void",      "DoubleArray",
                                                    "IntArray",    "StringArray", "MemBlock", "ScaleType",
                                                    "SymbolType"};
        return plain.count(kind) ? std::string() : kind;
    };
    if (!landed.count(row.className())) return false;
    if (!landed.count(classOf(row.result))) return false;
    for (const std::string& a : row.arguments)
        if (!landed.count(classOf(a))) return false;
    return true;
}

// The type text a kind word stands for in messages and handles.
inline std::string kindTypeText(const std::string& kind) {
    if (kind == "int" || kind == "double" || kind == "bool" || kind == "char") return kind;
    if (kind == "text") return "char const * __ptr64";
    if (kind == "string") return "class std::string";
    if (kind == "DoubleArray" || kind == "IntArray" || kind == "StringArray" || kind == "MemBlock")
        return "class " + kind;
    if (kind == "ScaleType" || kind == "SymbolType") return "enum " + kind;
    if (kind.rfind("const ", 0) == 0) return "class " + kind.substr(6) + " const * __ptr64";
    return "class " + kind + " * __ptr64";
}

}  // namespace script_test
