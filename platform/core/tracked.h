#pragma once

#include <memory>

namespace lr {

/// Base of everything the engine owns and others may point at (objects, components).
/// It carries a lifetime token: `Ref<T>` watches it and reads null once the owner is gone,
/// so a component can hold on to another object without ever dangling.
class Tracked {
public:
    /// A fresh token; it expires when the object is destroyed.
    Tracked() : token_(std::make_shared<char>(0)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    /// The token Ref<T> watches.
    std::weak_ptr<const void> lifetimeToken() const { return token_; }

private:
    std::shared_ptr<const void> token_;
};

/// A checked, non-owning reference to an engine-owned object or component. It reads null
/// after the target is destroyed. Cheap to copy; check it every time it is used.
template <class T>
class Ref {
public:
    /// Empty, or watching `target` (which may be null).
    Ref() = default;
    Ref(T* target) : ptr_(target) {  // NOLINT: implicit on purpose, like a pointer
        if (target) token_ = target->lifetimeToken();
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT

    /// The target, or null once it is destroyed (or when empty). operator* needs a live
    /// target; check first.
    T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    /// Whether the target is still there.
    explicit operator bool() const { return get() != nullptr; }
    /// Equal when both read the same target now (two dead references are equal).
    bool operator==(const Ref& other) const { return get() == other.get(); }
    /// Empties the reference.
    void reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace lr
