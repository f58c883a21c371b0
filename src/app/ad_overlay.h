#pragma once
// The offline ad services' advertisement, drawn over the game while it is up, with its
// close and skip controls answering taps, Enter and Escape.
#include "backends/offline_ads/ad_screen.h"
#include "backends/sdl/sdl_window.h"
#include "engine/draw_list.h"

namespace wl::ads {

/// Adds the shown advertisement, if any, on top of the frame.
void drawAd(const AdScreen& screen, DrawList& frame);
/// The input the advertisement takes while it is up (all of it: it covers the game).
Overlay adControls(AdScreen& screen);

}  // namespace wl::ads
