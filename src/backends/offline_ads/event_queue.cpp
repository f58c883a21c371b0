#include "backends/offline_ads/event_queue.h"

namespace wl::ads {

void EventQueue::deliver() {
  std::vector<std::function<void()>> batch;
  batch.swap(pending_);
  for (auto& event : batch) event();
}

}  // namespace wl::ads
