// A value, or the one-line message that tells the user why there is none.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace fonttool {

struct Failure {
    std::string message;
};

template <class T>
class [[nodiscard]] Outcome {
  public:
    Outcome(T value) : value_(std::move(value)) {}
    Outcome(Failure failure) : message_(std::move(failure.message)) {}

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    const std::string& Message() const { return message_; }

  private:
    std::optional<T> value_;
    std::string message_;
};

// What an operation that has no value of its own gives back when it succeeded.
struct Done {};

}  // namespace fonttool
