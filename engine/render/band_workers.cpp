/*
 * Shares numbered pieces between a fixed set of threads and the caller. Run publishes the job
 * under the mutex, then everyone claims indices from one atomic counter. Run returns once each
 * worker has checked in.
 */
#include "engine/render/band_workers.h"

#include <algorithm>

namespace eng {

BandWorkers::BandWorkers(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

int BandWorkers::DefaultThreads() {
  const unsigned hw = std::thread::hardware_concurrency();
  return hw <= 1 ? 0 : static_cast<int>(std::min(hw - 1, 7u));
}

void BandWorkers::TakePieces() {
  for (int i = next_.fetch_add(1); i < pieces_; i = next_.fetch_add(1)) (*job_)(i);
}

void BandWorkers::Run(int pieces, const std::function<void(int)>& fn) {
  if (pieces <= 0) return;
  if (threads_.empty() || pieces == 1) {
    for (int i = 0; i < pieces; ++i) fn(i);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    job_ = &fn;
    pieces_ = pieces;
    next_.store(0);
    // Counts every worker, even those that will find no piece left, so none can still be reading
    // job_ when Run returns.
    busy_ = static_cast<int>(threads_.size());
    ++generation_;
  }
  wake_.notify_all();
  TakePieces();
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return busy_ == 0; });
  job_ = nullptr;
}

void BandWorkers::Work() {
  unsigned long long seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      // The generation check catches a job published before this wait began and keeps a worker
      // from joining the same job twice.
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
    }
    TakePieces();
    {
      std::lock_guard lock(mutex_);
      if (--busy_ == 0) done_.notify_one();
    }
  }
}

}  // namespace eng
