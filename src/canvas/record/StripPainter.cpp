// Two threads over one image: the recording thread and a follower. The
// follower owns the rows from some strip down to the bottom and draws each
// command there as soon as it is published; when it has caught up it takes
// the strip above (drawing what that strip missed so far). The recording
// thread, once done, takes strips from the top until the two meet.
#include "canvas/record/StripPainter.h"

#include <QThread>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

#include "canvas/record/ImageOver.h"
#include "canvas/record/PaintRecorder.h"
#include "canvas/record/PaintReplayer.h"

namespace kiv {

namespace {

// Below this many device pixels an image is drawn on one thread: recording
// and a second thread cost more than they save. A "Normal" map (about 0.8
// million) drew in 12.7 ms on two threads against 17.8 ms on one.
constexpr qint64 SplitFromPixels = 500'000;
// Strips to share: enough that the two threads end close together, few
// enough that each strip's pass over the commands costs nothing to count.
constexpr int StripCount = 16;

// The strips not taken yet, taken from either end.
class TStrips {
 public:
  TStrips(int Count, int Height) : FHeight(Height), FCount(Count), FBottom(Count - 1) {}
  std::optional<int> FromTop() {
    std::lock_guard Lock(FMutex);
    if (FTop > FBottom) return std::nullopt;
    return FTop++;
  }
  std::optional<int> FromBottom() {
    std::lock_guard Lock(FMutex);
    if (FTop > FBottom) return std::nullopt;
    return FBottom--;
  }
  QRect Rows(int Strip, int Width) const { return QRect(0, Top(Strip), Width, Top(Strip + 1) - Top(Strip)); }

 private:
  int Top(int Strip) const { return int(qint64(FHeight) * Strip / FCount); }

  std::mutex FMutex;
  int FHeight;
  int FCount;
  int FTop = 0;
  int FBottom;
};

class TFollower {
 public:
  TFollower(const TPaintRecording& Recording, TStrips& Strips, const QImage& Target, uchar* Bits)
      : FRecording(Recording), FStrips(Strips), FTarget(Target), FBits(Bits) {}

  void Run(TCanvasText& Texts) {
    QImage Image = ImageOver(FTarget, FBits);
    QPainter Painter(&Image);
    TPaintReplayer Replayer(Painter, Texts);
    TPaintRecording::TReader Reader(FRecording);
    for (;;) {
      const bool Finished = FRecording.Finished();
      const std::size_t Published = FRecording.Published();
      if (FRecording.Refused()) return;
      if (Reader.Position() < Published) {
        while (Reader.Position() < Published) Replayer.Draw(Reader.Next());
        continue;
      }
      const std::optional<int> Strip = FStrips.FromBottom();
      if (!Strip) {
        if (Finished) return;
        FRecording.WaitBeyond(Published);
        continue;
      }
      // The strip catches up with the rows below it, then joins them.
      const QRect Rows = FStrips.Rows(*Strip, FTarget.width());
      if (!Finished) Save(Rows);
      Replayer.SetArea(Rows);
      for (TPaintRecording::TReader CatchUp(FRecording); CatchUp.Position() < Published;)
        Replayer.Draw(CatchUp.Next());
      Replayer.SetArea(QRect(0, Rows.top(), FTarget.width(), FTarget.height() - Rows.top()));
    }
  }

  // Puts back the rows drawn into while the recording could still be
  // refused, as they were before.
  void Restore() {
    for (const TSavedRows& Saved : FSaved)
      std::memcpy(FBits + qsizetype(Saved.Top) * FTarget.bytesPerLine(), Saved.Bytes.constData(),
                  std::size_t(Saved.Bytes.size()));
  }

 private:
  struct TSavedRows {
    int Top;
    QByteArray Bytes;
  };

  void Save(const QRect& Rows) {
    const qsizetype Line = FTarget.bytesPerLine();
    FSaved.push_back({Rows.top(), QByteArray(reinterpret_cast<const char*>(FBits + Rows.top() * Line),
                                             Rows.height() * Line)});
  }

  const TPaintRecording& FRecording;
  TStrips& FStrips;
  const QImage& FTarget;
  uchar* FBits;
  std::vector<TSavedRows> FSaved;
};

void DrawDirectly(QImage& Image, const std::function<void(QPainter& Painter)>& Draw) {
  QPainter Painter(&Image);
  Draw(Painter);
}

}  // namespace

int StripsFor(const QImage& Image) {
  if (qint64(Image.width()) * Image.height() < SplitFromPixels || QThread::idealThreadCount() < 2) return 1;
  return StripCount;
}

void TStripPainter::Paint(QImage& Image, const std::function<void(QPainter& Painter)>& Draw, int Strips) {
  Strips = std::min(Strips, Image.height());
  if (Strips < 2) return DrawDirectly(Image, Draw);
  uchar* Bits = Image.bits();
  TPaintRecording Recording;
  TStrips Shared(Strips, Image.height());
  TFollower Follower(Recording, Shared, Image, Bits);
  std::future<void> Followed = FFollower.Run([&Follower, this] { Follower.Run(FFollowerTexts); });
  // However this ends, the follower has stopped before what it uses goes.
  try {
    {
      TPaintRecorder Recorder(Image, Recording);
      QPainter Painter(&Recorder);
      Draw(Painter);
    }
    Recording.Finish();
    if (Recording.Refused()) {
      Followed.get();
      Follower.Restore();
      return DrawDirectly(Image, Draw);
    }
    QImage Mine = ImageOver(Image, Bits);
    QPainter Painter(&Mine);
    TPaintReplayer Replayer(Painter, FTexts);
    while (const std::optional<int> Strip = Shared.FromTop()) {
      Replayer.SetArea(Shared.Rows(*Strip, Image.width()));
      for (TPaintRecording::TReader Reader(Recording); Reader.Position() < Recording.Published();)
        Replayer.Draw(Reader.Next());
    }
  } catch (...) {
    Recording.Finish();
    if (Followed.valid()) Followed.wait();
    throw;
  }
  Followed.get();
}

}  // namespace kiv
