#pragma once
// A value of the wrong kind or out of range for a property. The stored-form
// reader catches it and raises EReadError with the line number.
#include <string>

#include "kiv/platform/KivExceptions.h"

namespace kiv {

class EPropertyValueError : public EKivError {
 public:
  // Expected: what the property accepts, e.g. "an integer" or "a value in 0..100".
  explicit EPropertyValueError(const std::string& Expected)
      : EKivError("expected " + Expected), FExpected(Expected) {}
  const std::string& Expected() const { return FExpected; }

 private:
  std::string FExpected;
};

}  // namespace kiv
