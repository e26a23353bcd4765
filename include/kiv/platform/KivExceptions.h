#pragma once
// The library's exception family.
#include <stdexcept>
#include <string>

namespace kiv {

class EKivError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Assign between unrelated classes: "Cannot assign a %s to a %s".
class EConvertError : public EKivError {
 public:
  using EKivError::EKivError;
};

// An operation that a canvas class does not implement.
class EAbstractError : public EKivError {
 public:
  using EKivError::EKivError;
};

// A broken internal invariant detected at run time (raised in every build).
class EAssertionFailed : public EKivError {
 public:
  using EKivError::EKivError;
};

// A component name that is not an identifier or is already taken.
class EComponentError : public EKivError {
 public:
  using EKivError::EKivError;
};

// Bad input in a stored form; the message names the line.
class EReadError : public EKivError {
 public:
  using EKivError::EKivError;
};

// A file that cannot be read or written.
class EFileError : public EKivError {
 public:
  using EKivError::EKivError;
};

// An index or value outside its allowed range.
class ERangeError : public EKivError {
 public:
  using EKivError::EKivError;
};

}  // namespace kiv
