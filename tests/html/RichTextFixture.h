#pragma once
// Starts every rich-text test with empty shared stacks and a fresh test canvas.
#include <gtest/gtest.h>

#include "RichText.h"
#include "RichTextStacks.h"
#include "RichTextTestCanvas.h"

namespace kiv {

class RichTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RichTextStacks().Styles.Clear();
    RichTextStacks().Fonts.Clear();
  }
  void TearDown() override { SetUp(); }

  std::vector<std::string> Draw(const QString& Text, float X = 10, float Y = 20) {
    RichTextDraw(Canvas, Text, X, Y);
    return Canvas.DescribedTexts();
  }

  TRichTextTestCanvas Canvas;
};

}  // namespace kiv
