// Results of DOS services: a value or the DOS error code that the call returned.
#pragma once

#include <cstdint>
#include <utility>
#include <variant>

namespace dos {

// The DOS error codes that this layer reports (the numbers are those of interrupt 21h).
enum class Error : std::uint16_t {
    InvalidFunction = 1,
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidHandle = 6,
    InvalidAccessMode = 12,
    InvalidDrive = 15,
    NotSameDevice = 17,
    NoMoreFiles = 18,
    WriteFault = 29,
    ReadFault = 30,
    GeneralFailure = 31,
    DiskFull = 39,
    FileExists = 80,
};

template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(error) {}

    bool Ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return Ok(); }
    const T& Value() const& { return std::get<T>(state_); }
    T&& Value() && { return std::get<T>(std::move(state_)); }
    const T& operator*() const& { return Value(); }
    const T* operator->() const { return &Value(); }
    Error ErrorCode() const { return std::get<Error>(state_); }

  private:
    std::variant<T, Error> state_;
};

class [[nodiscard]] Status {
  public:
    Status() = default;
    Status(Error error) : error_(error), failed_(true) {}

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    Error ErrorCode() const { return error_; }

  private:
    Error error_ = Error::GeneralFailure;
    bool failed_ = false;
};

}  // namespace dos
