#pragma once

#include <cassert>
#include <concepts>
#include <memory>

namespace orvik {

// Refers to a display object. Once the object is removed the handle reads as false, yet stays safe to use:
// the object keeps its last values, and changing it shows nothing.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<T> object) : object_(std::move(object)) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : object_(other.object_) {}

    explicit operator bool() const { return object_ && !object_->IsRemoved(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(object_ && "this handle was never given an object");
        return *object_;
    }
    bool operator==(const Handle&) const = default;

private:
    template <class>
    friend class Handle;

    std::shared_ptr<T> object_;
};

}  // namespace orvik
