#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

/// Never destroyed, because static owners let go of their objects while the process exits.
std::vector<Object*>& unowned() {
    static auto* objects = new std::vector<Object*>();
    return *objects;
}

}  // namespace

Object::~Object() {
    if (presence_) *presence_ = Presence::Destroyed;
}

void Object::setRetired(bool retired) {
    retired_ = retired;
    if (presence_) *presence_ = retired ? Presence::Retired : Presence::Active;
}

void Object::retain() {
    if (owners_++ == 0 && managed_) setRetired(false);
}

void Object::release() {
    if (--owners_ > 0 || !managed_) return;
    setRetired(true);
    FramePool::hold(this);
}

const std::shared_ptr<Object::Presence>& Object::presence() const {
    if (!presence_) presence_ = std::make_shared<Presence>(retired_ ? Presence::Retired : Presence::Active);
    return presence_;
}

void FramePool::adopt(std::unique_ptr<Object> object) {
    object->managed_ = true;
    hold(object.release());
}

void FramePool::hold(Object* object) {
    if (!std::exchange(object->pooled_, true)) unowned().push_back(object);
}

void FramePool::drain() {
    // A destructor lets go of its members, which join the list while it is walked.
    auto& objects = unowned();
    for (size_t i = 0; i < objects.size(); ++i) {
        Object* object = objects[i];
        if (object->owners_ > 0) {
            object->pooled_ = false;
            continue;
        }
        delete object;
    }
    objects.clear();
}

}  // namespace engine
