/*
 * Turns an "ads" script line into a change of the ads' settings or a press on the shown ad's
 * controls. A settings word writes its field first and then reports both settings to the game
 * input, so the report carries the new value. A control word asks the ad screen, and a refusal is
 * printed to stderr with its reason and the script's file and line.
 */
#include "app/ad_commands.h"

#include <iostream>
#include <optional>
#include <string>

#include "engine/input_words.h"
#include "engine/text_values.h"

namespace wl::ads {

std::optional<float> fillRateOf(const std::string& word) {
  if (word == "fill") return 1.f;
  if (word == "empty") return 0.f;
  return std::nullopt;
}

namespace {

void runAdsCommand(OfflineAds& ads, GameInput& gameInput, const ScriptCommand& c) {
  const std::string& what = c.words[1];
  const bool hasArg = c.words.size() == 3;
  auto noArg = [&] {
    if (hasArg) c.fail("'ads " + what + "' takes no further word");
  };
  std::string why;
  bool done = true;
  // The test is whether a rate came back, not its value, so "empty" with its rate of 0 still
  // enters this branch.
  if (auto rate = fillRateOf(what)) {
    noArg();
    ads.settings().fillRate = *rate;
    reportAdSettings(gameInput, ads);
  } else if (what == "delay") {
    if (!hasArg) c.fail("'ads delay' needs the seconds a load takes");
    float seconds = 0;
    try {
      seconds = codec::parseFloat(c.words[2]);
    } catch (const std::invalid_argument& e) {
      c.fail(e.what());
    }
    if (seconds < 0) c.fail("a time cannot be negative");
    ads.settings().loadSeconds = seconds;
    reportAdSettings(gameInput, ads);
  } else if (what == "reward") {
    noArg();
    done = ads.screen().watchToEnd(why);
  } else if (what == "close") {
    noArg();
    done = ads.screen().close(why);
  } else if (what == "result") {
    // A missing word becomes an empty string, which matches no ending and so reaches the c.fail
    // below.
    const std::string result = hasArg ? c.words[2] : "";
    if (result == "finished") done = ads.screen().finish(why);
    else if (result == "skipped") done = ads.screen().skip(why);
    else if (result == "failed") done = ads.screen().fail(why);
    else c.fail("'ads result' takes finished, skipped or failed");
  } else {
    c.fail("'ads' takes fill, empty, delay, reward, close or result, not '" + what + "'");
  }
  if (!done) std::cerr << c.file << ":" << c.line << ": ads " << what << " ignored: " << why << '\n';
}

}  // namespace

void addAdScriptCommands(ScriptRunner& runner, OfflineAds& ads) {
  GameInput& gameInput = runner.pipeline().engine().input();
  // The handler keeps references, so the ads and the engine's input must outlive the command.
  runner.addCommand("ads", 1, 2, [&ads, &gameInput](const ScriptCommand& c) { runAdsCommand(ads, gameInput, c); });
}

void reportAdSettings(GameInput& gameInput, OfflineAds& ads) {
  gameInput.report({input::kAdSettings, input::exact(ads.settings().fillRate), input::exact(ads.settings().loadSeconds)});
}

}  // namespace wl::ads
