// The state text: the numeric and named attributes as records key*number or
// key**text. Numeric records come first, separated by the byte 0x1E; a
// marker record 24** opens the named section, whose records are separated
// by 0x1F.
#pragma once

#include <string>
#include <string_view>

#include "viewer/webviewer/attribute_map.h"

namespace ulm {

constexpr char kNumericSeparator = '\x1e';
constexpr char kNamedSeparator = '\x1f';

// Where the text is put: a single-quoted HTML attribute value, or a
// double-quoted script string inside an HTML comment.
enum class StateForm { HtmlAttribute, ScriptString };

// Writes the state of attributes in the given form. A number without a text
// is printed and kept as the attribute's text.
std::string encodeState(AttributeMap& attributes, StateForm form);

// Replaces every non-control attribute by the records of a posted state.
// The text is outside input: records that are malformed, that name a
// control attribute or that hold no finite number are skipped, and a key
// keeps its first value. Linear in the text's length.
void decodeState(AttributeMap& attributes, std::string_view text);

}  // namespace ulm
