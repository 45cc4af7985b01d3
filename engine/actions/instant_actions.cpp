// The call action.
#include "engine/actions/instant_actions.h"

namespace engine {

Call::Call(Function fn, Ref* keepAlive, Ref* record)
    : fn_(std::move(fn)), keepAlive_(keepAlive), record_(record) {}

RefPtr<Call> Call::create(std::function<void()> fn) {
    return makeRef<Call>([fn = std::move(fn)](Node*) {
        if (fn) fn();
    });
}

RefPtr<Call> Call::withNode(Function fn) {
    return makeRef<Call>(std::move(fn));
}

RefPtr<Call> Call::withData(std::function<void(Node*, int)> fn, int datum) {
    return makeRef<Call>([fn = std::move(fn), datum](Node* node) {
        if (fn) fn(node, datum);
    });
}

RefPtr<Call> Call::withRecord(std::function<void(Node*, Ref*)> fn, Ref* record) {
    return makeRef<Call>(
        [fn = std::move(fn), record](Node* node) {
            if (fn) fn(node, record);
        },
        nullptr, record);
}

void Call::execute() {
    if (!fn_) return;
    // Held for the duration of the call: the function may drop the last other
    // reference to this action by removing its target.
    RefPtr<Call> self(this);
    fn_(target_);
}

}  // namespace engine
