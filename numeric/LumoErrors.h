// The library's exception family: maths errors (with the floating-point faults as descendants)
// and conversion errors from parsing.
#pragma once

#include <stdexcept>
#include <string>

namespace lumo {

// A calculation failed; what() is the message the user sees.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Invalid operation in the floating-point arithmetic (0/0, ln of a negative, sqrt of a negative).
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// A finite non-zero value divided by zero (also ln 0).
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

// A result beyond the Extended range.
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// Text that is no number, raised by parsing only when the caller asks for it.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A well-formed number beyond the Extended range.
class EConvertRangeError : public EConvertError {
public:
    using EConvertError::EConvertError;
};

} // namespace lumo
