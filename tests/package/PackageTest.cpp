// The library as a user gets it: this build installed into a temporary prefix,
// the example program configured, built and run against it, and the example
// configured against the checkout itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <utility>

namespace {

struct TRun {
  int ExitCode = -1;
  QString Output;
};

// Runs Program to its end (at most ten minutes), both output streams merged.
TRun RunProgram(const QString& Program, const QStringList& Arguments) {
  QProcess Process;
  Process.setProcessChannelMode(QProcess::MergedChannels);
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  Process.setProcessEnvironment(Environment);
  Process.start(Program, Arguments);
  const bool Finished = Process.waitForFinished(600000);
  TRun Result{Finished && Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1,
              QString::fromLocal8Bit(Process.readAll())};
  if (!Finished) Process.kill();
  return Result;
}

TRun RunCMake(const QStringList& Arguments) { return RunProgram(QStringLiteral(KIV_CMAKE), Arguments); }

// Configures examples/tree_window into BuildDir with the extra definitions,
// linking with the sanitizer runtimes when this build is sanitized.
TRun ConfigureExample(const QString& BuildDir, const QStringList& Definitions) {
  QStringList Arguments{"-S",
                        QStringLiteral(KIV_SOURCE_DIR "/examples/tree_window"),
                        "-B",
                        BuildDir,
                        "-G",
                        QStringLiteral(KIV_GENERATOR),
                        "-DCMAKE_CXX_COMPILER=" KIV_CXX_COMPILER,
                        "-DCMAKE_CXX_COMPILER_LAUNCHER=" KIV_COMPILER_LAUNCHER,
                        "-DCMAKE_EXE_LINKER_FLAGS=" KIV_EXE_LINKER_FLAGS,
                        "-DCMAKE_BUILD_TYPE=RelWithDebInfo"};
  return RunCMake(Arguments + Definitions);
}

QString ReadText(const QString& Path) {
  QFile File(Path);
  return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
}

// The files under Root, as paths relative to it.
QStringList FilesUnder(const QString& Root) {
  QStringList Files;
  QDirIterator It(Root, QDir::Files, QDirIterator::Subdirectories);
  while (It.hasNext()) Files << QDir(Root).relativeFilePath(It.next());
  return Files;
}

// The installation is made once and shared by the tests of the suite.
class PackageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Prefix = new QTemporaryDir();
    Install = new TRun(RunCMake({"--install", QStringLiteral(KIV_BUILD_DIR), "--prefix", Prefix->path()}));
  }
  static void TearDownTestSuite() {
    delete Install;
    delete Prefix;
  }
  void SetUp() override { ASSERT_EQ(Install->ExitCode, 0) << Install->Output.toStdString(); }

  static QString Installed(const QString& Relative) { return Prefix->filePath(Relative); }
  // The one installed file of that name, wherever the platform's folders put it.
  static QString FindInstalled(const QString& Name) {
    const QStringList Found =
        FilesUnder(Prefix->path())
            .filter(QRegularExpression("(^|/)" + QRegularExpression::escape(Name) + "$"));
    return Found.size() == 1 ? Installed(Found.first()) : QString();
  }

  static inline QTemporaryDir* Prefix = nullptr;
  static inline TRun* Install = nullptr;
};

TEST_F(PackageTest, InstallsLibrariesHeadersByModuleTheCommandAndThePackageConfig) {
  const char* Headers[] = {
      "include/kiv/platform/KivTypes.h",        "include/kiv/component/Component.h",
      "include/kiv/canvas/contract/Canvas3D.h", "include/kiv/html/RichText.h",
      "include/kiv/panel/control/KivPanel.h",   "include/kiv/tree/Tree.h",
      "include/kiv/tree/node/TreeNodeShape.h",  "include/kiv/tree/connection/TreeConnection.h",
      "include/kiv/chart/host/Chart.h",         "include/kiv/tools/rectangle/RectangleTool.h",
      "include/kiv/navigator/TreeNavigator.h"};
  for (const char* Header : Headers) EXPECT_TRUE(QFile::exists(Installed(Header))) << Header;
  EXPECT_TRUE(QFileInfo(Installed("bin/kivtree")).isExecutable());
  const char* Files[] = {"libkiv_platform.a",
                         "libkiv_component.a",
                         "libkiv_canvas.a",
                         "libkiv_html.a",
                         "libkiv_panel.a",
                         "libkiv_tree.a",
                         "libkiv_chart.a",
                         "libkiv_tools.a",
                         "libkiv_navigator.a",
                         "KivTreeConfig.cmake",
                         "KivTreeConfigVersion.cmake",
                         "KivTreeTargets.cmake",
                         "RichTextRegistration.cpp"};
  for (const char* Name : Files) EXPECT_FALSE(FindInstalled(Name).isEmpty()) << Name;
  // Only headers go under include/, and the demo's parts and the random
  // diagram are not part of the package.
  const QStringList Included = FilesUnder(Installed("include"));
  EXPECT_EQ(Included.filter(QRegularExpression("\\.h$")).size(), Included.size())
      << Included.join(' ').toStdString();
  for (const char* Internal : {"demo", "random"})
    EXPECT_FALSE(QFile::exists(Installed("include/kiv/") + Internal)) << Internal;
  for (const char* Internal : {"libkiv_demo_form.a", "libkiv_random.a"})
    EXPECT_TRUE(FindInstalled(Internal).isEmpty()) << Internal;
  // The inside of the modules stays inside: the canvas's Qt painter, the
  // tree's paint index, its parts and the rich text's tag stacks.
  for (const char* Private :
       {"canvas/qt/KivCanvas3D.h", "tree/paint/TreePaintIndex.h", "tree/viewport/TreeViewport.h",
        "tree/mouse/TreeMouseEditor.h", "html/RichTextStacks.h"})
    EXPECT_FALSE(QFile::exists(Installed("include/kiv/") + Private)) << Private;
}

TEST_F(PackageTest, ExportsOneTargetPerModule) {
  const QString Targets = ReadText(FindInstalled("KivTreeTargets.cmake"));
  for (const char* Module :
       {"platform", "component", "canvas", "html", "panel", "tree", "chart", "tools", "navigator"})
    EXPECT_TRUE(Targets.contains(QStringLiteral("add_library(KivTree::%1 ").arg(Module))) << Module;
}

// Every header of the project that an installed header includes is spelled
// "kiv/..." and installed: none reaches a private header of a module.
TEST_F(PackageTest, EveryProjectHeaderThatAnInstalledHeaderIncludesIsInstalled) {
  static const QRegularExpression Include(QStringLiteral("^#include (?:\"([^\"]+)\"|<(kiv/[^>]+)>)"),
                                          QRegularExpression::MultilineOption);
  const QString Root = Installed("include");
  const QStringList Headers = FilesUnder(Root);
  ASSERT_GT(Headers.size(), 50);
  for (const QString& Header : Headers) {
    auto Matches = Include.globalMatch(ReadText(QDir(Root).filePath(Header)));
    while (Matches.hasNext()) {
      const QRegularExpressionMatch Match = Matches.next();
      const QString Included = Match.captured(1).isEmpty() ? Match.captured(2) : Match.captured(1);
      EXPECT_TRUE(QFile::exists(QDir(Root).filePath(Included)))
          << Header.toStdString() << " includes " << Included.toStdString();
    }
  }
}

TEST_F(PackageTest, TheInstalledCommandRendersADiagram) {
  QTemporaryDir Work;
  const QString Input = Work.filePath("tree.txt"), Output = Work.filePath("tree.png");
  {
    QFile File(Input);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("root\n child\n");
  }
  const TRun Render = RunProgram(Installed("bin/kivtree"), {"render", Input, "--out", Output});
  ASSERT_EQ(Render.ExitCode, 0) << Render.Output.toStdString();
  const QImage Picture(Output);
  EXPECT_FALSE(Picture.isNull());
  EXPECT_GT(Picture.width(), 10);
}

bool IsNear(QRgb Pixel, QRgb Colour) {
  return std::abs(qRed(Pixel) - qRed(Colour)) < 8 && std::abs(qGreen(Pixel) - qGreen(Colour)) < 8 &&
         std::abs(qBlue(Pixel) - qBlue(Colour)) < 8;
}

// Rows of the picture holding Colour, and the first of them (-1 for none).
std::pair<int, int> RowsHolding(const QImage& Picture, QRgb Colour) {
  int Rows = 0, First = -1;
  for (int Y = 0; Y < Picture.height(); ++Y)
    for (int X = 0; X < Picture.width(); ++X)
      if (IsNear(Picture.pixel(X, Y), Colour)) {
        if (First < 0) First = Y;
        ++Rows;
        break;
      }
  return {Rows, First};
}

TEST_F(PackageTest, TheExampleBuildsAgainstTheInstalledPackageAndShowsTheTreeInItsWindow) {
  QTemporaryDir Work;
  const QString BuildDir = Work.filePath("build");
  const TRun Configure = ConfigureExample(BuildDir, {"-DCMAKE_PREFIX_PATH=" + Prefix->path()});
  ASSERT_EQ(Configure.ExitCode, 0) << Configure.Output.toStdString();
  const TRun Build = RunCMake({"--build", BuildDir});
  ASSERT_EQ(Build.ExitCode, 0) << Build.Output.toStdString();

  const QString Picture = Work.filePath("window.png");
  const TRun Show = RunProgram(QDir(BuildDir).filePath("tree_window"), {Picture});
  ASSERT_EQ(Show.ExitCode, 0) << Show.Output.toStdString();
  const QImage Window(Picture);
  ASSERT_EQ(Window.size(), QSize(480, 360));
  // The root shape, sky blue (a QColor), is drawn in the tree, below the
  // title; the other shapes are yellow (Qt::yellow), set by a slot connected
  // to the tree's shapeAdded signal.
  const auto [BlueRows, FirstBlueRow] = RowsHolding(Window, qRgb(0x90, 0xCA, 0xF9));
  EXPECT_GT(BlueRows, 5);
  EXPECT_GT(FirstBlueRow, 10);
  EXPECT_GT(RowsHolding(Window, qRgb(0xFF, 0xFF, 0x00)).first, 5);
}

// The names of the targets that a configured build folder holds, from CMake's
// file API (queried before configuring).
QStringList TargetNames(const QString& BuildDir) {
  const QDir Reply(QDir(BuildDir).filePath(".cmake/api/v1/reply"));
  const QStringList Models = Reply.entryList({"codemodel-v2-*.json"}, QDir::Files);
  if (Models.size() != 1) return {};
  const QJsonObject Model =
      QJsonDocument::fromJson(ReadText(Reply.filePath(Models.first())).toUtf8()).object();
  QStringList Names;
  for (const QJsonValue& Target : Model["configurations"].toArray().first()["targets"].toArray())
    Names << Target["name"].toString();
  return Names;
}

TEST_F(PackageTest, TheExampleConfiguresAgainstACheckoutWithoutItsTestsAndBenchmarks) {
  QTemporaryDir Work;
  const QString BuildDir = Work.filePath("build");
  ASSERT_TRUE(QDir().mkpath(QDir(BuildDir).filePath(".cmake/api/v1/query")));
  QFile(QDir(BuildDir).filePath(".cmake/api/v1/query/codemodel-v2")).open(QIODevice::WriteOnly);
  const TRun Configure = ConfigureExample(BuildDir, {"-DKIVTREE_SOURCE_DIR=" KIV_SOURCE_DIR});
  ASSERT_EQ(Configure.ExitCode, 0) << Configure.Output.toStdString();
  const QStringList Targets = TargetNames(BuildDir);
  for (const char* Wanted : {"tree_window", "kiv_tree", "kiv_platform"})
    EXPECT_TRUE(Targets.contains(Wanted)) << Wanted << " in " << Targets.join(' ').toStdString();
  for (const char* Unwanted : {"package_tests", "bench_tree", "kivtree"})
    EXPECT_FALSE(Targets.contains(Unwanted)) << Unwanted;
}

}  // namespace
