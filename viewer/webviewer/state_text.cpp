#include "viewer/webviewer/state_text.h"

#include <cmath>
#include <cstdio>

#include "core/text/number_text.h"
#include "viewer/viewport/metrics_text.h"
#include "viewer/webviewer/script_escape.h"

namespace ulm {

std::string attributeNumberText(double number) {
    char text[64];
    std::snprintf(text, sizeof text, "%.20g", number);
    return normalizeDecimalPoint(text);
}

namespace {

// Keys and values escaped for the place the state is put in.
void appendEscaped(std::string& out, const std::string& text, StateForm form) {
    if (form == StateForm::ScriptString)
        appendScriptString(out, text, ScriptEscapes::Hex);
    else
        appendAttributeValue(out, text, '\'');
}

// One record; false when the attribute holds neither a number nor a text.
bool appendRecord(std::string& out, const std::string& key, AttributeValue& value, StateForm form) {
    if (value.number == NoValue && value.text.empty()) return false;
    appendEscaped(out, key, form);
    if (value.number != NoValue) {
        if (value.text.empty()) value.text = attributeNumberText(value.number);
        out += '*';
    } else {
        out += "**";
    }
    appendEscaped(out, value.text, form);
    return true;
}

constexpr int32_t kNeverPostedKey = 23;
constexpr int32_t kNamedSectionKey = 24;

}  // namespace

std::string encodeState(AttributeMap& attributes, StateForm form) {
    std::string out;
    size_t written = 0;
    for (auto& [key, value] : attributes) {
        if (keyClass(key) != KeyClass::Numeric) continue;
        std::string record;
        if (!appendRecord(record, key, value, form)) continue;
        if (written++) out += kNumericSeparator;
        out += record;
    }
    // Control attributes count here, so a viewer with any of them writes
    // the (possibly empty) named section.
    if (written == attributes.size()) return out;
    if (written) out += kNumericSeparator;
    out += std::to_string(kNamedSectionKey) + "**";
    size_t named = 0;
    for (auto& [key, value] : attributes) {
        if (keyClass(key) != KeyClass::Named) continue;
        std::string record;
        if (!appendRecord(record, key, value, form)) continue;
        if (named++) out += kNamedSeparator;
        out += record;
    }
    return out;
}

void decodeState(AttributeMap& attributes, std::string_view text) {
    for (auto i = attributes.begin(); i != attributes.end();)
        i = keyClass(i->first) == KeyClass::Control ? std::next(i) : attributes.erase(i);

    size_t pos = 0;
    // The end of the record pos lies in; kept across the restart after a
    // 24** marker so the text is scanned once.
    size_t recordEnd = std::string_view::npos;
    while (pos < text.size()) {
        if (recordEnd == std::string_view::npos || recordEnd < pos) {
            recordEnd = text.find_first_of("\x1e\x1f", pos);
            if (recordEnd == std::string_view::npos) recordEnd = text.size();
        }
        const std::string_view record = text.substr(pos, recordEnd - pos);
        const size_t next = recordEnd + 1;
        const size_t star = record.find('*');
        if (star == 0 || star == std::string_view::npos || record.size() - star < 2) {
            pos = next;
            continue;
        }
        const std::string_view key = record.substr(0, star);
        const int32_t keyNumber = metricValue(key);
        if (keyNumber == kNamedSectionKey) {
            // The byte after the marker's '*' is passed over like a
            // separator: the next record starts behind "24**".
            pos += star + 2;
            continue;
        }
        pos = next;
        // Control attributes never come from a posted state: ":url" or
        // ":model" would reach the page.
        if (keyNumber == kNeverPostedKey || key[0] == ':') continue;
        AttributeValue value;
        if (record[star + 1] != '*') {
            value.number = parseDouble(std::string(record.substr(star + 1)).c_str());
            if (!std::isfinite(value.number) || value.number == NoValue) continue;
        } else {
            value.text = record.substr(star + 2);
            if (value.text.empty()) continue;
        }
        attributes.emplace(key, std::move(value));
    }
}

}  // namespace ulm
