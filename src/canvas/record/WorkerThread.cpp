// The worker's loop: sleep until a job or the end comes, run the job.
#include "canvas/record/WorkerThread.h"

namespace kiv {

// FStopping is set under the mutex so Loop's wait sees it. Loop still takes a job queued before
// this, so that job runs before the join.
TWorkerThread::~TWorkerThread() {
  {
    std::lock_guard Lock(FMutex);
    FStopping = true;
  }
  FWake.notify_one();
  if (FThread.joinable()) FThread.join();
}

std::future<void> TWorkerThread::Run(std::function<void()> Job) {
  std::future<void> Done;
  {
    std::lock_guard Lock(FMutex);
    FJob = std::packaged_task<void()>(std::move(Job));
    FHasJob = true;
    Done = FJob.get_future();
    // The thread starts with the first job, not with the object.
    if (!FThread.joinable()) FThread = std::thread([this] { Loop(); });
  }
  FWake.notify_one();
  return Done;
}

void TWorkerThread::Loop() {
  for (;;) {
    std::packaged_task<void()> Job;
    {
      std::unique_lock Lock(FMutex);
      FWake.wait(Lock, [this] { return FHasJob || FStopping; });
      // A pending job wins over stopping. Loop returns only once no job is left.
      if (!FHasJob) return;
      Job = std::move(FJob);
      FHasJob = false;
    }
    // The job runs outside the lock. packaged_task stores what it throws in the returned future.
    Job();
  }
}

}  // namespace kiv
