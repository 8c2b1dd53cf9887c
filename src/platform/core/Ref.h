#pragma once

#include "platform/core/Lifetime.h"

#include <memory>

namespace lodestar {

// Weak handle to an engine object: reads as none once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Qualified, so a type with a member of its own named lifetime (a particle system) still works.
    Ref(T* object) : object_(object), life_(object != nullptr ? object->Object::lifetime() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return life_ != nullptr && life_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<Lifetime> life_;
};

}  // namespace lodestar
