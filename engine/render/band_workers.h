#pragma once
// A few threads that share out numbered pieces of work: Run(n, fn) calls
// fn(0) .. fn(n - 1), each once, on the workers and the calling thread, and
// returns when all are done. The rasterizer gives each thread its own rows.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class BandWorkers {
 public:
  // `threads` in addition to the caller; 0 runs everything on the caller.
  explicit BandWorkers(int threads);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  int threads() const { return static_cast<int>(threads_.size()); }
  void Run(int pieces, const std::function<void(int)>& fn);

  // Extra threads worth starting on this machine (hardware threads - 1, at most 7).
  static int DefaultThreads();

 private:
  void Work();
  void TakePieces();

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int pieces_ = 0;
  std::atomic<int> next_{0};
  int busy_ = 0;               // workers inside the current job
  unsigned long long generation_ = 0;
  bool stopping_ = false;
};

}  // namespace eng
