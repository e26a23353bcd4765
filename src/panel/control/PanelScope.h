#pragma once
// Scope guards of the drawing pass: whatever a pass switches is switched back
// when it ends, also when an exception leaves it.
#include <utility>

namespace kiv {

/// Sets Field to Value and puts the old value back at the end of the scope.
template <class T>
class TTemporaryValue {
 public:
  TTemporaryValue(T& Field, T Value) : FField(Field), FSaved(std::exchange(Field, std::move(Value))) {}
  ~TTemporaryValue() { FField = std::move(FSaved); }
  TTemporaryValue(const TTemporaryValue&) = delete;
  TTemporaryValue& operator=(const TTemporaryValue&) = delete;

 private:
  T& FField;
  T FSaved;
};

/// Runs Action at the end of the scope.
template <class F>
class TScopeExit {
 public:
  explicit TScopeExit(F Action) : FAction(std::move(Action)) {}
  ~TScopeExit() { FAction(); }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

 private:
  F FAction;
};

}  // namespace kiv
