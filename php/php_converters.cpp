#include "php/php_converters.h"

#include <cstring>

#include "php/php_numbers.h"
#include "php/php_plotwr.h"

namespace plotwr_php {

namespace {

zval* argument(void* handle) {
    zval* v = static_cast<zval*>(handle);
    ZVAL_DEREF(v);
    return v;
}

// A copy of the text, or null when the value cannot become a string (an
// object without __toString: the engine has thrown) or holds a zero byte:
// the library reads texts up to their first zero, so "evil.php\0.png"
// would name another file than the script checked.
char* textCopy(zval* v) {
    zend_string* s = zval_try_get_string(v);
    if (!s) return nullptr;
    char* copy = std::memchr(ZSTR_VAL(s), 0, ZSTR_LEN(s)) ? nullptr : estrdup(ZSTR_VAL(s));
    zend_string_release(s);
    return copy;
}

// The value's elements as the engine's array conversion would give them,
// read from a copy so the script keeps its value.
class ArrayView {
public:
    explicit ArrayView(zval* v) {
        if (Z_TYPE_P(v) == IS_ARRAY) {
            table_ = Z_ARRVAL_P(v);
            return;
        }
        ZVAL_COPY(&copy_, v);
        convert_to_array(&copy_);
        table_ = Z_TYPE(copy_) == IS_ARRAY ? Z_ARRVAL(copy_) : nullptr;
    }
    ~ArrayView() { zval_ptr_dtor(&copy_); }
    ArrayView(const ArrayView&) = delete;
    ArrayView& operator=(const ArrayView&) = delete;

    int count() const { return table_ ? int(zend_hash_num_elements(table_)) : 0; }
    // Elements are read by the keys 0 to count - 1; a missing key is null.
    zval* at(int i) const {
        zval* e = zend_hash_index_find(table_, zend_ulong(i));
        if (e) ZVAL_DEREF(e);
        return e;
    }

private:
    HashTable* table_ = nullptr;
    zval copy_{};
};

int toDouble(void* handle, double* out) {
    *out = snapSentinel(zval_get_double(argument(handle)));
    return 1;
}

int toInt(void* handle, int* out) {
    *out = integerRule(zval_get_double(argument(handle)));
    return 1;
}

int toBool(void* handle, int* out) {
    *out = zend_is_true(argument(handle)) ? 1 : 0;
    return 1;
}

int toString(void* handle, char** out) {
    *out = textCopy(argument(handle));
    return *out ? 1 : 0;
}

void freeString(char* text) { efree(text); }

int toStringArray(void* handle, char*** elements, int* count) {
    ArrayView view(argument(handle));
    int n = view.count();
    char** texts = static_cast<char**>(ecalloc(size_t(n) + 1, sizeof(char*)));
    for (int i = 0; i < n; ++i) {
        zval* e = view.at(i);
        texts[i] = e ? textCopy(e) : estrdup("");
        if (!texts[i]) {
            for (int j = 0; j < i; ++j) efree(texts[j]);
            efree(texts);
            return 0;
        }
    }
    *elements = texts;
    *count = n;
    return 1;
}

// Every text up to the terminating null, then the array; the count is not
// needed.
void freeStringArray(char** elements, int) {
    if (!elements) return;
    for (char** p = elements; *p; ++p) efree(*p);
    efree(elements);
}

int toDoubleArray(void* handle, double** elements, int* count) {
    ArrayView view(argument(handle));
    int n = view.count();
    double* values = static_cast<double*>(safe_emalloc(size_t(n), sizeof(double), 0));
    for (int i = 0; i < n; ++i) {
        zval* e = view.at(i);
        values[i] = e ? snapSentinel(zval_get_double(e)) : 0.0;
    }
    *elements = values;
    *count = n;
    return 1;
}

void freeDoubleArray(double* elements, int) { efree(elements); }

int toIntArray(void* handle, int** elements, int* count) {
    ArrayView view(argument(handle));
    int n = view.count();
    int* values = static_cast<int*>(safe_emalloc(size_t(n), sizeof(int), 0));
    for (int i = 0; i < n; ++i) {
        zval* e = view.at(i);
        values[i] = e ? integerRule(zval_get_double(e)) : 0;
    }
    *elements = values;
    *count = n;
    return 1;
}

void freeIntArray(int* elements, int) { efree(elements); }

int setDouble(double v, void* result) {
    ZVAL_DOUBLE(static_cast<zval*>(result), v);
    return 1;
}

int setInt(int v, void* result) {
    ZVAL_LONG(static_cast<zval*>(result), v);
    return 1;
}

int setBool(int v, void* result) {
    ZVAL_BOOL(static_cast<zval*>(result), v != 0);
    return 1;
}

int setString(const char* text, void* result) {
    ZVAL_STRING(static_cast<zval*>(result), text ? text : "");
    return 1;
}

int setBinary(const char* data, int length, void* result) {
    if (!data || length <= 0)
        ZVAL_EMPTY_STRING(static_cast<zval*>(result));
    else
        ZVAL_STRINGL(static_cast<zval*>(result), data, size_t(length));
    return 1;
}

int setDoubleArray(const double* elements, int count, void* result) {
    zval* r = static_cast<zval*>(result);
    array_init_size(r, uint32_t(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) add_next_index_double(r, elements[i]);
    return 1;
}

const ValueConverterTable table = {toDouble,      toInt,           toBool,        toString,        freeString,
                                   toStringArray, freeStringArray, toDoubleArray, freeDoubleArray, toIntArray,
                                   freeIntArray,  setDouble,       setInt,        setBool,         setString,
                                   setBinary,     setDoubleArray};

}  // namespace

const ValueConverterTable& converterTable() { return table; }

}  // namespace plotwr_php
