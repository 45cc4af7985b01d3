// Layers register their input handlers only while they are in the running scene.
#include "engine/scene/layer.h"

#include "engine/app/director.h"

namespace engine {

// Ties a layer's touch and accelerometer registration to its running state. The setters store the
// wanted flag or priority and reach the dispatchers only while the layer runs; otherwise onEnter
// picks the stored values up through registerInput. onExit and the destructor unregister without
// looking at the flags.
Layer::Layer() {
    setContentSize(Director::shared().winSize());
}

Layer::~Layer() {
    unregisterInput();
}

RefPtr<Layer> Layer::create() {
    return makeRef<Layer>();
}

void Layer::registerInput() {
    Director& director = Director::shared();
    if (touchEnabled_) director.touchDispatcher().addStandardHandler(this, touchPriority_);
    if (accelerometerEnabled_) director.accelerometer().addHandler(this);
}

void Layer::unregisterInput() {
    Director& director = Director::shared();
    // The cast names one of the layer's several bases as the handler to remove.
    director.touchDispatcher().removeHandler(static_cast<StandardTouchHandler*>(this));
    director.accelerometer().removeHandler(this);
}

void Layer::setTouchEnabled(bool on) {
    if (touchEnabled_ == on) return;
    touchEnabled_ = on;
    if (!isRunning()) return;
    if (on)
        Director::shared().touchDispatcher().addStandardHandler(this, touchPriority_);
    else
        Director::shared().touchDispatcher().removeHandler(
            static_cast<StandardTouchHandler*>(this));
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (touchEnabled_ && isRunning())
        Director::shared().touchDispatcher().addStandardHandler(this, touchPriority_);
}

void Layer::setAccelerometerEnabled(bool on) {
    if (accelerometerEnabled_ == on) return;
    accelerometerEnabled_ = on;
    if (!isRunning()) return;
    if (on)
        Director::shared().accelerometer().addHandler(this);
    else
        Director::shared().accelerometer().removeHandler(this);
}

void Layer::onEnter() {
    // Registered before Node::onEnter enters the children, so a parent layer signs up ahead of the
    // layers below it.
    registerInput();
    Node::onEnter();
}

void Layer::onExit() {
    // Unregistered first, while the node still counts as running.
    unregisterInput();
    Node::onExit();
}

}  // namespace engine
