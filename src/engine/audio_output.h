#pragma once
// Where the audio sources' play and stop calls go: a sound device, or none at all (headless
// runs, a machine without sound), in which case they only change the sources' state.
#include <string>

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
};

}  // namespace wl
