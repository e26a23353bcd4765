#pragma once
// Input drawn from a fixed-seed generator for the tree's random tests: points
// over the widget and the modifier keys held with them.
#include <QPoint>
#include <Qt>
#include <random>

#include "InputFixture.h"

namespace kiv::test {

class TRandomInput {
 public:
  explicit TRandomInput(unsigned Seed) : FGenerator(Seed) {}

  unsigned operator()() { return FGenerator(); }
  QPoint AnyPoint() {
    const int X = int(FGenerator() % ViewWidth);
    return {X, int(FGenerator() % ViewHeight)};
  }
  // Shift and Ctrl a quarter of the time each, Alt an eighth.
  Qt::KeyboardModifiers AnyKeys() {
    Qt::KeyboardModifiers Keys;
    if (FGenerator() % 4 == 0) Keys |= Qt::ShiftModifier;
    if (FGenerator() % 4 == 0) Keys |= Qt::ControlModifier;
    if (FGenerator() % 8 == 0) Keys |= Qt::AltModifier;
    return Keys;
  }

 private:
  std::mt19937 FGenerator;
};

}  // namespace kiv::test
