#pragma once
// Where the audio sources' play and stop calls go: a sound device, or none at all (headless
// runs, a machine without sound), in which case they only change the sources' state.
#include <string>

#include "platform/audio.h"

namespace wl {

class AudioOutput {
public:
  virtual ~AudioOutput() = default;
  /// Starts `file` (relative to the media folder) for `source`: a looping clip as the one
  /// piece of music (replacing the last), any other as an effect beside the others. A file
  /// that does not load is named once in the log and stays silent.
  virtual void play(const void* source, const std::string& file, bool loop, float volume) = 0;
  /// Stops what `source` started, if it still plays.
  virtual void stop(const void* source) = 0;
  /// The player's switches, from now on: music that is off goes on unheard (so that it is
  /// where it would be when switched on again); effects that are off do not start, and those
  /// sounding fade out.
  virtual void hear(Hearing hearing) = 0;
};

}  // namespace wl
