// The demo program in a real window under Xvfb: it starts, shows the diagram
// with the red frame on the map, saves its picture and quits cleanly.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

bool IsReddish(QRgb Pixel) { return qRed(Pixel) > 150 && qGreen(Pixel) < 110 && qBlue(Pixel) < 110; }

TEST(DemoWindow, StartsInARealWindowShowsTheFrameAndQuits) {
  const QString XvfbRun = QStandardPaths::findExecutable("xvfb-run");
  ASSERT_FALSE(XvfbRun.isEmpty()) << "xvfb-run is installed by scripts/install-deps";
  QTemporaryDir Dir;
  const QString Shot = Dir.filePath("demo.png");
  QProcess Demo;
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  Environment.remove("QT_QPA_PLATFORM");  // a real X window, not offscreen
  Demo.setProcessEnvironment(Environment);
  Demo.start(XvfbRun, {"-a", "-s", "-screen 0 1280x900x24", KIV_DEMO_PROGRAM, "--count", "1000",
                       "--screenshot", Shot});
  ASSERT_TRUE(Demo.waitForFinished(120000)) << Demo.errorString().toStdString();
  const QString Output = QString::fromUtf8(Demo.readAllStandardOutput());
  ASSERT_EQ(Demo.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(Demo.exitCode(), 0) << Demo.readAllStandardError().toStdString();

  const QImage Picture(Shot);
  ASSERT_FALSE(Picture.isNull());
  EXPECT_EQ(Picture.size(), QSize(1280, 800));
  const QRegularExpressionMatch Frame =
      QRegularExpression("frame: (-?\\d+),(-?\\d+),(\\d+),(\\d+)").match(Output);
  ASSERT_TRUE(Frame.hasMatch()) << Output.toStdString();
  const int X = Frame.captured(1).toInt(), Y = Frame.captured(2).toInt(), W = Frame.captured(3).toInt();
  ASSERT_GT(W, 4);
  // The frame's top edge is red (20 % transparent over the map).
  int Red = 0;
  for (int I = 2; I < W - 2; ++I) Red += IsReddish(Picture.pixel(X + I, Y)) ? 1 : 0;
  EXPECT_GT(Red, (W - 4) * 3 / 4);
  // The tree shows shapes: more than a handful of colours on its side.
  QSet<QRgb> Colours;
  for (int Y = 60; Y < 780; Y += 4)
    for (int X = 0; X < 600; X += 4) Colours.insert(Picture.pixel(X, Y));
  EXPECT_GT(Colours.size(), 5);
}

}  // namespace
