/*
 * Plays battles with the autoplay and gathers their outcomes into two CSV files and a chart.
 * runBalance makes a list of level and seed pairs, starts this same binary once for each, and
 * keeps up to a set number running while it polls their pipes. Each child goes through
 * runBalanceBattle, whose JSON line comes back over its stdout to parseResult. The results are
 * sorted once all children have ended, then summed per level and written out. The JSON keys and
 * the child's arguments are a contract between the two halves, so change both sides together.
 */
#include "app/balance.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>
#include <tuple>

#include "autoplay/autoplay.h"
#include "backends/offline_ads/offline_ads.h"
#include "engine/frame_pipeline.h"
#include "engine/json.h"
#include "engine/memory_preference_store.h"
#include "engine/regular_file.h"
#include "game/game_classes.h"
#include "hub/saved_progress.h"

extern char** environ;

namespace wl {

namespace {

constexpr long kBattleFrameLimit = 60L * 60 * 10;  // ten minutes of play

// The builds stack up, each returning once its share is set: "none" stops after the level,
// "arrows" after skills 1 to 6, and any other word gets everything. The saved level index counts
// from 0, so level 5 is stored as 4. For the full build the same number is the level of skill 7,
// held at 99 from level 100 on.
std::unique_ptr<PreferenceStore> progressFor(int level, const std::string& build) {
  auto store = std::make_unique<MemoryPreferenceStore>();
  store->setInt(savedKey("first_game"), 1);
  store->setInt(savedKey("first_info"), 1);
  store->setInt(savedKey("game_gk_index"), level - 1);
  if (build == "none") return store;
  for (int s = 1; s <= 6; ++s) store->setInt(savedKey("role_skill_unlock", s), 1);
  if (build == "arrows") return store;
  for (int s = 0; s < 8; ++s) store->setInt(savedKey("role_skill_unlock", s), 1);
  for (int s = 1; s <= 6; ++s) store->setInt(savedKey("role_skill_lv", s), 1);
  store->setInt(savedKey("role_skill_lv", 0), 3);
  store->setInt(savedKey("role_max_hp"), 4);
  store->setInt(savedKey("role_skill_lv", 7), std::min(level - 1, 99));
  for (int i = 0; i < 7; ++i) store->setInt(savedKey("item_is_open", i), 1);
  return store;
}

// A global that is missing or not a number counts as 0 rather than ending the battle with an
// exception.
int intOf(const Json& j) { return j.is_number() ? j.get<int>() : 0; }

}  // namespace

int runBalanceBattle(const Options& o, const std::filesystem::path& assets) {
  const int level = o.levels->first;
  auto offline = std::make_unique<ads::OfflineAds>();
  // Taken before the pointer moves into the engine's config; the move changes the owner but not
  // the object, so the reference stays good for the autoplay.
  ads::OfflineAds& ads = *offline;
  Engine engine(EngineConfig{assets, o.seed, progressFor(level, o.build), std::move(offline)}, registerGameClasses);
  FramePipeline pipeline(engine);
  Autoplay autoplay(engine, ads);
  autoplay.setEnabled(true);
  pipeline.add(ListenerOrder::kAutoplay, autoplay);
  beforeOpeningScene("Game");
  engine.openScene("Game");
  SceneReader scene(engine);
  // Read before the first frame, as the starting count that the hearts left at the end are taken
  // from.
  const int hearts = intOf(scene.global("Main.role_max_hp"));
  for (long f = 0; f < kBattleFrameLimit && !autoplay.endPanelShown() && autoplay.stuck().empty(); ++f)
    pipeline.runFrame();
  BattleResult r;
  r.level = level;
  r.seed = o.seed;
  // Only the end panel makes a battle finished; getting stuck or reaching the frame limit leaves
  // this false.
  r.finished = autoplay.endPanelShown();
  r.won = autoplay.battleOutcome().rfind("won", 0) == 0;
  // Time as the simulation counts it, steps times step length, so a busy machine does not stretch
  // the figure.
  r.seconds = static_cast<double>(engine.fixedSteps()) * engine.project().fixed_step;
  // Ending with more hearts than at the start counts as none lost, not as a negative loss.
  r.heartsLost = std::max(hearts - intOf(scene.global("Main.role_hp")), 0);
  r.points = intOf(scene.global("Main.game_get_xiuwei"));
  std::cout << Json{{"level", r.level}, {"seed", r.seed}, {"won", r.won}, {"seconds", r.seconds},
                    {"hearts_lost", r.heartsLost}, {"points", r.points}, {"finished", r.finished}}
                   .dump()
            << std::endl;
  // A lost or unfinished battle is still a result, so it also exits with 0; a nonzero status makes
  // the parent drop the battle from its figures.
  return 0;
}

namespace {

struct Child {
  pid_t pid;
  int out;  ///< the read end of its stdout
  std::string text;
};

Child spawnBattle(const Options& o, const std::filesystem::path& assets, int level, unsigned seed) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("no pipe for a battle");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  // The children share the parent's terminal, and their messages would otherwise break into the
  // progress bar.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<std::string> args{self, "--headless", "--balance-battle", std::to_string(level), "--seed",
                                std::to_string(seed), "--build", o.build, "--assets", assets.string()};
  // These pointers lead into the strings of args, which must not change or go away before
  // posix_spawn has returned.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must let go of the write end, or its reads would never see the end of the child's
  // output. Closing it here also keeps it from being inherited by the next child.
  close(fds[1]);
  if (failed) {
    close(fds[0]);
    throw std::runtime_error("cannot start a battle process");
  }
  return {pid, fds[0], ""};
}

void progress(std::size_t done, std::size_t total) {
  // Redrawn in place on a terminal; elsewhere only the closing line says how it went.
  if (!isatty(STDERR_FILENO)) return;
  constexpr int kWidth = 40;
  // With 30 of 120 battles done, 40 * 30 / 120 gives 10 filled cells; the lower bound of 1 avoids
  // dividing by zero.
  const int filled = static_cast<int>(kWidth * done / std::max<std::size_t>(total, 1));
  std::cerr << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] " << done << "/" << total
            << " battles" << std::flush;
}

// A missing key or broken JSON throws, and runBalance then counts the battle as failed.
BattleResult parseResult(const std::string& line) {
  const Json j = Json::parse(line);
  BattleResult r;
  r.level = j.at("level").get<int>();
  r.seed = j.at("seed").get<unsigned>();
  r.won = j.at("won").get<bool>();
  r.seconds = j.at("seconds").get<double>();
  r.heartsLost = j.at("hearts_lost").get<int>();
  r.points = j.at("points").get<int>();
  r.finished = j.at("finished").get<bool>();
  return r;
}

void writeCsv(std::ostream& out, const std::vector<LevelSummary>& levels, const std::string& build) {
  out << "level,build,runs,unfinished,win_rate,battle_seconds,hearts_lost,points\n";
  for (auto& l : levels)
    out << l.level << ',' << build << ',' << l.runs << ',' << l.unfinished << ',' << l.winRate << ',' << l.seconds << ','
        << l.heartsLost << ',' << l.points << '\n';
}

// The booleans won and finished come out as 1 or 0, the stream's default form.
void writeBattles(std::ostream& out, const std::vector<BattleResult>& results, const std::string& build) {
  out << "level,build,seed,won,battle_seconds,hearts_lost,points,finished\n";
  for (auto& r : results)
    out << r.level << ',' << build << ',' << r.seed << ',' << r.won << ',' << r.seconds << ',' << r.heartsLost << ','
        << r.points << ',' << r.finished << '\n';
}

}  // namespace

int runBalance(const Options& o, const std::filesystem::path& assets) {
  struct Job {
    int level;
    unsigned seed;
  };
  std::vector<Job> jobs;
  // Seeds follow from the base seed, level and run, so the same options repeat the same battles:
  // base seed 1, level 12, run 3 gives 100000 + 12000 + 3 = 112003.
  for (int level = o.levels->first; level <= o.levels->second; ++level)
    for (int run = 0; run < o.runs; ++run) jobs.push_back({level, o.seed * 100000u + static_cast<unsigned>(level * 1000 + run)});
  // hardware_concurrency may return 0 when the count is unknown, and a width of 0 would start no
  // battle at all.
  const std::size_t width = o.jobs > 0 ? static_cast<std::size_t>(o.jobs)
                                       : std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
  std::vector<BattleResult> results;
  std::vector<Child> running;
  std::size_t next = 0, failed = 0;
  progress(0, jobs.size());
  while (next < jobs.size() || !running.empty()) {
    while (next < jobs.size() && running.size() < width) {
      running.push_back(spawnBattle(o, assets, jobs[next].level, jobs[next].seed));
      ++next;
    }
    // Rebuilt each round because children come and go; fds[i] has to belong to running[i].
    std::vector<pollfd> fds;
    for (auto& c : running) fds.push_back({c.out, POLLIN, 0});
    poll(fds.data(), fds.size(), -1);
    // Going backwards, erasing a child moves only entries already visited, so the lower indexes
    // still match fds.
    for (std::size_t i = running.size(); i-- > 0;) {
      if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
      Child& c = running[i];
      char buffer[4096];
      const ssize_t n = read(c.out, buffer, sizeof buffer);
      // A line may arrive in pieces, so the text is only gathered here and parsed when the pipe
      // ends.
      if (n > 0) {
        c.text.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      close(c.out);
      int status = 0;
      // Collects the exit status and releases the process entry; a child that closed its output
      // but still runs is waited for.
      waitpid(c.pid, &status, 0);
      try {
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the battle failed");
        results.push_back(parseResult(c.text));
      } catch (const std::exception&) {
        ++failed;
      }
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
      progress(results.size() + failed, jobs.size());
    }
  }
  if (isatty(STDERR_FILENO)) std::cerr << '\n';
  // Battles end in any order, so sorting makes the rows independent of how many ran at once.
  std::sort(results.begin(), results.end(), [](auto& a, auto& b) { return std::tie(a.level, a.seed) < std::tie(b.level, b.seed); });
  const auto levels = summarize(results);
  const std::filesystem::path dir = o.out.value_or(std::filesystem::current_path());
  std::filesystem::create_directories(dir);
  std::ofstream csv, battles, chart;
  // All three files are opened before the first row is written, so a path that cannot be opened
  // ends the report with none of them filled.
  for (auto [out, name] : {std::pair{&csv, "balance.csv"}, {&battles, "battles.csv"}, {&chart, "balance.svg"}}) {
    if (std::string why; !openForWriting(*out, dir / name, why)) {
      std::cerr << "wulin: cannot write " << (dir / name).string() << " (" << why << ")\n";
      return 1;
    }
  }
  writeCsv(csv, levels, o.build);
  writeBattles(battles, results, o.build);
  chart << balanceChart(levels, o.build);
  std::cerr << "wulin: " << results.size() << " battles (" << o.build << " build) in " << (dir / "balance.csv").string()
            << " and " << (dir / "balance.svg").string();
  if (failed) std::cerr << "; " << failed << " battle process(es) failed";
  std::cerr << '\n';
  // The files are written from the battles that did succeed, but one failed process is enough for
  // status 1.
  return failed ? 1 : 0;
}

}  // namespace wl
