#pragma once

#include <QString>
#include <variant>

namespace kalvo {

// Why something could not be done, worded for the trace output.
struct Error {
    QString message;
};

// A value or the reason why there is none. Readers of outside data return this and never throw.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Error error) : m_state(std::move(error)) {}

    explicit operator bool() const { return m_state.index() == 0; }
    T& operator*() { return std::get<0>(m_state); }
    const T& operator*() const { return std::get<0>(m_state); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const Error& error() const { return std::get<1>(m_state); }

private:
    std::variant<T, Error> m_state;
};

// The result of work that yields no value.
using Done = std::monostate;
using Status = Result<Done>;

}  // namespace kalvo
