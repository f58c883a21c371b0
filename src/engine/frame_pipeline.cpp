#include "engine/frame_pipeline.h"

#include <algorithm>

#include "engine/engine.h"

namespace wl {

FramePipeline::FramePipeline(Engine& engine) : engine_(engine), controls_(engine) {
  add(ListenerOrder::kControls, controls_);
}

void FramePipeline::add(ListenerOrder order, FrameListener& listener) {
  const auto after = std::upper_bound(listeners_.begin(), listeners_.end(), order,
                                      [](ListenerOrder o, const Entry& e) { return o < e.order; });
  listeners_.insert(after, {order, &listener});
}

void FramePipeline::remove(FrameListener& listener) {
  std::erase_if(listeners_, [&](const Entry& e) { return e.listener == &listener; });
}

bool FramePipeline::runFrame() {
  // By index, so that a listener added during a stage cannot invalidate the walk.
  for (std::size_t i = 0; i < listeners_.size(); ++i)
    if (!listeners_[i].listener->beforeFrame()) return false;
  engine_.runFrame(kFrameSeconds);
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i].listener->afterFrame();
  return true;
}

}  // namespace wl
