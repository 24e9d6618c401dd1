#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace q3 {

/// Base of everything held by a `Ref`. The count starts at one, which `make` hands to the first `Ref`;
/// so an object may take handles to itself while it is still being constructed.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    [[nodiscard]] int refCount() const { return mRefCount; }

private:
    template <class>
    friend class Ref;

    void addRef() const { ++mRefCount; }
    void dropRef() const;

    mutable int mRefCount = 1;
};

[[noreturn]] void throwEmptyHandle();
[[noreturn]] void throwWrongType(const std::type_info& wanted);

/// A counted handle. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : mObject(object) { retain(); }
    Ref(T& object) : Ref(&object) {}
    Ref(const Ref& other) : Ref(other.mObject) {}
    Ref(Ref&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    ~Ref() {
        if (mObject)
            static_cast<const RefCounted*>(mObject)->dropRef();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(mObject, other.mObject);
        return *this;
    }

    T& operator*() const {
        if (!mObject)
            throwEmptyHandle();
        return *mObject;
    }
    T* operator->() const { return &**this; }
    [[nodiscard]] T* get() const { return mObject; }
    explicit operator bool() const { return mObject != nullptr; }

    /// The object as a `U`; empty when it is something else.
    template <class U>
    [[nodiscard]] Ref<U> as() const {
        return dynamic_cast<U*>(mObject);
    }

    /// The object as a `U`; throws when it is something else.
    template <class U>
    [[nodiscard]] Ref<U> cast() const {
        U* object = dynamic_cast<U*>(&**this);
        if (!object)
            throwWrongType(typeid(U));
        return object;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return mObject == other.get();
    }
    bool operator==(const T* other) const { return mObject == other; }

private:
    template <class U, class... Args>
    friend Ref<U> make(Args&&...);

    void retain() const {
        if (mObject)
            static_cast<const RefCounted*>(mObject)->addRef();
    }

    T* mObject = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> ref;
    ref.mObject = std::make_unique<T>(std::forward<Args>(args)...).release();
    return ref;
}

} // namespace q3
