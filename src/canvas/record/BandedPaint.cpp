// Banded drawing: record, cut the image where the recorded work is evenly
// shared, and draw each band onto its own image over the same pixels.
#include "canvas/record/BandedPaint.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <exception>
#include <future>
#include <vector>

#include "canvas/record/PaintRecorder.h"

namespace kiv {

namespace {

// Below this many device pixels a map is drawn on one thread: the recording
// and the threads' start cost more than the second core saves.
constexpr qint64 SplitFromPixels = 2'000'000;
// The work of one primitive beyond its pixels (state, clipping, the
// rasteriser's set-up), in pixels of filling.
constexpr double PrimitiveCost = 256;

// The top rows of Bands bands sharing the recorded work about evenly, and
// the image's height after the last.
std::vector<int> BandEdges(const TPaintRecording& Recording, int Width, int Height, int Bands) {
  // Each primitive's work spread evenly over the rows it covers.
  std::vector<double> Change(std::size_t(Height) + 1, 0);
  for (const TPaintRecording::TCommand& Command : Recording.Commands()) {
    const QRectF& B = Command.Bounds;
    const int Top = std::clamp(int(std::floor(B.top())), 0, Height);
    const int Bottom = std::clamp(int(std::ceil(B.bottom())), 0, Height);
    if (Bottom <= Top) continue;
    const double Columns = std::clamp(B.right(), 0.0, double(Width)) - std::clamp(B.left(), 0.0, double(Width));
    const double PerRow = std::max(Columns, 0.0) + PrimitiveCost / (Bottom - Top);
    Change[std::size_t(Top)] += PerRow;
    Change[std::size_t(Bottom)] -= PerRow;
  }
  std::vector<double> Before(std::size_t(Height) + 1, 0);
  double Rate = 0;
  for (int Row = 0; Row < Height; ++Row) {
    Rate += Change[std::size_t(Row)];
    Before[std::size_t(Row) + 1] = Before[std::size_t(Row)] + Rate;
  }
  std::vector<int> Edges{0};
  for (int Band = 1; Band < Bands; ++Band) {
    const double Share = Before.back() * Band / Bands;
    const int Row = int(std::lower_bound(Before.begin(), Before.end(), Share) - Before.begin());
    Edges.push_back(std::clamp(Row, Edges.back() + 1, Height - (Bands - Band)));
  }
  Edges.push_back(Height);
  return Edges;
}

// Rows Top to Bottom of Image drawn from Recording, through an image of
// its own over Image's pixels: each band has its own painter and engine
// (one image takes one painter at a time). The whole image, not a part
// moved to the origin: gradients are computed from device positions, and
// would come out a shade different moved.
void ReplayBand(const TPaintRecording& Recording, const QImage& Image, uchar* Bits, int Top, int Bottom) {
  QImage Over(Bits, Image.width(), Image.height(), Image.bytesPerLine(), Image.format());
  Over.setDotsPerMeterX(Image.dotsPerMeterX());
  Over.setDotsPerMeterY(Image.dotsPerMeterY());
  QPainter Painter(&Over);
  Recording.Replay(Painter, QRect(0, Top, Image.width(), Bottom - Top));
}

}  // namespace

int BandsFor(const QImage& Image) {
  if (qint64(Image.width()) * Image.height() < SplitFromPixels) return 1;
  return std::max(1, QThread::idealThreadCount());
}

void PaintInBands(QImage& Image, const std::function<void(QPainter& Painter)>& Draw, int Bands) {
  Bands = std::min(Bands, Image.height());
  TPaintRecording Recording;
  if (Bands > 1) {
    TPaintRecorder Recorder(Image);
    {
      QPainter Painter(&Recorder);
      Draw(Painter);
    }
    Recording = Recorder.Take();
  }
  if (Bands <= 1 || !Recording.Replayable()) {
    QPainter Painter(&Image);
    Draw(Painter);
    return;
  }
  const std::vector<int> Edges = BandEdges(Recording, Image.width(), Image.height(), Bands);
  uchar* Bits = Image.bits();
  std::vector<std::future<void>> Others;
  for (int Band = 1; Band < Bands; ++Band) {
    auto Done = std::make_shared<std::promise<void>>();
    Others.push_back(Done->get_future());
    QThreadPool::globalInstance()->start([&, Band, Done] {
      try {
        ReplayBand(Recording, Image, Bits, Edges[std::size_t(Band)], Edges[std::size_t(Band) + 1]);
        Done->set_value();
      } catch (...) {
        Done->set_exception(std::current_exception());
      }
    });
  }
  // The other bands end before this returns, whatever this band does.
  std::exception_ptr Failure;
  try {
    ReplayBand(Recording, Image, Bits, Edges[0], Edges[1]);
  } catch (...) {
    Failure = std::current_exception();
  }
  for (std::future<void>& Other : Others) try {
      Other.get();
    } catch (...) {
      if (!Failure) Failure = std::current_exception();
    }
  if (Failure) std::rethrow_exception(Failure);
}

}  // namespace kiv
