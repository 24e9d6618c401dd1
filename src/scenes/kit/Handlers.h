#pragma once

#include "engine/display/DisplayObject.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The argument types of a feature's `on...` calls. They exist so that a handler names only what it needs.
namespace q3 {

/// One name or several: "Pes" or {"P7", "P8"}.
struct Names {
    Names(const char* name) : list{name} {}
    Names(std::string_view name) : list{std::string(name)} {}
    Names(std::string name) : list{std::move(name)} {}
    Names(std::initializer_list<std::string_view> names) : list(names.begin(), names.end()) {}

    std::vector<std::string> list;
};

/// A function that takes the argument, or nothing.
template <class Argument, class Result = void>
struct Handler {
    template <class Function>
    Handler(Function function) {
        if constexpr (std::is_invocable_v<Function>)
            call = [function](Argument) { return function(); };
        else
            call = std::move(function);
    }

    std::function<Result(Argument)> call;
};

/// A function that takes nothing, or a reference to any kind of display object. Being called for an object
/// of another kind is an error.
struct ObjectHandler {
    template <class Function>
    ObjectHandler(Function function) {
        if constexpr (std::is_invocable_v<Function>) {
            call = [function](DisplayObject*) { function(); };
        } else {
            using Kind = std::remove_pointer_t<decltype(parameterOf(&Function::operator()))>;
            call = [function](DisplayObject* object) { function(*Ref<DisplayObject>(object).cast<Kind>()); };
        }
    }

    std::function<void(DisplayObject*)> call;

private:
    template <class Function, class Result, class Kind>
    static Kind* parameterOf(Result (Function::*)(Kind&) const);
};

} // namespace q3
