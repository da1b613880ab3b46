// The proxy family: one class per call signature, made from the operation's
// own type. A method proxy holds a member function of its receiver interface
// (const or not), a function proxy a plain function; both check the count,
// read the arguments in order, call, and hand the result back, reporting the
// first failure only.
#pragma once

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "bridge/argument_kinds.h"
#include "bridge/bridge_errors.h"
#include "bridge/script_tables.h"

namespace ulm {

namespace proxy_detail {

template <class... A>
struct Arguments {
    std::tuple<std::decay_t<A>...> values;

    // Reads argv[0..N-1]; on the first failure reports it with its number.
    bool read(CallContext& context, void* const* argv, char* errorText) {
        return readFrom(context, argv, errorText, std::index_sequence_for<A...>());
    }

private:
    template <size_t... I>
    bool readFrom(CallContext& context, void* const* argv, char* errorText, std::index_sequence<I...>) {
        static constexpr const char* texts[] = {typeText<std::decay_t<A>>()..., nullptr};
        int failed = 0;
        bool ok = ((ArgKind<std::decay_t<A>>::read(context, argv[I], std::get<I>(values)) ||
                    (failed = int(I) + 1, false)) &&
                   ...);
        return ok || reportConversionError(errorText, failed, texts[failed - 1], context.refusedHandleType.c_str());
    }
};

// Calls and hands the result over; call takes the read values.
template <class R, class... A, class Call>
bool callAndSetResult(Arguments<A...>& arguments, CallContext& context, void* result, char* errorText, Call&& call) {
    if constexpr (std::is_void_v<R>) {
        std::apply(call, arguments.values);
        return true;
    } else {
        R value = std::apply(call, arguments.values);
        if (!result) return true;
        if (ResultKind<std::decay_t<R>>::write(context, value, result)) return true;
        return reportConversionError(errorText, -1, typeText<std::decay_t<R>*>());
    }
}

template <class X, class Member, class R, class... A>
class MethodProxyCore : public MethodProxy {
public:
    explicit MethodProxyCore(Member member) : member_(member) {}

    bool invoke(int argc, void* const* argv, void* result, CallContext* context, char* errorText) override {
        constexpr int count = int(sizeof...(A));
        if (argc != count + 2) return reportWrongArgumentCount(errorText, count, argc - 2);
        void* address = nullptr;
        if (!decodeObjectHandle(*context, typeText<X*>(), argv[1], address) || !address)
            return reportConversionError(errorText, 0, typeText<X*>(), context->refusedHandleType.c_str());
        X* self = static_cast<X*>(address);
        Arguments<A...> arguments;
        if (!arguments.read(*context, argv + 2, errorText)) return false;
        return callAndSetResult<R>(arguments, *context, result, errorText,
                                   [&](auto&... a) -> R { return std::invoke(member_, self, a...); });
    }

private:
    Member member_;
};

}  // namespace proxy_detail

// F is the member's function type: R(A...) or R(A...) const.
template <class X, class F>
class MethodProxyImpl;

template <class X, class R, class... A>
class MethodProxyImpl<X, R(A...)> final : public proxy_detail::MethodProxyCore<X, R (X::*)(A...), R, A...> {
    using proxy_detail::MethodProxyCore<X, R (X::*)(A...), R, A...>::MethodProxyCore;
};

template <class X, class R, class... A>
class MethodProxyImpl<X, R(A...) const> final
    : public proxy_detail::MethodProxyCore<X, R (X::*)(A...) const, R, A...> {
    using proxy_detail::MethodProxyCore<X, R (X::*)(A...) const, R, A...>::MethodProxyCore;
};

// A row calling a plain function on its receiver, for the few rows that
// adapt their arguments before the operation.
template <class X, class F>
class AdaptedMethodProxyImpl;

template <class X, class R, class... A>
class AdaptedMethodProxyImpl<X, R (*)(X*, A...)> final
    : public proxy_detail::MethodProxyCore<X, R (*)(X*, A...), R, A...> {
    using proxy_detail::MethodProxyCore<X, R (*)(X*, A...), R, A...>::MethodProxyCore;
};

template <class F>
class FuncProxyImpl;

template <class R, class... A>
class FuncProxyImpl<R(A...)> final : public MethodProxy {
public:
    explicit FuncProxyImpl(R (*function)(A...)) : function_(function) {}

    bool invoke(int argc, void* const* argv, void* result, CallContext* context, char* errorText) override {
        constexpr int count = int(sizeof...(A));
        if (argc != count + 1) return reportWrongArgumentCount(errorText, count, argc - 1);
        proxy_detail::Arguments<A...> arguments;
        if (!arguments.read(*context, argv + 1, errorText)) return false;
        return proxy_detail::callAndSetResult<R>(arguments, *context, result, errorText,
                                                 [&](auto&... a) -> R { return function_(a...); });
    }

private:
    R (*function_)(A...);
};

}  // namespace ulm
