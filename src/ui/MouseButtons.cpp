/*
 * Routes the button query through one replaceable function, kept in a function-local static that
 * is built at first use.
 */
#include "MouseButtons.h"

#include <utility>

namespace MouseButtons {

namespace {
Query& queryHook() {
    static Query hook;
    return hook;
}
} // namespace

void setQueryHook(Query hook) {
    queryHook() = std::move(hook);
}

bool leftButtonPressed() {
    if (const Query& hook = queryHook()) return hook();
    return systemLeftButtonPressed();
}

} // namespace MouseButtons
