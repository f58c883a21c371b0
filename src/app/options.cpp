#include "app/options.h"

#include <charconv>
#include <iostream>

#include "app/ad_commands.h"

namespace wl {

namespace {

const char* kUsage =
    "usage: wulin --headless [--scene NAME] [--seed S] [--data-dir DIR] [--frames N]\n"
    "                        [--script FILE] [--dump] [--autoplay [--battles N]]\n"
    "                        [--ads fill|empty] [--assets DIR]\n"
    "       wulin prefs list|get KEY|set KEY VALUE [--data-dir DIR]\n";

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
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--dump") {
      o.dump = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--scene" || a == "--data-dir" || a == "--assets" || a == "--script" || a == "--seed" ||
               a == "--frames" || a == "--battles" || a == "--ads") {
      const std::string* v = value();
      if (!v) return fail(a + " needs a value");
      if (a == "--scene") o.scene = *v;
      if (a == "--data-dir") o.dataDir = *v;
      if (a == "--assets") o.assets = *v;
      if (a == "--script") o.script = *v;
      if (a == "--seed" && !parseNumber(*v, o.seed)) return fail("--seed needs a whole number, not '" + *v + "'");
      if (a == "--ads" && !(o.adsFillRate = ads::fillRateOf(*v))) return fail("--ads takes fill or empty, not '" + *v + "'");
      if (a == "--battles") {
        int n = 0;
        if (!parseNumber(*v, n) || n < 1) return fail("--battles needs a count of at least 1, not '" + *v + "'");
        o.battles = n;
      }
      if (a == "--frames") {
        long n = 0;
        if (!parseNumber(*v, n) || n < 0) return fail("--frames needs a count, not '" + *v + "'");
        o.frames = n;
      }
    } else {
      return fail("unknown argument '" + a + "'");
    }
  }
  if (o.battles && !o.autoplay) return fail("--battles is for --autoplay");
  return o;
}

std::optional<std::filesystem::path> findAssets(const Options& o, const char* argv0) {
  namespace fs = std::filesystem;
  auto usable = [](const fs::path& p) { return fs::exists(p / "project.json"); };
  if (o.assets) return usable(*o.assets) ? std::optional(*o.assets) : std::nullopt;
  std::error_code ec;
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0);
  // Up from the binary: the source tree holds the build folder, an installed binary sits in
  // bin/ beside share/wulin/.
  for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    for (const fs::path& candidate : {dir / "assets", dir / "share" / "wulin" / "assets"})
      if (usable(candidate)) return candidate;
    if (dir == dir.root_path()) break;
  }
  if (usable(fs::current_path() / "assets")) return fs::current_path() / "assets";
  return std::nullopt;
}

}  // namespace wl
