#pragma once
// The tags the battle's scene and templates give their objects, by which the scripts tell what
// touched them and what stands on the sprite layer.
namespace wl::tags {

inline constexpr const char* kRole = "role";                      ///< the hero
inline constexpr const char* kRoleHit = "role_hit";               ///< the hero's area that enemy shots hurt
inline constexpr const char* kEnemy = "enemy";                    ///< an enemy's or a boss's root
inline constexpr const char* kEnemyHitRange = "enemy_hit_range";  ///< an enemy's area that the hero's shots hit

}  // namespace wl::tags
