// Interval actions. Every update at t = 1 writes the exact end value, so no float
// drift from the frame times is left on the node.
#include "engine/actions/interval_actions.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
}

void MoveTo::update(float t) {
    if (!target_) return;
    if (t >= 1) {
        target_->setPosition(to_);
        return;
    }
    target_->setPosition(start_ + (to_ - start_) * t);
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    to_ = start_ + delta_;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
}

void JumpBy::update(float t) {
    if (!target_) return;
    if (t >= 1) {
        target_->setPosition(start_ + delta_);
        return;
    }
    // Each hop is a parabola that is back at height 0 at its end.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float y = height_ * 4 * hop * (1 - hop);
    target_->setPosition(start_ + delta_ * t + Point(0, y));
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
}

namespace {

float cubic(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace

void BezierBy::update(float t) {
    if (!target_) return;
    if (t >= 1) {
        target_->setPosition(start_ + end_);
        return;
    }
    float x = cubic(0, control1_.x, control2_.x, end_.x, t);
    float y = cubic(0, control1_.y, control2_.y, end_.y, t);
    target_->setPosition(start_ + Point(x, y));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->rotation();
}

void RotateBy::update(float t) {
    if (!target_) return;
    target_->setRotation(t >= 1 ? start_ + degrees_ : start_ + degrees_ * t);
}

namespace {

uint8_t opacityAt(float t) {
    return static_cast<uint8_t>(std::lround(255.0f * std::fmin(1.0f, std::fmax(0.0f, t))));
}

}  // namespace

void FadeIn::update(float t) {
    if (target_) target_->setOpacity(opacityAt(t));
}

void FadeOut::update(float t) {
    if (target_) target_->setOpacity(opacityAt(1 - t));
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_) return;
    if (t >= 1) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each blink is hidden for its first half and shown for its second.
    float phase = t * static_cast<float>(blinks_);
    target_->setVisible(phase - std::floor(phase) > 0.5f);
}

void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

}  // namespace engine
