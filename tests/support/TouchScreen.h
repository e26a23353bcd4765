#pragma once
// A touch screen that tests send touch input through. QTest registers the
// device but leaves deleting it to the caller; this owns it.
#include <QPointingDevice>
#include <QTest>
#include <memory>

namespace kiv::test {

struct TTouchScreen {
  std::unique_ptr<QPointingDevice> Device{QTest::createTouchDevice()};
  operator QPointingDevice*() const { return Device.get(); }
};

}  // namespace kiv::test
