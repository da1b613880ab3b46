// Extra fields: per-chart or per-layer arrays of texts or numbers that label
// templates reach as "{field0}", "{dsField1}", "{diField2}", "{dsdiField0}".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/arrays/arrays.h"

namespace ulm {

class LabelTemplate;
class ValueFormatter;

struct ExtraField {
    bool isText = false;
    std::vector<std::optional<std::string>> texts;  // a null text stays null
    std::vector<double> numbers;
    int32_t count() const { return static_cast<int32_t>(isText ? texts.size() : numbers.size()); }
};

class ExtraFieldList {
public:
    // Append deep copies of the caller's arrays.
    void addExtraField(StringArray texts);
    void addExtraField2(DoubleArray numbers);

    int32_t size() const { return static_cast<int32_t>(fields_.size()); }
    const ExtraField& operator[](int32_t i) const { return fields_[i]; }

private:
    std::vector<ExtraField> fields_;
};

// Fills the template's current field when its name is an extra field of the
// list; returns false when it is not one.
bool substituteExtraField(const ExtraFieldList* fields, LabelTemplate* tmpl, ValueFormatter* formatter,
                          int32_t dataSetIndex, int32_t itemIndex, const char* name);

}  // namespace ulm
