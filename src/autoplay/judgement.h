#pragma once
// The player's judgement in battle, all in one place. Distances in world units, times in
// seconds of game time.
#include <cstdlib>  // TUNE
#include <cstring>  // TUNE
#include <string>   // TUNE

namespace wl::judgement {

inline float tune(const char* name, float v) {  // TUNE
  const char* e = getenv("WULIN_TUNE");  // TUNE
  if (!e) return v;  // TUNE
  std::string all = std::string(",") + e;  // TUNE
  auto at = all.find(std::string(",") + name + "=");  // TUNE
  return at == std::string::npos ? v : std::stof(all.substr(at + strlen(name) + 2));  // TUNE
}  // TUNE
#define K(name, value) inline const float name = tune(#name, value)  // TUNE

// What the player knows of the fighters.
K(kHeroSpeed, 3.3f);  // the hero's walk (the stick's 4 a second, stepped 50 times a second)
K(kFoeSpeed, 0.9f);   // the fastest an enemy walks
K(kTurn, 0.3f);       // of the way a foe walks, the part it may have turned after the hero by
K(kArrowSpeed, 10.f); // the hero's arrows fly this fast
K(kStunned, 0.5f);    // an enemy hit stands reeling this long at most

// Weighing a spot to stand on.
K(kSoft, 0.4f);         // soft minimum of gaps: a second enemy as near counts this much more
K(kEnough, 3.f);        // a gap wider than this is worth no more
K(kWallRoom, 1.5f);      // a spot nearer a wall than this leaves fewer ways out
K(kWallCost, 1.f);      // worth lost per unit short of that room
K(kNoTargetCost, 1.5f); // a spot with nothing to shoot at
K(kShotMargin, 0.25f);  // distance kept from an enemy shot's path
K(kShotLook, 1.f);      // seconds ahead a shot's path is watched
K(kShotCost, 5.f);      // a spot a shot is flying at

// Walking.
K(kCell, 0.25f);        // spacing of the ground's grid that routes are searched on
K(kHorizon, 2.5f);      // seconds of walking looked ahead
K(kPathMargin, 0.15f);  // a route keeps at least this gap to every enemy's reach...
K(kReadySpare, 0.15f);  // ...or passes through it this much sooner than the enemy could strike
K(kTravelCost, 0.5f);   // worth lost per second of walking (not shooting)
K(kPickupBonus, 1.5f);  // what a pickup on the spot is worth
K(kLead, 0.75f);        // farthest point of its route ahead the hero heads for straight
K(kEscapeLook, 0.2f);   // with no safe route, the heading that is least bad this far ahead
K(kArrived, 0.07f);     // about one step of the walk

K(kSpotsWeighed, 6.f);  // the best spots on arrival that are weighed again by the move they leave
K(kNextAfter, 0.5f);     // the next move is weighed after standing this long on the spot
K(kNextWeight, 0.5f);    // how much that next move counts
K(kDeadEnd, -5.f);      // a spot leaving no spot to stand on next


// Standing or walking.
K(kStandGap, 0.35f);    // standing, leave once an enemy's gap is this small
K(kStandFor, 0.5f);     // a spot worth walking to leaves at least this long to stand there
K(kWaitLook, 0.3f);     // standing, leave while a spot to walk to is left this much later
K(kVolleyHold, 0.03f);  // a volley this close to firing at a dying enemy is held back
K(kLeaveGain, 1.f);     // standing, leave for a spot this much better
K(kGoalSwitch, 0.5f);   // walking, change course for a spot this much better

#undef K  // TUNE

}  // namespace wl::judgement
