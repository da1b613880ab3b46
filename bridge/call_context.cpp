/*
 * Turns host values into copies that last for one script call. The readers get a block from the
 * host's converters, copy what they need and hand the block back. Texts and arrays are copied into
 * memory the CallContext owns, while readChar keeps a single byte and allocates nothing. The views
 * given out are valid until the context is destroyed.
 */
#include "bridge/call_context.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace ulm {

namespace {

// Hands a host block back when the reader leaves, on every path.
template <typename Release>
class GiveBack {
public:
    explicit GiveBack(Release release) : release_(release) {}
    ~GiveBack() { release_(); }
    GiveBack(const GiveBack&) = delete;
    GiveBack& operator=(const GiveBack&) = delete;

private:
    // The callable is a copy, but the readers' lambdas refer to their locals. Those are declared
    // before the guard and so outlive it.
    Release release_;
};

// A count the library can copy: not negative, with elements behind it, and a
// byte size that fits the address space.
template <typename T>
bool usableCount(const T* elements, int count) {
    if (count < 0) return false;
    // An empty array may come with a null pointer, so this test precedes the one on elements.
    if (count == 0) return true;
    // Dividing avoids a product that wraps: with a 32-bit size_t, 536,870,912 doubles would come
    // to 0 bytes.
    return elements && size_t(count) <= SIZE_MAX / sizeof(T);
}

// On a refused count, out stays as the caller left it.
template <typename T, typename View>
bool copyNumbers(CallContext& context, const T* elements, int count, View& out) {
    if (!usableCount(elements, count)) return false;
    if (count == 0) {
        out = View();
        return true;
    }
    T* copy = static_cast<T*>(context.allocate(size_t(count) * sizeof(T)));
    std::memcpy(copy, elements, size_t(count) * sizeof(T));
    out = View(copy, count);
    return true;
}

const char* copyText(CallContext& context, const char* text) {
    size_t size = std::strlen(text) + 1;
    char* copy = static_cast<char*>(context.allocate(size));
    std::memcpy(copy, text, size);
    return copy;
}

}  // namespace

CallContext::~CallContext() {
    // Matches the plain operator new in allocate. The blocks hold only numbers, characters and
    // pointers, so no destructors have to run.
    for (void* block : temporaries_) ::operator delete(block);
}

void* CallContext::allocate(size_t bytes) {
    // Grow the list before the block exists, so a failure here leaks
    // nothing; geometric growth keeps a long string array linear.
    if (temporaries_.size() == temporaries_.capacity())
        temporaries_.reserve(std::max<size_t>(16, temporaries_.capacity() * 2));
    void* block = ::operator new(bytes ? bytes : 1);
    temporaries_.push_back(block);
    return block;
}

bool readText(CallContext& context, void* value, const char*& out) {
    char* text = nullptr;
    if (!context.converters.toString(value, &text)) return false;
    if (!text) return false;  // success without a text: nothing to copy
    // A guard is needed because copyText allocates and can throw; the host's text still goes back
    // then.
    GiveBack back([&] { context.converters.freeString(text); });
    out = copyText(context, text);
    return true;
}

bool readChar(CallContext& context, void* value, char& out) {
    char* text = nullptr;
    if (!context.converters.toString(value, &text)) return false;
    if (!text) return false;
    out = text[0];  // one byte: an empty text gives 0
    context.converters.freeString(text);
    return true;
}

bool readDoubleArray(CallContext& context, void* value, DoubleArray& out) {
    double* elements = nullptr;
    int count = 0;
    if (!context.converters.toDoubleArray(value, &elements, &count)) return false;
    // Set up before the count is checked, so a block with an unusable count is returned as well.
    GiveBack back([&] { context.converters.freeDoubleArray(elements, count); });
    return copyNumbers(context, elements, count, out);
}

bool readIntArray(CallContext& context, void* value, IntArray& out) {
    int* elements = nullptr;
    int count = 0;
    if (!context.converters.toIntArray(value, &elements, &count)) return false;
    GiveBack back([&] { context.converters.freeIntArray(elements, count); });
    static_assert(sizeof(int) == sizeof(int32_t));
    return copyNumbers(context, reinterpret_cast<const int32_t*>(elements), count, out);
}

bool readStringArray(CallContext& context, void* value, StringArray& out) {
    char** elements = nullptr;
    int count = 0;
    if (!context.converters.toStringArray(value, &elements, &count)) return false;
    GiveBack back([&] { context.converters.freeStringArray(elements, count); });
    if (!usableCount(elements, count)) return false;
    if (count == 0) {
        out = StringArray();
        return true;
    }
    // All elements are checked before anything is copied, so a null one costs no allocations and
    // leaves out unchanged.
    for (int i = 0; i < count; ++i)
        if (!elements[i]) return false;
    // The pointer array is a block of its own beside the texts: three strings make four
    // allocations, all released with the context.
    const char** copies = static_cast<const char**>(context.allocate(size_t(count) * sizeof(const char*)));
    for (int i = 0; i < count; ++i) copies[i] = copyText(context, elements[i]);
    out = StringArray(copies, count);
    return true;
}

}  // namespace ulm
