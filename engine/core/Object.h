#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// The base of everything whose lifetime the engine manages.
///
/// An object is made by `make`, owned by any number of `Ref`s (a parent node holds one) and observed by `Weak`s.
/// **Nothing is destroyed in the middle of a frame**: an object without an owner lingers until the frame's end. A plain
/// pointer is therefore good for the rest of the frame, and a handler may remove its own screen and go on running.
///
/// An object that was not made by `make`, such as a static singleton, may be observed too; it is never freed.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The second step of construction, in which virtual calls work. False makes `make` yield null.
    virtual bool init() { return true; }

    /// True once the object was removed from its parent or lost its last owner, until it is taken again.
    bool isRetired() const { return retired_; }

protected:
    void setRetired(bool retired);

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    friend class FramePool;

    enum class Presence { Active, Retired, Destroyed };

    void retain();
    void release();
    const std::shared_ptr<Presence>& presence() const;

    mutable std::shared_ptr<Presence> presence_;
    int owners_ = 0;
    bool managed_ = false;
    bool pooled_ = false;
    bool retired_ = false;
};

/// Holds the objects that have no owner until the frame ends.
class FramePool {
public:
    static void adopt(std::unique_ptr<Object> object);
    /// Frees every object that is still without an owner. The director calls this at the end of a frame.
    static void drain();

private:
    friend class Object;
    static void hold(Object* object);
};

/// Constructs a `T`, runs its `init` and yields it, or null when that fails. It is freed at the end of the frame unless
/// a parent or a `Ref` takes it.
template <class T, class... Args>
T* make(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* object = owned.get();
    FramePool::adopt(std::move(owned));
    return static_cast<Object*>(object)->init() ? object : nullptr;
}

/// Owns an object. `T` may be incomplete wherever no new pointer is assigned.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : pointer_(pointer), object_(pointer) { retain(); }
    Ref(const Ref& other) : pointer_(other.pointer_), object_(other.object_) { retain(); }
    Ref(Ref&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }
    void reset() { *this = Ref(); }

private:
    void retain() {
        if (object_) object_->retain();
    }

    T* pointer_ = nullptr;
    Object* object_ = nullptr;
};

/// Observes an object, and reads null from the moment it is retired: a popup that removed itself is forgotten at once.
/// `T` may be incomplete wherever no new pointer is assigned.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : pointer_(pointer) {
        if (pointer) presence_ = static_cast<const Object*>(pointer)->presence();
    }

    T* get() const { return presence_ && *presence_ == Object::Presence::Active ? pointer_ : nullptr; }
    /// The object as long as it exists, also when it is retired.
    T* getEvenIfRetired() const { return expired() ? nullptr : pointer_; }
    /// True when the object is gone for good; a retired one may still come back.
    bool expired() const { return !presence_ || *presence_ == Object::Presence::Destroyed; }

    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    void reset() { *this = Weak(); }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<const Object::Presence> presence_;
};

}  // namespace engine
