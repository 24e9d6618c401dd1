#pragma once

#include <typeinfo>

namespace q3 {

[[noreturn]] void throwNoInstance(const std::type_info& type);

/// Makes a service reachable by its name for as long as it lives. The application owns the object; only
/// this pointer is static, so nothing outlives a run and a test can quit and start again.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    [[nodiscard]] static bool exists() { return sInstance != nullptr; }

    [[nodiscard]] static T& instance() {
        if (!sInstance)
            throwNoInstance(typeid(T));
        return static_cast<T&>(*sInstance);
    }

protected:
    Current() { sInstance = this; }
    ~Current() {
        if (sInstance == this)
            sInstance = nullptr;
    }

private:
    static inline Current* sInstance = nullptr;
};

} // namespace q3
