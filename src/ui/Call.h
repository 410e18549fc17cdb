#pragma once

#include <functional>

namespace hangars::ui {

// Calls a widget's handler, if it has one. It is a copy that runs, so a handler may replace itself.
template <class... Parameters, class... Values>
void Call(std::function<void(Parameters...)> handler, Values... values) {
    if (handler) handler(values...);
}

}  // namespace hangars::ui
