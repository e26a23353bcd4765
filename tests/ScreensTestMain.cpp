// Test entry for tests that move windows between screens: the offscreen
// platform with two screens side by side (tests/support/TwoScreens.json),
// "one" of device pixel ratio 1 and "two" of ratio 2.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KIV_TWO_SCREENS);
  qputenv("QT_SCREEN_SCALE_FACTORS", "one=1;two=2");
  QApplication App(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
