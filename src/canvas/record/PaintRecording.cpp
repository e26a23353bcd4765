// The recording's storage: commands in chunks that never move, published to
// readers one by one; readers that caught up sleep until more come.
#include "canvas/record/PaintRecording.h"

namespace kiv {

namespace {

constexpr std::size_t ChunkSize = 512;
// Readers that caught up are woken every this many commands: often enough
// to keep them busy, rarely enough that waking costs nothing to count.
constexpr std::size_t WakeEvery = 32;

}  // namespace

struct TPaintRecording::TChunk {
  std::array<TCommand, ChunkSize> Commands;
  // Set before the first command in it is published.
  std::unique_ptr<TChunk> Next;
};

TPaintRecording::TPaintRecording()
    : FHead(std::make_unique<TChunk>()), FTail(FHead.get()), FState(std::make_shared<TState>()) {}

// Chunks go one after another, not by recursion through their links.
TPaintRecording::~TPaintRecording() {
  while (FHead) FHead = std::move(FHead->Next);
}

void TPaintRecording::SetState(TState State) { FState = std::make_shared<const TState>(std::move(State)); }

void TPaintRecording::Add(TPrimitive Primitive, const QRectF& Bounds) {
  const std::size_t Slot = FCount % ChunkSize;
  if (Slot == 0 && FCount > 0) {
    FTail->Next = std::make_unique<TChunk>();
    FTail = FTail->Next.get();
  }
  FTail->Commands[Slot] = {FState, Bounds, std::move(Primitive)};
  ++FCount;
  FPublished.store(FCount, std::memory_order_release);
  if (FCount % WakeEvery == 0) Signal();
}

void TPaintRecording::Refuse() {
  FRefused.store(true, std::memory_order_release);
  Signal();
}

void TPaintRecording::Finish() {
  FFinished.store(true, std::memory_order_release);
  Signal();
}

void TPaintRecording::Signal() {
  FEvents.fetch_add(1, std::memory_order_release);
  FEvents.notify_all();
}

void TPaintRecording::WaitBeyond(std::size_t Seen) const {
  for (;;) {
    const std::uint32_t Events = FEvents.load(std::memory_order_acquire);
    if (Published() > Seen || Finished() || Refused()) return;
    FEvents.wait(Events, std::memory_order_acquire);
  }
}

TPaintRecording::TReader::TReader(const TPaintRecording& Recording) : FChunk(Recording.FHead.get()) {}

const TPaintRecording::TCommand& TPaintRecording::TReader::Next() {
  const std::size_t Slot = FIndex % ChunkSize;
  if (Slot == 0 && FIndex > 0) FChunk = FChunk->Next.get();
  ++FIndex;
  return FChunk->Commands[Slot];
}

}  // namespace kiv
