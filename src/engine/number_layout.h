#pragma once
// Floating numbers where a player can read them: each one's box kept inside the screen, and a
// number that would cover one already shown fanned out beside or above it. Only the picture
// moves; the numbers' objects stay where the rules put them.
#include <cstddef>
#include <vector>

#include "engine/draw_list.h"
#include "engine/impact.h"
#include "platform/camera.h"

namespace wl {

/// A rectangle on the canvas, in pixels (y down).
struct CanvasBox {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// Where floating numbers are drawn on `screen`: a little inside its edges and its safe area,
/// and below the HUD's band at the top (the rig's clear_top), where they would hide its words.
CanvasBox numberArea(const Screen& screen, const CameraRig* rig);

/// The box a one-line text item covers when drawn, on the canvas: an upper bound from its
/// characters, its size and its outline, for either of the game's fonts.
CanvasBox drawnBox(const DrawItem& text);
/// The part of that box a number's digits fill, which another number must not cover.
CanvasBox inkBox(const DrawItem& text);

/// A floating number's text among a frame's items, and where its tweens are taking it: it
/// is given a place that holds all its way, so that it need not move again.
struct FloatingNumber {
  std::size_t item;  ///< index into the items
  Vec2 rise;         ///< canvas pixels it still moves by
  float grow = 1;    ///< how much larger it still grows (a pop)
};

/// Moves the texts of `numbers` (each a floating number of `impact`) inside `area` and clear
/// of one another. A number keeps the place it was given while that place stays clear, so
/// numbers do not jump about from frame to frame; older ones keep theirs and a newer one finds
/// room around them. Returns the items not to draw: numbers wholly outside the area, whose
/// targets are out of view.
std::vector<std::size_t> placeNumbers(Impact& impact, std::vector<DrawItem>& items,
                                      const std::vector<FloatingNumber>& numbers, const CanvasBox& area);

}  // namespace wl
