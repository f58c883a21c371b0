/*
 * Times one tick of the physics world: pulling every crowd body inward, at times turning the
 * sweeps, then stepping. The world is built once before the timed loop and carries its state from
 * iteration to iteration. The events of each step are added up and reported as an average per
 * step.
 */
#include <benchmark/benchmark.h>

#include "engine/box2d/physics_world.h"

namespace {

using namespace wl::physics;

// A battle-sized crowd: dynamic bodies with a solid body circle and a sensor hit circle,
// milling around while a few kinematic triggers (attack areas) sweep through them.
void BM_StepCrowdThroughTriggers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  World w;
  std::vector<BodyId> crowd;
  for (int i = 0; i < count; ++i) {
    BodyDef d;
    // Rows of ten, 1.2 apart: body 59 starts at x 4.8, y 2.
    d.x = static_cast<float>(i % 10) * 1.2f - 6;
    d.y = static_cast<float>(i / 10) * 1.2f - 4;
    d.drag = 2;
    const BodyId b = w.createBody(d);
    ShapeDef solid;
    solid.radius = 0.4f;
    solid.user = 2 * static_cast<std::uint64_t>(i);
    w.addShape(b, solid);
    ShapeDef hit = solid;
    hit.radius = 0.6f;
    hit.trigger = true;
    // Even ids are solid circles and odd ones hit circles: body 7 has 14 and 15. Sweeps start at
    // 1000, clear of a crowd of up to 500.
    hit.user += 1;
    w.addShape(b, hit);
    crowd.push_back(b);
  }
  std::vector<BodyId> sweeps;
  for (int i = 0; i < 4; ++i) {
    BodyDef d;
    d.type = BodyType::Kinematic;
    const BodyId b = w.createBody(d);
    ShapeDef area;
    area.kind = ShapeKind::Box;
    area.halfWidth = 1.5f;
    area.halfHeight = 3;
    area.trigger = true;
    area.user = 1000 + static_cast<std::uint64_t>(i);
    w.addShape(b, area);
    w.setVelocity(b, i % 2 ? 2.f : -2.f, 0);
    sweeps.push_back(b);
  }
  std::size_t events = 0;
  int tick = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < crowd.size(); ++i) {
      float x, y, a;
      w.position(crowd[i], x, y, a);
      // The pull grows with distance and centres on x -1, 0 or 1 by index.
      w.applyForce(crowd[i], -x + static_cast<float>(i % 3) - 1, -y);  // keep them packed
    }
    // 200 steps of 0.02 s at speed 2 carry a sweep 8 units before it turns back.
    if (++tick % 200 == 0)
      for (BodyId b : sweeps) {
        float vx, vy;
        w.velocity(b, vx, vy);
        w.setVelocity(b, -vx, vy);
      }
    w.step(0.02f);
    events += w.events().size();
  }
  state.counters["events/step"] = benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StepCrowdThroughTriggers)->Arg(60);

}  // namespace


