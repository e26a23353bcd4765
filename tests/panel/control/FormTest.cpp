// A form window: its size is what panels created on it start from.
#include <gtest/gtest.h>

#include <QWidget>

#include "kiv/panel/control/KivForm.h"

namespace kiv {
namespace {

TEST(FormTest, SizeIsTheWindowSize) {
  TKivForm Form;
  Form.SetSize(1000, 800);
  EXPECT_EQ(Form.Width(), 1000);
  EXPECT_EQ(Form.Height(), 800);
  EXPECT_EQ(Form.Widget()->size(), QSize(1000, 800));
}

}  // namespace
}  // namespace kiv
