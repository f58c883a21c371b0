/*
 * Turns skeleton JSON into a checked SkeletonDesc, and works out how its slots stand at a given
 * time. Parsing turns bone and slot names into indexes and refuses what posing could not handle: a
 * parent listed after its child, an empty timeline, or keys out of time order. Posing depends on
 * these checks and does not repeat them. It builds the bone transforms in one forward pass, adding
 * the sampled timelines to the setup pose, then places each slot on its bone. Nothing is kept
 * between calls.
 */
#include "engine/rig.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/json.h"
#include "engine/text_values.h"

namespace wl {

namespace {

Ease readEase(const Json& key) {
  const std::string e = key.value("ease", "linear");
  if (e == "linear") return Ease::Linear;
  if (e == "in") return Ease::In;
  if (e == "out") return Ease::Out;
  if (e == "inout") return Ease::InOut;
  if (e == "step") return Ease::Step;
  throw std::invalid_argument("unknown ease " + codec::quote(e));
}

Rgba readColor(const Json& j) {
  auto c = parseColor(j.get<std::string>());
  if (!c) throw std::invalid_argument("a colour is written #rrggbb or #rrggbbaa, not " + codec::quote(j.get<std::string>()));
  return *c;
}

// The number under `key` (`fallback` when it is absent and there is one); a number out of the
// type's range is an error naming `where` and the key.
float number(const Json& j, const char* key, std::optional<float> fallback, const std::string& where) {
  // `where` is empty for an animation's duration, because parseSkeleton puts the animation's name
  // in front when it catches the error.
  const std::string at = (where.empty() ? "" : where + ": ") + key;
  if (!j.contains(key)) {
    if (fallback) return *fallback;
    throw std::invalid_argument(at + ": missing");
  }
  try {
    return codec::floatOf(j[key]);
  } catch (const std::invalid_argument& e) {
    throw std::invalid_argument(at + ": " + e.what());
  }
}

// Picks which fields of a Key are read and what a missing axis means: 0 for an Offset and 1 for a
// Factor, so an axis left out leaves the bone as it was on that axis.
enum class Value { Number, Offset, Factor, Color, Sprite };

std::vector<Key> readKeys(const Json& list, Value kind, const std::string& what,
                          const std::function<bool(const std::string&)>& spriteExists) {
  // An empty list must not get through: locate() reads the first and last key without looking at
  // the size.
  if (!list.is_array() || list.empty()) throw std::invalid_argument(what + ": expected a list of keys");
  std::vector<Key> keys;
  for (auto& j : list) {
    Key k;
    k.t = number(j, "t", std::nullopt, what);
    k.ease = readEase(j);
    switch (kind) {
      case Value::Number: k.x = number(j, "v", std::nullopt, what); break;
      case Value::Offset: k.x = number(j, "x", 0.f, what); k.y = number(j, "y", 0.f, what); break;
      case Value::Factor: k.x = number(j, "x", 1.f, what); k.y = number(j, "y", 1.f, what); break;
      case Value::Color: k.color = readColor(j.at("v")); break;
      case Value::Sprite:
        k.sprite = j.at("v").get<std::string>();
        // Names cannot be blended, so the ease from the file is overridden; readEase has still
        // refused an unknown one by then.
        k.ease = Ease::Step;
        // An empty name is allowed and hides the slot from this key until the next.
        if (!k.sprite.empty() && !spriteExists(k.sprite)) throw std::invalid_argument(what + ": no sprite named " + codec::quote(k.sprite));
        break;
    }
    // Equal times are allowed and make a jump. With keys at 0, 1, 1 and 2, a time just under 1
    // blends towards the first key at 1, and time 1 itself starts from the second.
    if (!keys.empty() && k.t < keys.back().t) throw std::invalid_argument(what + ": keys must be sorted by t");
    keys.push_back(std::move(k));
  }
  return keys;
}

template <class T> int indexOf(const std::vector<T>& list, const std::string& name) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int>(i);
  return -1;
}

void readTransform(const Json& j, const std::string& what, float& x, float& y, float& rotation, float& sx, float& sy) {
  x = number(j, "x", 0.f, what);
  y = number(j, "y", 0.f, what);
  rotation = number(j, "rotation", 0.f, what);
  sx = number(j, "sx", 1.f, what);
  sy = number(j, "sy", 1.f, what);
}

/// The segment of `keys` that holds `time`, as the key before it and the eased share.
struct Sample {
  const Key* from;
  const Key* to;
  float share;
};

// Needs at least one key, in time order. Outside the keys both ends are the same key with share 0,
// so blending gives that key's value. Inside, linear keys at 1 and 3 sampled at 1.5 give share
// 0.25, and a value going from 10 to 30 comes out as 15.
Sample locate(const std::vector<Key>& keys, float time) {
  // Written so that a time that is not a number holds the first key too, instead of running past the last.
  if (!(time > keys.front().t)) return {&keys.front(), &keys.front(), 0};
  if (time >= keys.back().t) return {&keys.back(), &keys.back(), 0};
  // The two returns above leave a time strictly between the first and last key, so `next` is
  // neither the beginning nor the end and both it and the key before it can be read. Among keys of
  // equal time this finds the segment starting at the last of them.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.t; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.t - a.t;
  return {&a, &b, span > 0 ? ease(a.ease, (time - a.t) / span) : 1};
}

float lerp(float a, float b, float s) { return a + (b - a) * s; }

}  // namespace

// Input outside 0..1 is clamped, so the result stays in that range too. InOut joins two parabolas
// that meet at 0.5: u = 0.25 gives 0.125 and u = 0.75 gives 0.875. Step stays 0 for the whole
// segment, which holds the earlier key until the next one's time is reached.
float ease(Ease e, float u) {
  u = std::clamp(u, 0.f, 1.f);
  switch (e) {
    case Ease::Linear: return u;
    case Ease::In: return u * u;
    case Ease::Out: return 1 - (1 - u) * (1 - u);
    case Ease::InOut: return u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
    case Ease::Step: return 0;
  }
  return u;
}

SkeletonDesc parseSkeleton(const Json& j, const std::function<bool(const std::string&)>& spriteExists) {
  SkeletonDesc sk;
  if (!j.contains("animations") || !j["animations"].is_object()) throw std::invalid_argument("needs an object 'animations'");
  const Json bones = j.value("bones", Json::array()), slots = j.value("slots", Json::array());
  for (auto& b : bones) {
    BoneDesc bone;
    bone.name = b.at("name").get<std::string>();
    // Slots, parents and timelines refer to bones by name and indexOf gives the first match, so a
    // second bone of the same name could not be reached.
    if (indexOf(sk.bones, bone.name) >= 0) throw std::invalid_argument("bone " + codec::quote(bone.name) + " is listed twice");
    if (b.contains("parent")) {
      // Only the bones read so far are searched, so a parent's index is always lower than its
      // child's. That rules out cycles and lets poseSkeleton go through the bones once, in order.
      bone.parent = indexOf(sk.bones, b["parent"].get<std::string>());
      if (bone.parent < 0)
        throw std::invalid_argument("bone " + codec::quote(bone.name) + ": its parent must be listed before it");
    }
    readTransform(b, "bone " + codec::quote(bone.name), bone.x, bone.y, bone.rotation, bone.sx, bone.sy);
    sk.bones.push_back(std::move(bone));
  }
  for (auto& s : slots) {
    SlotDesc slot;
    slot.name = s.at("name").get<std::string>();
    const std::string what = "slot " + codec::quote(slot.name);
    slot.bone = indexOf(sk.bones, s.at("bone").get<std::string>());
    if (slot.bone < 0) throw std::invalid_argument(what + ": no bone " + codec::quote(s["bone"].get<std::string>()));
    slot.sprite = s.value("sprite", "");
    if (!slot.sprite.empty() && !spriteExists(slot.sprite)) throw std::invalid_argument(what + ": no sprite named " + codec::quote(slot.sprite));
    readTransform(s, what, slot.x, slot.y, slot.rotation, slot.sx, slot.sy);
    if (s.contains("color")) slot.color = readColor(s["color"]);
    sk.slots.push_back(std::move(slot));
  }
  for (std::size_t i = 0; i < sk.bones.size(); ++i) {
    // A bone draws through the slots on it or on a bone below it.
    bool carries = false;
    // Climbs from each slot's bone to the root. A slot on bone 2 whose parent is 1, whose parent
    // is 0, lets all three pass; a bone at the end of a branch with no slot on it is refused.
    for (auto& slot : sk.slots)
      for (int b = slot.bone; b >= 0 && !carries; b = sk.bones[b].parent) carries = b == static_cast<int>(i);
    if (!carries) throw std::invalid_argument("bone " + codec::quote(sk.bones[i].name) + " carries no slot");
  }
  for (auto& [name, a] : j["animations"].items()) {
    const std::string what = "animation " + codec::quote(name);
    AnimationDesc anim;
    // Whatever is thrown in here, by the JSON calls too, is caught below and thrown again as
    // invalid_argument with the animation's name in front.
    try {
      anim.duration = number(a, "duration", std::nullopt, "");
      if (a.contains("repeat")) {
        try {
          anim.repeat = codec::intOf(a["repeat"]);
        } catch (const std::invalid_argument& e) {
          throw std::invalid_argument(std::string("repeat: ") + e.what());
        }
      }
      // Written as a negation so that a duration that is not a number is refused along with zero
      // and negative ones.
      if (!(anim.duration > 0) || anim.repeat < 0) throw std::invalid_argument("duration must be positive, repeat at least 0");
      const Json boneLines = a.value("bones", Json::object()), slotLines = a.value("slots", Json::object());
      for (auto& [bone, lines] : boneLines.items()) {
        const int index = indexOf(sk.bones, bone);
        if (index < 0) throw std::invalid_argument("no bone " + codec::quote(bone));
        // The entry is made even when no timeline follows; the vectors then stay empty, which
        // posing takes as no change to the bone.
        BoneTimelines& t = anim.bones[index];
        for (auto& [kind, keys] : lines.items()) {
          const std::string where = "bone " + codec::quote(bone) + " " + kind;
          if (kind == "rotate") t.rotate = readKeys(keys, Value::Number, where, spriteExists);
          else if (kind == "translate") t.translate = readKeys(keys, Value::Offset, where, spriteExists);
          else if (kind == "scale") t.scale = readKeys(keys, Value::Factor, where, spriteExists);
          else throw std::invalid_argument(where + ": a bone has rotate, translate and scale timelines");
        }
      }
      for (auto& [slot, lines] : slotLines.items()) {
        const int index = indexOf(sk.slots, slot);
        if (index < 0) throw std::invalid_argument("no slot " + codec::quote(slot));
        SlotTimelines& t = anim.slots[index];
        for (auto& [kind, keys] : lines.items()) {
          const std::string where = "slot " + codec::quote(slot) + " " + kind;
          if (kind == "color") t.color = readKeys(keys, Value::Color, where, spriteExists);
          else if (kind == "sprite") t.sprite = readKeys(keys, Value::Sprite, where, spriteExists);
          else throw std::invalid_argument(where + ": a slot has color and sprite timelines");
        }
      }
    } catch (const std::exception& e) {
      throw std::invalid_argument(what + ": " + e.what());
    }
    sk.animations[name] = std::move(anim);
  }
  return sk;
}

// Timelines are relative to the setup pose for bones: rotate and translate are added, scale
// multiplies. A bone set up at 30 degrees with a rotate value of 15 stands at 45. Slot timelines
// instead replace the slot's colour and sprite.
std::vector<SlotPose> poseSkeleton(const SkeletonDesc& sk, const AnimationDesc* anim, float time) {
  std::vector<Affine> world(sk.bones.size());
  for (std::size_t i = 0; i < sk.bones.size(); ++i) {
    const BoneDesc& b = sk.bones[i];
    float x = b.x, y = b.y, r = b.rotation, sx = b.sx, sy = b.sy;
    if (anim) {
      if (auto it = anim->bones.find(static_cast<int>(i)); it != anim->bones.end()) {
        const BoneTimelines& t = it->second;
        if (!t.rotate.empty()) {
          Sample s = locate(t.rotate, time);
          r += lerp(s.from->x, s.to->x, s.share);
        }
        if (!t.translate.empty()) {
          Sample s = locate(t.translate, time);
          x += lerp(s.from->x, s.to->x, s.share);
          y += lerp(s.from->y, s.to->y, s.share);
        }
        if (!t.scale.empty()) {
          Sample s = locate(t.scale, time);
          sx *= lerp(s.from->x, s.to->x, s.share);
          sy *= lerp(s.from->y, s.to->y, s.share);
        }
      }
    }
    const Affine local = Affine::trs(x, y, r, sx, sy);
    // The parent's entry is already final here, because a parent always has the lower index.
    world[i] = b.parent >= 0 ? world[b.parent] * local : local;
  }
  std::vector<SlotPose> out;
  out.reserve(sk.slots.size());
  for (std::size_t i = 0; i < sk.slots.size(); ++i) {
    const SlotDesc& s = sk.slots[i];
    // The pose keeps a pointer into `sk`, so the skeleton must outlive the returned poses and its
    // slot list must not be changed meanwhile.
    SlotPose p{&s, s.sprite, world[s.bone] * Affine::trs(s.x, s.y, s.rotation, s.sx, s.sy), s.color};
    if (anim) {
      if (auto it = anim->slots.find(static_cast<int>(i)); it != anim->slots.end()) {
        const SlotTimelines& t = it->second;
        if (!t.color.empty()) {
          Sample c = locate(t.color, time);
          // Blends one channel and rounds it to the nearest: halfway from 0 to 255 is 127.5,
          // stored as 128. The share stays within 0..1, so the result always fits the byte.
          auto mix = [&](std::uint8_t Rgba::*ch) {
            return static_cast<std::uint8_t>(std::lround(lerp(c.from->color.*ch, c.to->color.*ch, c.share)));
          };
          p.color = {mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), mix(&Rgba::a)};
        }
        // Only the earlier key counts; the share is ignored.
        if (!t.sprite.empty()) p.sprite = locate(t.sprite, time).from->sprite;
      }
    }
    // Slots that are fully transparent are dropped as well, so the result can be shorter than the
    // slot list: use the slot pointer, not the position, to tell which slot a pose belongs to. The
    // order is kept.
    if (!p.sprite.empty() && p.color.a > 0) out.push_back(std::move(p));
  }
  return out;
}

}  // namespace wl
