#pragma once
// What takes part in every frame of a run (see frame_pipeline.h): a source of input or an
// observer of the frames.

namespace wl {

class FrameListener {
public:
  virtual ~FrameListener() = default;
  /// Before every frame; false ends the run there: no later listener is called, no frame runs.
  virtual bool beforeFrame() { return true; }
  virtual void afterFrame() {}
};

}  // namespace wl
