/*
 * Reads the command line into Options and looks for the assets and media folders. parseOptions
 * handles "prefs" as a form of its own, otherwise walks the words once, checking each value by
 * itself, and tests combinations only after the loop, so the order of options does not matter. A
 * bad argument prints its reason with the usage and yields nullopt. The two finders share
 * findBeside, which takes the test for a usable folder from its caller.
 */
#include "app/options.h"

#include <charconv>
#include <functional>
#include <iostream>

#include "app/ad_commands.h"

namespace wl {

namespace {

const char* kUsage =
    "usage: wulin [--headless] [--scene NAME] [--seed S] [--data-dir DIR] [--frames N]\n"
    "             [--script FILE] [--dump] [--autoplay [--battles N]]\n"
    "             [--ads fill|empty] [--assets DIR] [--log-saves]\n"
    "             [--media DIR] [--screenshot FILE] [--fullscreen] [--window WxH] [--unpaced]\n"
    "             [--record FILE] | --replay FILE\n"
    "       wulin --headless --balance --levels A-B --runs N [--build none|arrows|full] [--out DIR] [--jobs N]\n"
    "       wulin prefs list|get KEY|set KEY VALUE [--data-dir DIR]\n";

// The whole text has to be the number: "12x", " 12", "+12", an empty text and a value too large
// for T all fail. A failed call may still have changed out, as "12x" leaves 12 there.
template <class T> bool parseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv) {
  Options o;
  std::vector<std::string> args(argv + 1, argv + argc);
  auto fail = [](const std::string& why) -> std::optional<Options> {
    std::cerr << "wulin: " << why << '\n' << kUsage;
    return std::nullopt;
  };
  // Counts only as the first word. From there on --data-dir alone is an option and all other words
  // go to the command in order, so a value that starts with dashes can be stored, and none of the
  // checks further down apply.
  if (!args.empty() && args[0] == "prefs") {
    o.prefsCommand = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--data-dir") {
        if (++i == args.size()) return fail("--data-dir needs a folder");
        o.dataDir = args[i];
      } else {
        o.prefsArgs.push_back(args[i]);
      }
    }
    return o;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i onto the next word so that the loop does not read it again as an option. The word is
    // taken whatever it looks like: "--scene --dump" sets the scene to "--dump".
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--dump") {
      o.dump = true;
    } else if (a == "--log-saves") {
      o.logSaves = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--unpaced") {
      o.unpaced = true;
    } else if (a == "--balance") {
      o.balance = true;
    } else if (a == "--scene" || a == "--data-dir" || a == "--assets" || a == "--script" || a == "--seed" ||
               a == "--frames" || a == "--battles" || a == "--ads" || a == "--media" || a == "--screenshot" ||
               a == "--window" || a == "--record" || a == "--replay" || a == "--levels" || a == "--runs" ||
               a == "--build" || a == "--out" || a == "--jobs" || a == "--balance-battle") {
      // An option with a value needs both its name in the condition above and its own handling
      // below; without the first it is an unknown argument, without the second its value is
      // dropped.
      const std::string* v = value();
      if (!v) return fail(a + " needs a value");
      if (a == "--scene") o.scene = *v;
      if (a == "--data-dir") o.dataDir = *v;
      if (a == "--assets") o.assets = *v;
      if (a == "--script") o.script = *v;
      if (a == "--media") o.media = *v;
      if (a == "--record") o.record = *v;
      if (a == "--balance-battle") {
        int level = 0;
        if (!parseNumber(*v, level) || level < 1) return fail("--balance-battle needs a level, not '" + *v + "'");
        o.balanceBattle = true;
        // Stored as a range of one, so 7 becomes 7 to 7 and runBalanceBattle can read its level
        // from the same field as the report.
        o.levels = {level, level};
      }
      if (a == "--replay") o.replay = *v;
      if (a == "--out") o.out = *v;
      if (a == "--build") {
        if (*v != "none" && *v != "arrows" && *v != "full") return fail("--build takes none, arrows or full, not '" + *v + "'");
        o.build = *v;
      }
      if (a == "--levels") {
        // "3-8" splits at the dash into 3 and 8. When that fails the whole text is tried as one
        // level, so "5" means 5 to 5, while "3-x" fails both ways. "-5" does parse as a single
        // number and is turned away by the check for levels under 1.
        const auto dash = v->find('-');
        int first = 0, last = 0;
        const bool range = dash != std::string::npos && parseNumber(v->substr(0, dash), first) &&
                           parseNumber(v->substr(dash + 1), last);
        if (!range && !parseNumber(*v, first)) return fail("--levels needs levels like 1-20, not '" + *v + "'");
        if (!range) last = first;
        if (first < 1 || last < first) return fail("--levels needs levels like 1-20, not '" + *v + "'");
        o.levels = {first, last};
      }
      // Zero is refused because the code that reads these fields takes 0 as not given.
      if ((a == "--runs" && (!parseNumber(*v, o.runs) || o.runs < 1)) || (a == "--jobs" && (!parseNumber(*v, o.jobs) || o.jobs < 1)))
        return fail(a + " needs a count of at least 1, not '" + *v + "'");
      if (a == "--screenshot") o.screenshot = *v;
      if (a == "--window") {
        // "540x960" splits at the x into width and height. A size that fails halfway may already
        // have set the width, which does no harm as the options are then discarded.
        const auto x = v->find('x');
        if (x == std::string::npos || !parseNumber(v->substr(0, x), o.windowWidth) ||
            !parseNumber(v->substr(x + 1), o.windowHeight) || o.windowWidth < 1 || o.windowHeight < 1)
          return fail("--window needs a size like 540x960, not '" + *v + "'");
      }
      if (a == "--seed" && !parseNumber(*v, o.seed)) return fail("--seed needs a whole number, not '" + *v + "'");
      // Tests whether the word was known, not the rate itself, so "empty" with its rate of 0 is
      // accepted.
      if (a == "--ads" && !(o.adsFillRate = ads::fillRateOf(*v))) return fail("--ads takes fill or empty, not '" + *v + "'");
      if (a == "--battles") {
        int n = 0;
        if (!parseNumber(*v, n) || n < 1) return fail("--battles needs a count of at least 1, not '" + *v + "'");
        o.battles = n;
      }
      if (a == "--frames") {
        long n = 0;
        // Unlike --battles, a count of 0 is accepted here.
        if (!parseNumber(*v, n) || n < 0) return fail("--frames needs a count, not '" + *v + "'");
        o.frames = n;
      }
    } else {
      return fail("unknown argument '" + a + "'");
    }
  }
  if (o.battles && !o.autoplay) return fail("--battles is for --autoplay");
  // A recording brings its own input, so options that would supply input, pick a scene or start
  // another recording are refused beside it.
  if (o.replay && (o.script || o.autoplay || o.scene || o.record || o.balance))
    return fail("--replay takes its seed, scene and input from the recording");
  if (o.balance && (!o.levels || o.runs < 1)) return fail("--balance needs --levels A-B and --runs N");
  if (o.balance && (o.script || o.autoplay || o.scene || o.record)) return fail("--balance plays its own battles");
  // --balance-battle fills in the levels itself and is therefore exempt from that part. --build is
  // not tested, since a single battle takes it too.
  if (!o.balance && ((o.levels && !o.balanceBattle) || o.runs || o.out || o.jobs))
    return fail("--levels, --runs, --out and --jobs are for --balance");
  if (o.balance && o.balanceBattle) return fail("--balance-battle is one battle of --balance");
  return o;
}

namespace {

/// `name` beside the binary or above it (the build folder sits in the source tree; an
/// installed binary sits in bin/ beside share/wulin/), else in the working directory.
std::optional<std::filesystem::path> findBeside(const char* argv0, const std::string& name,
                                                const std::function<bool(const std::filesystem::path&)>& usable) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Follows links to the real binary, so a link placed elsewhere still finds the folders beside
  // its target. If this cannot be read, the name the program was started with is used, taken from
  // the working directory.
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0);
  // For /usr/bin/wulin and "assets" this tries /usr/bin/assets, /usr/bin/share/wulin/assets,
  // /usr/assets and then /usr/share/wulin/assets. The nearest match wins.
  for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    for (const fs::path& candidate : {dir / name, dir / "share" / "wulin" / name})
      if (usable(candidate)) return candidate;
    // The parent of the root is the root again, so without this the walk would never end.
    if (dir == dir.root_path()) break;
  }
  if (usable(fs::current_path() / name)) return fs::current_path() / name;
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> findAssets(const Options& o, const char* argv0) {
  auto usable = [](const std::filesystem::path& p) { return std::filesystem::exists(p / "project.json"); };
  // A folder named by --assets is the only one tried; if it has no project.json there is no
  // fallback to the search.
  if (o.assets) return usable(*o.assets) ? std::optional(*o.assets) : std::nullopt;
  return findBeside(argv0, "assets", usable);
}

std::filesystem::path findMedia(const Options& o, const char* argv0) {
  // A folder named by --media is returned without a check. When none is named or found the result
  // is an empty path, so missing media, unlike missing assets, does not stop the program here.
  if (o.media) return *o.media;
  auto usable = [](const std::filesystem::path& p) { return std::filesystem::is_directory(p); };
  return findBeside(argv0, "media", usable).value_or(std::filesystem::path());
}

}  // namespace wl
