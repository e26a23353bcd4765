// kivtree's progress line: the step and the time once the delay is over, on
// one line ended when the work ends; nothing at all when not shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QUuid>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "KivTreeProgress.h"

namespace {

using namespace std::chrono_literals;

// A file the progress writes to, read back separately.
class TProgressFile {
 public:
  TProgressFile() : FOut(std::fopen(FPath.c_str(), "w")) {}
  ~TProgressFile() {
    std::fclose(FOut);
    std::remove(FPath.c_str());
  }
  std::FILE* Out() const { return FOut; }
  std::string Text() const {
    std::ifstream In(FPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
  }

 private:
  const std::string FPath = QDir::temp().filePath(QUuid::createUuid().toString(QUuid::Id128)).toStdString();
  std::FILE* FOut;
};

TEST(KivTreeProgress, ShowsTheStepOnceTheDelayIsOver) {
  const TProgressFile File;
  {
    kivtree::TProgress Progress(File.Out(), true, 0ms);
    Progress.Step(QStringLiteral("loading big.txt"));
    // The ticker writes at one of its next ticks.
    for (int Wait = 0; Wait < 200 && File.Text().empty(); ++Wait) std::this_thread::sleep_for(50ms);
  }
  const std::string Text = File.Text();
  ASSERT_FALSE(Text.empty());
  EXPECT_EQ(Text.rfind("\rkivtree: loading big.txt", 0), 0u) << Text;
  EXPECT_NE(Text.find(" s"), std::string::npos) << Text;
  EXPECT_EQ(Text.back(), '\n');
}

TEST(KivTreeProgress, ShowsNothingWhenNotShownOrBeforeTheDelay) {
  for (bool Shown : {false, true}) {
    const TProgressFile File;
    {
      kivtree::TProgress Progress(File.Out(), Shown, Shown ? 1h : 0ms);
      Progress.Step(QStringLiteral("rendering out.png"));
      std::this_thread::sleep_for(300ms);
    }
    EXPECT_EQ(File.Text(), "") << "shown " << Shown;
  }
}

}  // namespace
