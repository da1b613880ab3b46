// No C++ exception may leave an exported function: each forwarder runs its
// call through guarded(), which turns any exception (in practice only
// std::bad_alloc) into the function's failure result.
#pragma once

#include <utility>

namespace plotwr_api {

template <typename Result, typename Call>
Result guarded(Result failure, Call&& call) noexcept {
    try {
        return std::forward<Call>(call)();
    } catch (...) {
        return failure;
    }
}

template <typename Call>
void guarded(Call&& call) noexcept {
    try {
        std::forward<Call>(call)();
    } catch (...) {
    }
}

// The out-parameters of a call that did not happen: an empty result.
template <typename T>
void noResult(T** data, int* len) noexcept {
    if (data) *data = nullptr;
    if (len) *len = 0;
}

}  // namespace plotwr_api

#define PLOTWR_GUARD(failure, expr) ::plotwr_api::guarded(failure, [&] { return expr; })
#define PLOTWR_GUARD_VOID(expr) ::plotwr_api::guarded([&] { expr; })
