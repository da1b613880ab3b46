/*
 * Keeps the caller's arrays as numbered columns and answers template field names from them. The
 * prefix and number in a name pick the column, the data set or item index picks the element, and
 * the result replaces the field at which the template's scan has stopped.
 */
#include "core/text/extra_fields.h"

#include <cmath>

#include "core/text/label_template.h"
#include "core/text/value_formatter.h"

namespace ulm {

void ExtraFieldList::addExtraField(StringArray texts) {
    ExtraField field;
    field.isText = true;
    field.texts.reserve(texts.len);
    for (int32_t i = 0; i < texts.len; ++i) {
        if (texts[i] == nullptr)
            field.texts.emplace_back(std::nullopt);
        else
            field.texts.emplace_back(std::string(texts[i]));
    }
    fields_.push_back(std::move(field));
}

void ExtraFieldList::addExtraField2(DoubleArray numbers) {
    ExtraField field;
    field.numbers.assign(numbers.data, numbers.data + numbers.len);
    fields_.push_back(std::move(field));
}

bool substituteExtraField(const ExtraFieldList* fields, LabelTemplate* tmpl, ValueFormatter* formatter,
                          int32_t dataSetIndex, int32_t itemIndex, const char* name) {
    if (fields == nullptr || tmpl == nullptr || name == nullptr) return false;
    int64_t entry = -1, element = -1;
    int32_t n;
    // A result of -2 means another prefix, so the next form is tried; any other negative number is
    // turned away by the range test below.
    if ((n = parseIndexedName(name, "dsField")) != -2) {
        entry = n, element = dataSetIndex;
    } else if ((n = parseIndexedName(name, "diField")) != -2) {
        entry = n, element = itemIndex;
    } else if ((n = parseIndexedName(name, "field")) != -2) {
        entry = n, element = itemIndex;
    } else if ((n = parseIndexedName(name, "dsdiField")) != -2) {
        // The number counts columns from the data set's own: data set 2 with "dsdiField1" reads
        // column 3. The sum is taken in 64 bits so it cannot overflow.
        entry = n < 0 ? -1 : int64_t(dataSetIndex) + n, element = itemIndex;
    } else {
        return false;
    }
    if (n < 0 || entry < 0 || entry >= fields->size()) return false;

    const ExtraField& field = (*fields)[static_cast<int32_t>(entry)];
    bool inside = element >= 0 && element < field.count();
    if (field.isText) {
        const std::optional<std::string>* text = inside ? &field.texts[element] : nullptr;
        // A null text or an element out of range empties the field, and true tells the caller that
        // the name was handled.
        tmpl->replaceField(text && *text ? (*text)->c_str() : "");
        return true;
    }
    if (!inside) return true;
    double x = field.numbers[element];
    const char* format = tmpl->getFieldFormat();
    // A number without a format that could be a date is shown as one; a whole multiple of 86400
    // seconds is midnight, so its time is left off.
    if (format[0] == '\0' && isInDateRange(x))
        format = std::fmod(x, 86400) == 0 ? "mmm dd, yyyy" : "mmm dd, yyyy hh:nn:ss";
    tmpl->replaceField(formatValueSpec(formatter, format, x));
    return true;
}

}  // namespace ulm
