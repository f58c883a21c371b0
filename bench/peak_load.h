#pragma once
// The battle's peak load, shared by the engine benchmark and its bare-Box2D twin: a still
// hero, ten chasing enemies, seven-arrow piercing volleys four times a second, an
// eighteen-shot ring every two seconds and the spinning blades.
namespace wl::bench {

inline constexpr int kEnemies = 10;
inline constexpr int kWarmUpSteps = 300;  // the field fills and the first ring is out
inline constexpr int kMeasuredSteps = 4000;
inline constexpr int kRingEverySteps = 100;  // 2 s of 0.02 s steps
inline constexpr int kLevelIndex = 4;        // level 5: enemies take a few arrows each

}  // namespace wl::bench
