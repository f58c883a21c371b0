#pragma once
// The player's judgement in battle, all in one place. Distances in world units, times in
// seconds of game time.

namespace wl::judgement {

// What the player knows of the fighters.
inline constexpr float kHeroSpeed = 3.3f;  // the hero's walk (the stick's 4 a second, stepped 50 times a second)
inline constexpr float kFoeSpeed = 0.9f;   // the fastest an enemy walks
inline constexpr float kTurn = 0.3f;       // of the way a foe walks, the part it may have turned after the hero by
inline constexpr float kArrowSpeed = 10.f; // the hero's arrows fly this fast
inline constexpr float kStunned = 0.5f;    // an enemy hit stands reeling this long at most

// Weighing a spot to stand on.
inline constexpr float kSoft = 0.4f;         // soft minimum of gaps: a second enemy as near counts this much more
inline constexpr float kEnough = 3.f;        // a gap wider than this is worth no more
inline constexpr float kWallRoom = 1.5f;      // a spot nearer a wall than this leaves fewer ways out
inline constexpr float kWallCost = 0.5f;      // worth lost per unit short of that room
inline constexpr float kNoTargetCost = 1.5f; // a spot with nothing to shoot at
inline constexpr float kFanGap = 0.6f;       // a lone enemy is shot from no farther than this gap...
inline constexpr float kFanCost = 1.5f;      // ...or the spot is worth this much less per unit beyond
inline constexpr float kShotMargin = 0.25f;  // distance kept from an enemy shot's path
inline constexpr float kShotLook = 1.f;      // seconds ahead a shot's path is watched
inline constexpr float kShotCost = 5.f;      // a spot a shot is flying at
// Where the crowd comes from one side, the hero backs away from it: a spot with a wall close
// behind it, whichever way it turns from the crowd, is a corner the crowd pins it in.
inline constexpr float kRetreatLen = 3.f;     // room to back away that is worth no more
inline constexpr float kRetreatSpread = 1.f;  // radians either side of straight away from the crowd
inline constexpr float kRetreatCost = 1.f;    // worth lost per unit short of that room

// Walking.
inline constexpr float kCell = 0.25f;        // spacing of the ground's grid that routes are searched on
inline constexpr float kHorizon = 2.5f;      // seconds of walking looked ahead
inline constexpr float kNextHorizon = 1.f;   // ...and for the move after, which only needs a way out
inline constexpr float kPathMargin = 0.15f;  // a route keeps at least this gap to every enemy's reach...
inline constexpr float kReadySpare = 0.15f;  // ...or passes through it this much sooner than the enemy could strike
inline constexpr float kTravelCost = 0.5f;   // worth lost per second of walking (not shooting)
inline constexpr float kPickupBonus = 1.5f;  // what a pickup on the spot is worth
inline constexpr float kLead = 0.75f;        // farthest point of its route ahead the hero heads for straight
inline constexpr float kEscapeLook = 0.2f;   // with no safe route, the heading that is least bad this far ahead
inline constexpr float kArrived = 0.07f;     // about one step of the walk

inline constexpr int kSpotsWeighed = 6;       // the best spots on arrival that are weighed again by the move they leave
inline constexpr float kNextAfter = 0.5f;     // the next move is weighed after standing this long on the spot
inline constexpr float kNextWeight = 0.5f;    // how much that next move counts
inline constexpr float kDeadEnd = -5.f;      // a spot leaving no spot to stand on next

// Standing or walking.
inline constexpr float kStandGap = 0.35f;    // standing, leave once an enemy's gap is this small
inline constexpr float kStandFor = 0.5f;     // a spot worth walking to leaves at least this long to stand there
inline constexpr float kWaitLook = 0.3f;     // standing, leave while a spot to walk to is left this much later
inline constexpr float kVolleyHold = 0.03f;  // a volley this close to firing at a dying enemy is held back
inline constexpr float kLeaveGain = 1.f;     // standing, leave for a spot this much better
inline constexpr float kGoalSwitch = 0.5f;   // walking, change course for a spot this much better

}  // namespace wl::judgement
