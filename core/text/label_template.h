// Label templates: texts with fields in braces ("{value|2}") that charts,
// layers, axes and legends fill field by field, with the escape switches
// and arithmetic fields ("{={value}*100|1}").
#pragma once

#include <cstdint>
#include <string>

namespace ulm {

class ValueFormatter;

class LabelTemplate {
public:
    static constexpr int kMaxFieldText = 255;

    LabelTemplate(const char* text, int32_t flags);
    // Reuses the template for another text.
    void init(const char* text, int32_t flags);

    // The next field's name, or null when none is left. Switch words
    // ("escape_html" …) are applied and removed on the way.
    const char* nextField();
    // The current field's format ("" when it has none); in an arithmetic
    // field it starts with the plain-number marker 0x01.
    const char* getFieldFormat() const { return format_; }
    // Replaces the current field by the value, cleaned and escaped by the
    // flags (null deletes the field). Returns the position where scanning
    // goes on, -1 when the text is exhausted.
    int32_t replaceField(const char* value);
    // Replaces text[start, end) (end -1: to the end) by the treated value;
    // returns the position after it, or -1 when end was -1.
    int32_t replaceRange(const char* value, int32_t start, int32_t end);

    // Evaluates every arithmetic field and returns the finished text, which
    // the template owns. A null formatter leaves the fields as they are.
    const char* evaluateTemplateExpressions(ValueFormatter* formatter);

    const std::string& text() const { return text_; }
    int32_t flags() const { return flags_; }
    bool isExpressionMode() const { return expressionMode_; }

private:
    bool findField(int32_t from, int32_t& open, int32_t& close) const;
    bool applySwitchWord(const char* word);
    void restoreShieldedAmpersands();

    std::string text_;
    int32_t flags_ = 0;
    bool stripMarkup_ = false;
    int32_t fieldStart_ = 0;
    int32_t scanPos_ = 0;
    char format_[kMaxFieldText + 2] = {};
    char name_[kMaxFieldText + 1] = {};
    bool expressionMode_ = false;
    // A link template that does not run script, whose values must not make
    // it one ("{field0}" filled with "javascript:…").
    bool guardScheme_ = false;
};

// Evaluates one arithmetic expression (numbers, + - * / % ^, unary signs
// and parentheses; '*', '/', '%' and '^' share one level, left to right).
double evaluateExpression(const char* begin, const char* end);

inline const char* evaluateTemplateExpressions(LabelTemplate* t, ValueFormatter* formatter) {
    return t ? t->evaluateTemplateExpressions(formatter) : nullptr;
}

// Every "{default}" of text replaced by defaultText; defaultText itself
// when text is null or empty.
std::string substituteDefault(const char* text, const char* defaultText);
// The link template of an image-map area from a URL and its query; every
// "{none}" in either stands for nothing.
std::string mergeUrlQuery(const char* url, const char* query);
// Every occurrence of pattern replaced, searching on after each replacement.
std::string replaceAll(const char* text, const char* pattern, const char* replacement);
// -2 when text does not start with prefix, -1 when no number follows it,
// else the number after it (clamped to 32 bits).
int32_t parseIndexedName(const char* text, const char* prefix);

// Stands for '&' inside a merged query while the template is filled, so that
// the query's '&' never pair up as fields; turned back before the text leaves
// the template.
constexpr char kShieldedAmpersand = '\x1e';

}  // namespace ulm
