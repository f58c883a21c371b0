#include "hub/layer_ts.h"

#include "hub/main.h"
#include "platform/registry.h"
#include "platform/ui.h"

namespace wl {

void LayerTS::describe(ClassBinder<LayerTS>& c) {
  c.op("btnTS_close", &LayerTS::btnTS_close).op("btnVideo", &LayerTS::btnVideo);
}

void LayerTS::initStr(const std::string& t_str) { object().child("txt").need<Text>().text = t_str; }

void LayerTS::btnTS_close() {
  // A second tap in the frame of the first finds the notice already on its way out.
  if (object().destroyed()) return;
  setTimeScale(1);
  destroy(object());
}

void LayerTS::btnVideo() {
  if (object().destroyed()) return;
  Main* hub = Main::share();
  if (hub && !hub->object().destroyed()) {
    hub->video_index = Main::kVideoPoints;
    hub->ShowVideo();
  }
  destroy(object());
}

}  // namespace wl
