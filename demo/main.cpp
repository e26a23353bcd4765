// The demo program: the random diagram (or the one of --open) beside its
// navigator, in a maximized window; with --screenshot, the window is rendered
// off-screen into a picture.
#include <QApplication>
#include <QImageWriter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <utility>

#include "DemoOptions.h"
#include "FormTreeNavigator.h"
#include "kiv/navigator/TreeNavigator.h"
#include "kiv/tools/rectangle/RectangleTool.h"
#include "platform/KivRandom.h"

namespace {

// Lets the window paint until its first map is in place, then once more for
// the tree's repaint that the map queues.
void SettleFirstFrame(kiv::TFormTreeNavigator& Form) {
  for (int Pass = 0; Pass < 50 && Form.Navigator().BackImage().IsEmpty(); ++Pass) {
    Form.Widget()->grab();
    QApplication::processEvents();
  }
  QApplication::processEvents();
}

int SaveScreenshot(kiv::TFormTreeNavigator& Form, const QString& FileName) {
  Form.Widget()->resize(1280, 800);
  Form.Widget()->show();
  SettleFirstFrame(Form);
  QImageWriter Writer(FileName);
  if (!Writer.write(Form.Widget()->grab().toImage())) {
    std::fprintf(stderr, "KivTree_Navigator_FMX: cannot write %s: %s\n", qPrintable(FileName),
                 qPrintable(Writer.errorString()));
    return 1;
  }
  // Where the frame is, in window pixels, for whoever checks the picture.
  const kiv::TRectangleTool& Frame = Form.Navigator().Selector();
  const QPoint At = Form.Navigator().Widget()->mapTo(Form.Widget(), QPoint(Frame.Left(), Frame.Top()));
  std::printf("screenshot: %s\nframe: %d,%d,%d,%d\n", qPrintable(FileName), At.x(), At.y(), Frame.Width(),
              Frame.Height());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  kiv::TDemoOptions Options;
  try {
    Options = kiv::ParseDemoOptions(QApplication::arguments());
  } catch (const std::invalid_argument& E) {
    std::fprintf(stderr, "KivTree_Navigator_FMX: %s\n", E.what());
    return 2;
  }
  kiv::Randomize();
  kiv::TFormTreeNavigator Form(Options.OpenFile ? 0 : Options.ShapeCount);
  // A file that cannot be read leaves the demo running with the random
  // diagram it shows without one. An empty file shows an empty diagram, and
  // says so.
  std::optional<QString> OpenFailure, OpenNote;
  if (Options.OpenFile) {
    auto Ask = std::exchange(Form.OnConfirmEmpty, [&OpenNote](const QString& Message) {
      OpenNote = Message;
      return true;
    });
    OpenFailure = Form.OpenDiagram(*Options.OpenFile);
    Form.OnConfirmEmpty = std::move(Ask);
    if (OpenFailure) Form.ShowRandomDiagram(Options.ShapeCount);
  }
  const std::optional<QString> Word = OpenFailure ? OpenFailure : OpenNote;
  if (Options.ScreenshotFile) {
    if (Word) std::fprintf(stderr, "KivTree_Navigator_FMX: %s\n", qPrintable(Word->simplified()));
    const int Saved = SaveScreenshot(Form, *Options.ScreenshotFile);
    return Saved != 0 ? Saved : OpenFailure ? 1 : 0;
  }
  Form.Widget()->showMaximized();
  if (Word) QTimer::singleShot(0, Form.Widget(), [&Form, Word] { Form.OnOpenFailed(*Word); });
  return App.exec();
}
