/*
 * Runs the queued events as one batch, lending them the guard only meanwhile.
 */
#include "backends/offline_ads/event_queue.h"

namespace wl::ads {

void EventQueue::deliver(const Guard& run) {
  std::vector<std::function<void()>> batch;
  batch.swap(pending_);
  running_ = &run;
  for (auto& event : batch) event();
  running_ = nullptr;
}

}  // namespace wl::ads
