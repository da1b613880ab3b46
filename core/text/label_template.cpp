/*
 * Walks a text field by field and swaps each field for its value in place. nextField leaves the
 * name and format of the next field in the object, and replaceField then puts in the treated value
 * and moves scanPos_ behind it, so inserted text is not scanned again. Fields starting with '='
 * stay in the text while the names inside them are replaced. evaluateTemplateExpressions comes
 * after the scan, works them out and turns shielded ampersands back into '&'.
 */
#include "core/text/label_template.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/text/text_escape.h"
#include "core/text/value_formatter.h"

namespace ulm {

namespace {

// First byte of the format of a name inside an arithmetic field. It keeps the format from being
// empty, so nextField does not take such a name for a switch word.
constexpr char kPlainMarker = '\x01';

struct SwitchWord {
    const char* word;
    int32_t setFlags;
    int32_t clearFlags;
    int strip;  // -1 unchanged, 0 keep mark-up, 1 remove it
};

// Fields with these names print nothing and change how later values are treated. "noescape_html"
// ends JavaScript escaping as well, and the two pwml words touch only the mark-up setting.
const SwitchWord kSwitchWords[] = {
    {"escape_html", kEscapeHtml, 0, -1},    {"noescape_html", 0, kEscapeHtml | kEscapeJs, -1},
    {"escape_url", kEscapeUrl, 0, -1},      {"noescape_url", 0, kEscapeUrl, -1},
    {"escape_pwml", 0, 0, 0},               {"noescape_pwml", 0, 0, 1},
    {"escape_js", kEscapeJs, 0, -1},        {"noescape_js", 0, kEscapeJs, -1},
};

// The limit leaves out the NUL, so out must hold limit + 1 bytes.
void copyCut(char* out, const std::string& text, size_t begin, size_t end, size_t limit) {
    size_t n = std::min(end - begin, limit);
    memcpy(out, text.data() + begin, n);
    out[n] = '\0';
}

// A value inside an arithmetic field. A number goes in as it is; any other
// text can neither close the field nor start a format (its braces and bars
// go), and is escaped like a field value in case it outlives the evaluation.
std::string expressionOperand(const std::string& value, int32_t flags, bool stripMarkup) {
    // Only the characters are looked at, not the syntax: "-1.5e3" passes untouched, while "a|b}"
    // becomes "ab" and is then escaped.
    if (value.find_first_not_of("0123456789.+-eE ") == std::string::npos) return value;
    std::string operand;
    for (char c : value)
        if (c != '{' && c != '}' && c != '|') operand += c;
    return treatValue(operand, flags, stripMarkup);
}

}  // namespace

LabelTemplate::LabelTemplate(const char* text, int32_t flags) { init(text, flags); }

void LabelTemplate::init(const char* text, int32_t flags) {
    text_.assign(text ? text : "");
    fieldStart_ = scanPos_ = 0;
    format_[0] = name_[0] = '\0';
    expressionMode_ = false;
    // Any kind of escaping starts with mark-up removal switched on; the pwml switch words can
    // change that later.
    stripMarkup_ = (flags & (kEscapeHtml | kEscapeUrl | kEscapeJs)) != 0;
    // A script link is no URL: its values must stay inside their script
    // strings once the browser has decoded the attribute, so they are
    // escaped for JavaScript and then for HTML.
    guardScheme_ = false;
    if ((flags & kEscapeUrl) && isScriptUrl(text_))
        flags = (flags & ~kEscapeUrl) | kEscapeHtml | kEscapeJs;
    else if (flags & kEscapeUrl)
        guardScheme_ = true;
    flags_ = flags;
}

// Finds the field that starts first at or after from, in braces or between ampersands. A '{'
// without its '}' yields no brace field, but an ampersand field ahead of it still counts.
bool LabelTemplate::findField(int32_t from, int32_t& open, int32_t& close) const {
    size_t brace = text_.find('{', from);
    size_t braceClose = std::string::npos;
    bool braceEndsScan = false;
    if (brace != std::string::npos) {
        braceClose = text_.find('}', brace + 1);
        if (braceClose == std::string::npos) braceEndsScan = true;
    }
    size_t amp = std::string::npos, ampClose = std::string::npos;
    if (flags_ & kEscapeAmpFields) {
        for (size_t a = text_.find('&', from); a != std::string::npos; a = text_.find('&', a + 1)) {
            size_t partner = text_.find('&', a + 1);
            if (partner == std::string::npos) break;
            size_t between = text_.find('{', a + 1);
            // A pair with a '{' between is refused and the next '&' is tried. In "a&b{c}&x&" the
            // pair at 1 and 6 fails because of the brace at 3, and the pair at 6 and 8 holds the
            // field x.
            if (between == std::string::npos || between > partner) {
                amp = a;
                ampClose = partner;
                break;
            }
        }
    }
    if (amp != std::string::npos && (brace == std::string::npos || amp < brace)) {
        open = static_cast<int32_t>(amp);
        close = static_cast<int32_t>(ampClose);
        return true;
    }
    if (brace == std::string::npos || braceEndsScan) return false;
    open = static_cast<int32_t>(brace);
    close = static_cast<int32_t>(braceClose);
    return true;
}

bool LabelTemplate::applySwitchWord(const char* word) {
    for (const SwitchWord& s : kSwitchWords) {
        if (strcmp(word, s.word) != 0) continue;
        flags_ = (flags_ | s.setFlags) & ~s.clearFlags;
        if (s.strip >= 0) stripMarkup_ = s.strip == 1;
        return true;
    }
    return false;
}

// Returns name_, which the next call overwrites, or null at the end of the text; calls after that
// return null again.
const char* LabelTemplate::nextField() {
    while (scanPos_ >= 0) {
        int32_t open = 0, close = 0;
        if (!findField(scanPos_, open, close)) break;
        // With "{={x}*2} {y}", the first '}' ahead belongs to {x} and lies behind its '{'. Once x
        // is replaced, the first '}' ahead comes before {y}, so the arithmetic is over.
        if (expressionMode_) {
            // The arithmetic field has closed once a field lies behind its '}'.
            size_t end = text_.find('}', scanPos_);
            if (end == std::string::npos || static_cast<int32_t>(end) < open) expressionMode_ = false;
        }
        if (text_[open] == '{') {
            size_t first = text_.find_first_not_of(" \t", open + 1);
            if (first != std::string::npos && static_cast<int32_t>(first) < close && text_[first] == '=') {
                // Move the '=' right behind the '{' and scan inside the field.
                text_.erase(first, 1);
                // evaluateTemplateExpressions looks for the exact pair "{=", so "{ =2+3}" becomes
                // "{= 2+3}". The length does not change, and the positions found so far stay
                // valid.
                text_.insert(open + 1, 1, '=');
                expressionMode_ = true;
                scanPos_ = open + 2;
                continue;
            }
        }
        size_t bar = text_.find('|', open + 1);
        // A bar counts only when it lies inside this field; "{value|2}" has the name "value" and
        // the format "2".
        size_t nameEnd = bar != std::string::npos && static_cast<int32_t>(bar) < close ? bar : close;
        copyCut(name_, text_, open + 1, nameEnd, kMaxFieldText);
        if (expressionMode_) {
            format_[0] = kPlainMarker;
            if (nameEnd < static_cast<size_t>(close))
                copyCut(format_ + 1, text_, nameEnd + 1, close, kMaxFieldText - 1);
            else
                format_[1] = '\0';
        } else if (nameEnd < static_cast<size_t>(close)) {
            copyCut(format_, text_, nameEnd + 1, close, kMaxFieldText);
        } else {
            format_[0] = '\0';
        }
        fieldStart_ = open;
        // When the field ends the text this is -1, which replaceRange reads as the end of the text
        // and hands back, so the scan stays finished.
        scanPos_ = close + 1 < static_cast<int32_t>(text_.size()) ? close + 1 : -1;
        if (format_[0] == '\0' && applySwitchWord(name_)) {
            // The null value takes the switch word out of the text; the changed flags apply from
            // the next field on.
            replaceField(nullptr);
            continue;
        }
        return name_;
    }
    expressionMode_ = false;
    scanPos_ = -1;
    return nullptr;
}

int32_t LabelTemplate::replaceField(const char* value) {
    // fieldStart_ stays put, so a second call for the same field replaces the value just inserted.
    scanPos_ = replaceRange(value, fieldStart_, scanPos_);
    return scanPos_;
}

// Returns the position behind the new text: putting "12" over 1 to 4 in "x{a}y" gives "x12y" and
// returns 3. A negative end means the rest of the text, and -1 comes back.
int32_t LabelTemplate::replaceRange(const char* value, int32_t start, int32_t end) {
    std::string treated;
    if (value != nullptr) {
        treated = value;
        // The shield byte is the template's own; a value cannot bring one in.
        treated.erase(std::remove(treated.begin(), treated.end(), kShieldedAmpersand), treated.end());
        if (!expressionMode_) treated = treatValue(treated, flags_, stripMarkup_);
        else treated = expressionOperand(treated, flags_, stripMarkup_);
    }
    int32_t size = static_cast<int32_t>(text_.size());
    start = std::clamp(start, 0, size);
    int32_t stop = end < 0 ? size : std::clamp(end, start, size);
    // A scheme can be formed by template and value together, so the whole link is put together and
    // tested, not the value alone.
    if (guardScheme_ && !treated.empty()) {
        // A value that would turn the link into a script link is made a
        // relative path: no scheme holds a '/'.
        std::string link = text_;
        link.replace(start, stop - start, treated);
        if (isScriptUrl(link)) treated.insert(0, "./");
    }
    text_.replace(start, stop - start, treated);
    return end < 0 ? -1 : start + static_cast<int32_t>(treated.size());
}

void LabelTemplate::restoreShieldedAmpersands() {
    std::replace(text_.begin(), text_.end(), kShieldedAmpersand, '&');
}

// Without a formatter the arithmetic fields stay as they are, but ampersands are still restored.
// The returned pointer is to the template's own text and holds until that text changes.
const char* LabelTemplate::evaluateTemplateExpressions(ValueFormatter* formatter) {
    // Results are final values and need the normal escaping, not the treatment of operands.
    expressionMode_ = false;
    if (formatter != nullptr) {
        size_t pos = 0;
        while (pos + 1 < text_.size()) {
            size_t open = text_.find("{=", pos);
            if (open == std::string::npos) break;
            size_t close = text_.find('}', open + 2);
            if (close == std::string::npos) break;
            size_t bar = text_.find('|', open + 2);
            // For "{=2+3|1}" the expression is "2+3" and the format "1".
            size_t exprEnd = bar != std::string::npos && bar < close ? bar : close;
            char format[kMaxFieldText + 1] = {};
            if (exprEnd < close) copyCut(format, text_, exprEnd + 1, close, kMaxFieldText);
            double value = evaluateExpression(text_.data() + open + 2, text_.data() + exprEnd);
            const char* formatted = formatValueSpec(formatter, format, value);
            bool last = close + 1 >= text_.size();
            int32_t after = replaceRange(formatted, static_cast<int32_t>(open),
                                         last ? -1 : static_cast<int32_t>(close + 1));
            if (after < 0) break;
            // Going on behind the result keeps a "{=" inside it from being evaluated.
            pos = static_cast<size_t>(after);
        }
    }
    restoreShieldedAmpersands();
    return text_.c_str();
}

std::string substituteDefault(const char* text, const char* defaultText) {
    if (text == nullptr || text[0] == '\0') return defaultText ? defaultText : "";
    return replaceAll(text, "{default}", defaultText);
}

std::string mergeUrlQuery(const char* urlText, const char* queryText) {
    // "{none}" stands for nothing: a query of "{none}" asks for no query.
    const std::string url = replaceAll(urlText, "{none}", "");
    const std::string query = replaceAll(queryText, "{none}", "");
    // Without a URL there is no link, so the query is dropped too.
    if (url.empty()) return std::string();
    if (url.find("{queryParam}") != std::string::npos) {
        std::string shielded = query;
        // A plain '&' could later be read as the edge of a field: "a=1&b=2&c=3" would seem to hold
        // one named "b=2".
        std::replace(shielded.begin(), shielded.end(), '&', kShieldedAmpersand);
        return replaceAll(url.c_str(), "{queryParam}", shielded.c_str());
    }
    if (query.empty() || query == " ") return url;
    std::string merged = url;
    // "p" with "b=2" gives "p?b=2", and "p?a=1" gives "p?a=1&b=2". A query that brings its own '?'
    // or '&' is appended unchanged.
    if (query[0] != '?' && query[0] != '&') merged += url.find('?') != std::string::npos ? '&' : '?';
    return merged + query;
}

std::string replaceAll(const char* text, const char* pattern, const char* replacement) {
    if (text == nullptr) return std::string();
    std::string result = text;
    if (pattern == nullptr || pattern[0] == '\0') return result;
    const char* with = replacement ? replacement : "";
    size_t patternLength = strlen(pattern), withLength = strlen(with);
    // The search resumes behind the inserted text, so replacing "a" by "aa" ends.
    for (size_t at = result.find(pattern); at != std::string::npos; at = result.find(pattern, at + withLength)) {
        result.replace(at, patternLength, with);
    }
    return result;
}

// With the prefix "field", "field12" gives 12, "field" alone gives -1 for a missing number, and
// "other" gives -2 for a different prefix.
int32_t parseIndexedName(const char* text, const char* prefix) {
    if (text == nullptr || prefix == nullptr) return -2;
    size_t n = strlen(prefix);
    if (strncmp(text, prefix, n) != 0) return -2;
    const char* digits = text + n;
    errno = 0;
    long long value = strtoll(digits, nullptr, 10);
    // strtoll returns 0 both for no digits and for a real zero; the first character tells them
    // apart.
    if (value == 0 && *digits != '0') return -1;
    // Numbers too large for 32 bits stop at the limit and do not wrap round to a valid index.
    return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

}  // namespace ulm
