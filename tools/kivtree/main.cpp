// kivtree: draws tree diagrams without a display. Writes random diagrams
// (the demo's diagram) as stored forms or pictures, and renders stored-form
// diagrams and indented text trees to PNG, BMP, JPEG, tiles, SVG or PDF.
#include <QApplication>
#include <QTextStream>
#include <cstdio>
#include <exception>

#include "KivTreeArgs.h"
#include "KivTreeProgress.h"
#include "KivTreeRender.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/files/DiagramFileReader.h"
#include "kiv/tree/files/TreeFile.h"
#include "platform/KivRandom.h"
#include "random/RandomTree.h"

namespace {

// The tree control the diagrams live in; its width sizes the random shapes.
constexpr int TreeWidth = 1280;
constexpr int TreeHeight = 800;

enum TExitCode { ecDone = 0, ecFailure = 1, ecUsage = 2 };

// Only failures reach standard error: Qt's notes and warnings (a missing
// runtime folder, say) would break the one-line error contract.
void KeepSevereMessages(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
  if (Type == QtCriticalMsg || Type == QtFatalMsg)
    std::fprintf(stderr, "kivtree: %s\n", Message.simplified().toLocal8Bit().constData());
}

void PrintError(const QString& Message) {
  std::fprintf(stderr, "kivtree: %s\n", Message.simplified().toLocal8Bit().constData());
}

void RunRandom(kiv::TTree& Tree, const kivtree::TArguments& Args, kivtree::TProgress& Progress) {
  if (Args.Seed)
    kiv::RandSeed(*Args.Seed);
  else
    kiv::Randomize();
  Progress.Step(QStringLiteral("making %1 random shapes").arg(Args.Count));
  kiv::FillRandomTree(Tree, {.ShapeCount = Args.Count, .RandomConnections = Args.Connections});
  if (!Args.Picture.TilesFolder.isEmpty() || kivtree::IsPictureFile(Args.Output)) {
    kivtree::SaveWholePicture(Tree, Args.Output, Args.Picture,
                              [&](const QString& Step) { Progress.Step(Step); });
  } else {
    Progress.Step(QStringLiteral("writing ") + Args.Output);
    kiv::SaveTreeToFile(Tree, Args.Output);
  }
}

void RunRender(kiv::TTree& Tree, const kivtree::TArguments& Args, kivtree::TProgress& Progress) {
  Progress.Step(QStringLiteral("loading ") + Args.Input);
  kiv::LoadDiagramFile(Tree, Args.Input);
  if (Args.Expand) {
    Progress.Step(QStringLiteral("expanding"));
    Tree.FullExpandCollapse(true);
  }
  if (Args.Width) {
    Progress.Step(QStringLiteral("rendering ") + Args.Output);
    kivtree::SaveViewPicture(Tree, Args.Output, *Args.Width, *Args.Height, Args.OffsetX, Args.OffsetY,
                             Args.Picture.Zoom);
  } else {
    kivtree::SaveWholePicture(Tree, Args.Output, Args.Picture,
                              [&](const QString& Step) { Progress.Step(Step); });
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(KeepSevereMessages);
  QApplication App(argc, argv);
  kivtree::TArguments Args;
  try {
    Args = kivtree::ParseArguments(App.arguments().mid(1));
  } catch (const kivtree::EUsageError& E) {
    PrintError(QString::fromStdString(E.what()));
    return ecUsage;
  }
  if (Args.Command == kivtree::TCommand::Help || Args.Command == kivtree::TCommand::Version) {
    QTextStream(stdout) << (Args.Command == kivtree::TCommand::Help ? kivtree::UsageText()
                                                                    : kivtree::VersionText());
    return ecDone;
  }
  try {
    // A folder of tiles is made in a folder that exists.
    kivtree::CheckOutputFolder(Args.Output.isEmpty() ? Args.Picture.TilesFolder : Args.Output);
    kivtree::TProgress Progress(stderr, kivtree::TProgress::ForTerminal());
    kiv::TTree Tree(nullptr);
    Tree.SetBounds(0, 0, TreeWidth, TreeHeight);
    if (Args.Command == kivtree::TCommand::Random)
      RunRandom(Tree, Args, Progress);
    else
      RunRender(Tree, Args, Progress);
  } catch (const std::exception& E) {
    PrintError(QString::fromStdString(E.what()));
    return ecFailure;
  } catch (...) {
    PrintError(QStringLiteral("unexpected failure"));
    return ecFailure;
  }
  return ecDone;
}
