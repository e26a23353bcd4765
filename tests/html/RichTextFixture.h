#pragma once
// Starts every rich-text test with empty shared stacks, no picture hooks and a
// fresh test canvas; a small PNG for picture tests.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "RichTextTestCanvas.h"
#include "html/RichTextImages.h"
#include "html/RichTextStacks.h"
#include "kiv/html/RichText.h"

namespace kiv {

// A 4 x 3 PNG file's bytes.
inline QByteArray SmallPng() {
  QImage Image(4, 3, QImage::Format_ARGB32);
  Image.fill(Qt::blue);
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  Image.save(&Buffer, "PNG");
  return Bytes;
}

class RichTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RichTextStacks().Styles.Clear();
    RichTextStacks().Fonts.Clear();
  }
  void TearDown() override {
    SetUp();
    SetRichTextImageHooks({}, {});
  }

  std::vector<std::string> Draw(const QString& Text, float X = 10, float Y = 20) {
    RichTextDraw(Canvas, Text, X, Y);
    return Canvas.DescribedTexts();
  }

  TRichTextTestCanvas Canvas;
};

}  // namespace kiv
