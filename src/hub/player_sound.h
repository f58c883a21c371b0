#pragma once
// The player's own sound switches: music and effects, each heard or silent on every screen.
// Kept in the saved progress (rows "music_on" and "effects_on"), loaded once before the first
// scene opens, and applied by the sound output beside `Main::is_sound`, whose rules they leave
// alone (the battle still turns that on). They are no static field of the game's classes:
// nothing of the rules reads them, so no dump or recording shows them.
namespace wl {

struct PlayerSound {
  static inline int music_on = 1;    ///< 1 heard, 0 silent
  static inline int effects_on = 1;  ///< 1 heard, 0 silent

  /// Hands both switches to the sound output (after loading them, or changing one).
  static void apply();
  /// Turns one switch over, saves it and applies it.
  static void switchMusic();
  static void switchEffects();
  /// The control's label for each switch, as the settings panel shows it.
  static const char* musicLabel();
  static const char* effectsLabel();
};

}  // namespace wl
