#pragma once

#include <utility>

namespace kalvo {

// Base of a process-wide service that tests can replace. T supplies `static T& standard()`.
template <typename T>
class Service {
public:
    virtual ~Service() = default;

    static T& instance() { return s_replacement ? *s_replacement : T::standard(); }

    // Makes `instance()` return the given object for as long as this guard lives.
    class Replacement {
    public:
        explicit Replacement(T& service) : m_previous(std::exchange(s_replacement, &service)) {}
        ~Replacement() { s_replacement = m_previous; }
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;

    private:
        T* m_previous;
    };

private:
    static inline T* s_replacement = nullptr;
};

}  // namespace kalvo
