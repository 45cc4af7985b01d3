// Call: the one-shot hand-over to a function, with the node and an optional datum.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/actions/action.h"

namespace engine {

// Runs a function once. The forms:
//   Call::create([] { ... })                        plain
//   Call::create(game, &Game::loadBgMusic)          member, void()
//   Call::withNode(game, &Game::onDone)             member, void(Node*)
//   Call::withData(game, &Game::doNextEffect, 3)    member, void(Node*, int)
//   Call::withRecord(game, &Game::guestCallback, avatar)  member, void(Node*, R*)
// The record is kept alive for as long as the action lives, so it outlasts the
// call even when everything else let go of it. A member call keeps its object
// alive too. The node passed is the action's target; the call may remove it.
class Call : public ActionInstant {
  public:
    using Function = std::function<void(Node*)>;

    explicit Call(Function fn, Ref* keepAlive = nullptr, Ref* record = nullptr);

    static RefPtr<Call> create(std::function<void()> fn);
    static RefPtr<Call> withNode(Function fn);
    static RefPtr<Call> withData(std::function<void(Node*, int)> fn, int datum);
    static RefPtr<Call> withRecord(std::function<void(Node*, Ref*)> fn, Ref* record);

    template <typename T>
    static RefPtr<Call> create(T* object, void (T::*method)()) {
        return make(object, [object, method](Node*) { (object->*method)(); });
    }
    template <typename T, typename N>
    static RefPtr<Call> withNode(T* object, void (T::*method)(N*)) {
        return make(object, [object, method](Node* node) { (object->*method)(node); });
    }
    template <typename T, typename N>
    static RefPtr<Call> withData(T* object, void (T::*method)(N*, int), int datum) {
        return make(object,
                    [object, method, datum](Node* node) { (object->*method)(node, datum); });
    }
    template <typename T, typename N, typename R>
    static RefPtr<Call> withRecord(T* object, void (T::*method)(N*, R*), R* record) {
        static_assert(std::is_base_of_v<Ref, R>, "a record is a ref-counted object");
        return make(
            object, [object, method, record](Node* node) { (object->*method)(node, record); },
            record);
    }

    Ref* record() const { return record_.get(); }

  protected:
    void execute() override;

  private:
    template <typename T>
    static RefPtr<Call> make(T* object, Function fn, Ref* record = nullptr) {
        Ref* keep = nullptr;
        if constexpr (std::is_base_of_v<Ref, T>) keep = object;
        return makeRef<Call>(std::move(fn), keep, record);
    }

    Function fn_;
    RefPtr<Ref> keepAlive_;
    RefPtr<Ref> record_;
};

}  // namespace engine
