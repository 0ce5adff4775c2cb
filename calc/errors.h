#pragma once

#include <stdexcept>
#include <string>

namespace calc {

// Every error carries the message that the user sees.
class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A text that is not a number of the kind asked for.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// An input that is a number, but one the chip or a list cannot take.
class ERangeError : public Exception {
  public:
    using Exception::Exception;
};

// Floating-point errors.
class EExternal : public Exception {
  public:
    using Exception::Exception;
};

class EMathError : public EExternal {
  public:
    using EExternal::EExternal;
};

class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EOverflow : public EMathError {
  public:
    EOverflow() : EMathError("Floating point overflow") {}
};

}  // namespace calc
