// Label templates and their arithmetic fields, filled with values that come
// from the same bytes (chart data often comes from a site's own users).
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/text/extra_fields.h"
#include "core/text/label_template.h"
#include "core/text/value_formatter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    int flags = data[0] & 0x0f;
    std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    // The template comes before the first '\n' and the replacement value after it. Without a '\n'
    // the whole input is the template and the value is empty.
    size_t split = input.find('\n');
    std::string text = input.substr(0, split);
    std::string value = split == std::string::npos ? "" : input.substr(split + 1);
    text = text.c_str();
    value = value.c_str();

    ulm::ValueFormatter formatter;
    ulm::ExtraFieldList extra;
    // The null entry makes an extra field with no text reachable.
    const char* texts[] = {value.c_str(), nullptr};
    extra.addExtraField(StringArray(texts, 2));
    const double numbers[] = {-1.79e308, 63845244429.25};
    extra.addExtraField2(DoubleArray(numbers, 2));

    std::string merged = ulm::mergeUrlQuery(text.c_str(), value.c_str());
    ulm::LabelTemplate t(merged.c_str(), flags);
    int fields = 0;
    while (const char* name = t.nextField()) {
        // Bounds the run when a template yields very many fields, and keeps fields * 1.5e300 at or
        // below 1.5e304, still finite.
        if (++fields > 10000) break;
        if (ulm::substituteExtraField(&extra, &t, &formatter, 0, fields & 1, name)) continue;
        // Fields that are not extra fields go by their number: field 1 gets a formatted 1.5e300,
        // field 2 is left as it is, field 3 gets the value text.
        if (fields % 3 == 0)
            t.replaceField(value.c_str());
        else if (fields % 3 == 1)
            t.replaceField(ulm::formatValueSpec(&formatter, t.getFieldFormat(), fields * 1.5e300));
    }
    t.evaluateTemplateExpressions(&formatter);
    ulm::parseIndexedName(text.c_str(), "field");
    return 0;
}
