#pragma once
// TWorkerThread: one thread of its own that runs one job at a time, for work
// that must stay on the same thread from job to job (text layouts hold the
// fonts of the thread that made them).
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace kiv {

class TWorkerThread {
 public:
  TWorkerThread() = default;
  // Waits for the job running, if any, then ends the thread.
  ~TWorkerThread();
  TWorkerThread(const TWorkerThread&) = delete;
  TWorkerThread& operator=(const TWorkerThread&) = delete;

  // Starts Job on the thread (started on the first job); the future ends
  // with it, carrying what it threw. One job at a time.
  std::future<void> Run(std::function<void()> Job);

 private:
  void Loop();

  std::mutex FMutex;
  std::condition_variable FWake;
  std::packaged_task<void()> FJob;
  bool FHasJob = false;
  bool FStopping = false;
  std::thread FThread;
};

}  // namespace kiv
