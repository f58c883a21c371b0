#pragma once
// What the player reads, by the names the dump gives it: the scenes, the classes of their
// controllers, of the enemies, their shots and the pickups, and the enemies' tag.

namespace wl::game_names {

inline constexpr const char* kBattleScene = "Game";
inline constexpr const char* kHubScene = "Main";
inline constexpr const char* kBattle = "Game";
inline constexpr const char* kHub = "Main";
inline constexpr const char* kTitle = "Logo";
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kEnemyShot = "BulletEnemy";
inline constexpr const char* kEnemyAttackArea = "EnemyAtkWide";
inline constexpr const char* kPickup = "Item";
inline constexpr const char* kEnemyTag = "enemy";

}  // namespace wl::game_names
