#pragma once

#include <memory>

namespace lr {

/// Base of everything the engine owns and others may point at (objects, components).
/// It carries a lifetime token: `Ref<T>` watches it and reads null once the owner is gone,
/// so a component can hold on to another object without ever dangling.
class Tracked {
public:
    Tracked() : token_(std::make_shared<char>(0)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    std::weak_ptr<const void> lifetimeToken() const { return token_; }

private:
    std::shared_ptr<const void> token_;
};

/// A checked, non-owning reference to an engine-owned object or component. It reads null
/// after the target is destroyed. Cheap to copy; check it every time it is used.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : ptr_(target) {  // NOLINT: implicit on purpose, like a pointer
        if (target) token_ = target->lifetimeToken();
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT

    T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    void reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace lr
