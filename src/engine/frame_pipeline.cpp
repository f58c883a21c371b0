/*
 * Runs a frame in three stages: the listeners, the engine by a fixed step, then the listeners
 * again, unless one of them ends the run beforehand. The list is kept sorted on insertion, so both
 * stages walk it in the same order. Entries are plain pointers, so a listener that goes before the
 * pipeline must be removed first.
 */
#include "engine/frame_pipeline.h"

#include <algorithm>
#include <chrono>

#include "engine/engine.h"

namespace wl {

FramePipeline::FramePipeline(Engine& engine) : engine_(engine), controls_(engine) {
  add(ListenerOrder::kControls, controls_);
}

void FramePipeline::add(ListenerOrder order, FrameListener& listener) {
  // Finds the first entry of a later order: with kControls and kReplayer listed, another kControls
  // goes in at index 1.
  const auto after = std::upper_bound(listeners_.begin(), listeners_.end(), order,
                                      [](ListenerOrder o, const Entry& e) { return o < e.order; });
  listeners_.insert(after, {order, &listener});
}

void FramePipeline::remove(FrameListener& listener) {
  std::erase_if(listeners_, [&](const Entry& e) { return e.listener == &listener; });
}

namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

}  // namespace

bool FramePipeline::runFrame() {
  const Clock::time_point start = timing_ ? Clock::now() : Clock::time_point{};
  // By index, so that a listener added during a stage cannot invalidate the walk.
  for (std::size_t i = 0; i < listeners_.size(); ++i)
    if (!listeners_[i].listener->beforeFrame()) return false;
  const Clock::time_point before = timing_ ? Clock::now() : start;
  engine_.runFrame(kFrameSeconds);
  const Clock::time_point after = timing_ ? Clock::now() : start;
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i].listener->afterFrame();
  // With 1 ms before, 4 ms in the engine and 2 ms after, listeners is 0.003 and game 0.004.
  if (timing_) last_ = {secondsBetween(start, before) + secondsBetween(after, Clock::now()), secondsBetween(before, after)};
  return true;
}

}  // namespace wl
