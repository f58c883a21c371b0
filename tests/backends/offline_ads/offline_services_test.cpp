// The offline ad services on their own: loads that end after their delay with an ad or
// none, events that reach handlers only in the pump, detaching, the screen's controls and
// the results of the video service.
#include <gtest/gtest.h>

#include "backends/offline_ads/services.h"

namespace wl::test {
namespace {

using Strings = std::vector<std::string>;
using ads::ShowResult;

// Drives the interstitials, the rewarded video and the video service, which share one screen,
// through the Services helper. A load or a pressed control only raises an event; frames() and
// seconds() pump, which moves time on and calls the handlers, and take() returns and empties the
// record of those calls. A typical test therefore loads, pumps past the delay, shows, presses a
// control and pumps once more before it looks at the record.
TEST(AdsOfflineLoads, EndAfterTheirDelayWithAnAdOrWithout) {
  // Fill rates of 1 and 0 make the outcome certain, so no case depends on chance. A delay of 0
  // checks that even an immediate load reports from the pump and not from the call.
  const struct {
    bool interstitial;
    float fill, delay;
    const char* event;
  } cases[] = {{false, 1, 1, "loaded"}, {false, 0, 1, "failed"}, {false, 1, 0, "loaded"},
               {true, 1, 2, "loaded"},  {true, 0, 0.5f, "failed"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.interstitial ? "interstitial " : "video ") + c.event + " after " + std::to_string(c.delay));
    Services s;
    s.ads.settings().fillRate = c.fill;
    s.ads.settings().loadSeconds = c.delay;
    auto inter = s.ads.network().createInterstitial("inter");
    inter->onLoaded(s.note("loaded"));
    inter->onFailedToLoad(s.note("failed"));
    s.video().onLoaded(&s, s.note("loaded"));
    s.video().onFailedToLoad(&s, s.note("failed"));
    auto loaded = [&] { return c.interstitial ? inter->isLoaded() : s.video().isLoaded(); };
    // Handlers sit on both ads but only one is loaded, so a report from the other would show up as
    // an extra entry.
    c.interstitial ? inter->load() : s.video().load("video");
    EXPECT_TRUE(s.calls.empty()) << "nothing is reported inside the load call";
    // Half of a one-second delay is 30 frames; for a delay of 0 it is no frame at all.
    s.seconds(c.delay / 2);
    EXPECT_TRUE(s.calls.empty());
    EXPECT_FALSE(loaded());
    s.seconds(c.delay / 2);
    // Two spare frames absorb the rounding of summed 1/60 steps. For a delay of 0 they are the
    // first pumps of the case.
    s.frames(2);
    EXPECT_EQ(s.take(), Strings{c.event});
    EXPECT_EQ(loaded(), c.fill == 1);
    s.seconds(2);
    EXPECT_TRUE(s.calls.empty()) << "one report per load";
  }
}

TEST(AdsOfflineLoads, FillIsDecidedWhenALoadEndsAndLoadingAgainStartsNothingNew) {
  Services s;
  s.video().onLoaded(&s, s.note("loaded"));
  s.video().onFailedToLoad(&s, s.note("failed"));
  s.video().load("video");
  s.seconds(0.5f);
  // The load began with a fill rate of 1 and ends with 0. It fails, so the rate that counts is the
  // one at its end.
  s.ads.settings().fillRate = 0;
  // Were this a new load, it would end at 1.5 seconds, and nothing would be reported yet at 1.1.
  s.video().load("video");
  s.seconds(0.6f);
  EXPECT_EQ(s.take(), Strings{"failed"});
  EXPECT_EQ(s.ads.counts().rewardedLoads, 1);
  s.ads.settings().fillRate = 1;
  s.video().load("video");
  s.seconds(1.1f);
  s.video().load("video");
  s.seconds(1.1f);
  EXPECT_EQ(s.take(), Strings{"loaded"}) << "a loaded video is kept, not loaded again";
  // One load that failed and one that filled; the repeated calls are not counted.
  EXPECT_EQ(s.ads.counts().rewardedLoads, 2);
}

TEST(AdsOfflineLoads, AFillRateBetweenNoneAndAllBringsSomeOfEach) {
  Services s;
  s.ads.settings().fillRate = 0.5f;
  // Without a delay one frame settles each load, so 60 loads take 60 frames.
  s.ads.settings().loadSeconds = 0;
  int filled = 0;
  for (int i = 0; i < 60; ++i) {
    auto inter = s.ads.network().createInterstitial("inter");
    inter->load();
    s.frames(1);
    filled += inter->isLoaded();
  }
  // About 30 of 60 are expected. With a standard deviation near 4, the bounds lie almost four
  // deviations away, wide enough for any reasonable random sequence.
  EXPECT_GT(filled, 15);
  EXPECT_LT(filled, 45);
}

TEST(AdsOfflineDelivery, EventsRaisedInsideAHandlerWaitForTheNextPump) {
  Services s;
  s.ads.settings().loadSeconds = 0;
  s.loadVideo();
  // The owner is the one loadVideo() used, so this handler replaces its "closed" note, while its
  // "loaded" note stays and hears the second load.
  s.video().onClosed(&s.calls, [&] {
    s.calls.push_back("closed");
    s.video().load("again");
    // The video service was never initialised, so this show fails, and its result is queued while
    // the pump is still delivering "closed".
    s.ads.videoService().show([&](ShowResult r) { s.calls.push_back(r == ShowResult::Failed ? "video failed" : "?"); });
  });
  s.video().show();
  s.press(&ads::AdScreen::close);
  EXPECT_TRUE(s.calls.empty()) << "a control's event waits for the pump";
  s.frames(1);
  EXPECT_EQ(s.take(), Strings{"closed"});
  s.frames(1);
  EXPECT_EQ(s.take(), (Strings{"video failed", "loaded"})) << "the failure queued in the handler, then the load that ends in this pump";
}

TEST(AdsOfflineDelivery, DetachingIsImmediateAndAttachingAgainReplaces) {
  // The variables a and b serve only as owners, told apart by their addresses. A handler attached
  // again keeps its turn, so "a again" still comes before "b".
  const struct {
    const char* name;
    void (*between)(Services&, int& a, int& b);  // after the event is raised, before its pump
    Strings heard;
  } cases[] = {
      {"detached before the pump", [](Services& s, int& a, int&) { s.video().detach(&a); }, {"b"}},
      {"detached by the handler before it",
       [](Services& s, int& a, int& b) { s.video().onClosed(&a, [&s, &b] { s.calls.push_back("a"); s.video().detach(&b); }); },
       {"a"}},
      {"attached again", [](Services& s, int& a, int&) { s.video().onClosed(&a, s.note("a again")); }, {"a again", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Services s;
    int a = 0, b = 0;
    s.loadVideo();
    s.video().onClosed(&a, s.note("a"));
    s.video().onClosed(&b, s.note("b"));
    // Removes the "closed" note that loadVideo() attached, leaving a and b as the only listeners.
    s.video().detach(&s.calls);
    s.video().show();
    s.press(&ads::AdScreen::close);
    c.between(s, a, b);
    s.frames(1);
    EXPECT_EQ(s.take(), c.heard);
  }
}

TEST(AdsOfflineDelivery, AHandlerThatFailsStopsOnlyItself) {
  Services s;
  int a = 0, b = 0;
  // The failing handler is attached first, so b is heard only if the guard wraps each handler and
  // not the whole delivery.
  s.video().onLoaded(&a, [] { throw std::runtime_error("broken handler"); });
  s.video().onLoaded(&b, s.note("b"));
  s.video().load("video");
  s.seconds(1.1f);
  EXPECT_EQ(s.stopped, Strings{"broken handler"});
  EXPECT_EQ(s.take(), Strings{"b"});
}

TEST(AdsOfflineRewardedVideo, RewardsOnlyAVideoWatchedToItsEndAndOncePerShow) {
  // The countdown is 5 seconds: 4.5 falls short of it and 5.1 is past it.
  const struct {
    const char* name;
    void (*watch)(Services&);
    Strings heard;
  } cases[] = {
      {"closed at once", [](Services&) {}, {"closed"}},
      {"closed before the countdown ran out", [](Services& s) { s.seconds(4.5f); }, {"closed"}},
      {"countdown ran out", [](Services& s) { s.seconds(5.1f); }, {"rewarded", "closed"}},
      {"played to the end twice",
       [](Services& s) {
         s.press(&ads::AdScreen::watchToEnd);
         s.press(&ads::AdScreen::watchToEnd);
         // The countdown would run out in this time too, a third chance for a reward that may come
         // only once.
         s.seconds(6);
       },
       {"rewarded", "closed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Services s;
    s.loadVideo();
    s.video().show();
    EXPECT_FALSE(s.video().isLoaded()) << "a shown video is used up";
    EXPECT_EQ(s.ads.screen().kind(), ads::AdScreen::Kind::RewardedVideo);
    c.watch(s);
    // In the countdown case the reward was already delivered while time passed; the record keeps
    // it until the check below.
    s.press(&ads::AdScreen::close);
    s.frames(1);
    EXPECT_EQ(s.take(), c.heard);
    EXPECT_FALSE(s.ads.screen().busy());
  }
}

TEST(AdsOfflineRewardedVideo, NothingIsShownWithoutALoadedVideoOrOverAnotherAd) {
  Services s;
  s.video().show();
  EXPECT_FALSE(s.ads.screen().busy());
  s.loadVideo();
  auto inter = s.ads.network().createInterstitial("inter");
  inter->load();
  s.seconds(1.1f);
  // The interstitial takes the screen first, so the video's show is refused and must not use up
  // the loaded video.
  inter->show();
  s.video().show();
  EXPECT_EQ(s.ads.screen().kind(), ads::AdScreen::Kind::Interstitial);
  EXPECT_TRUE(s.video().isLoaded()) << "the refused video stays loaded";
  EXPECT_EQ(s.ads.counts().rewardedShows, 0);
}

TEST(AdsOfflineInterstitial, ADestroyedOneReportsNothingAndMayBeDestroyedByItsOwnHandler) {
  Services s;
  auto loading = s.ads.network().createInterstitial("inter");
  loading->onLoaded(s.note("gone: loaded"));
  loading->load();
  // Destroyed in the middle of its load. The pumping below passes the moment it would have ended,
  // and "gone: loaded" must not appear in the record.
  loading.reset();
  std::unique_ptr<ads::Interstitial> shown = s.ads.network().createInterstitial("inter");
  shown->onClosed([&] {
    s.calls.push_back("closed");
    // The lines after this one still read the handler's captures, so the delivery has to keep the
    // handler alive until it returns, even though its interstitial is gone.
    shown = s.ads.network().createInterstitial("next");  // the handler's own interstitial dies here
    shown->onLoaded(s.note("next loaded"));
    shown->load();
  });
  shown->load();
  s.seconds(1.1f);
  ASSERT_TRUE(shown->isLoaded());
  shown->show();
  EXPECT_FALSE(shown->isLoaded()) << "single use";
  s.press(&ads::AdScreen::close);
  s.frames(1);
  s.seconds(1.1f);
  EXPECT_EQ(s.take(), (Strings{"closed", "next loaded"}));

  shown->show();
  // The ad stays on screen after this: press() throws when a control is refused, and close is
  // refused when nothing is shown.
  shown->destroy();
  s.press(&ads::AdScreen::close);
  s.frames(1);
  EXPECT_TRUE(s.calls.empty()) << "closing a destroyed one's ad reaches no handler";
}

TEST(AdsOfflineVideoService, EachShowEndsInExactlyOneResultByHowItEnded) {
  // The countdown decides, not the control: closing after 5.1 of 5 seconds counts as finished,
  // closing after 2 as skipped.
  const struct {
    const char* name;
    void (*end)(Services&);
    ShowResult result;
  } cases[] = {
      {"played to its end", [](Services& s) { s.press(&ads::AdScreen::finish); }, ShowResult::Finished},
      {"closed after the countdown", [](Services& s) { s.seconds(5.1f); s.press(&ads::AdScreen::close); }, ShowResult::Finished},
      {"closed early", [](Services& s) { s.seconds(2); s.press(&ads::AdScreen::close); }, ShowResult::Skipped},
      {"skipped", [](Services& s) { s.press(&ads::AdScreen::skip); }, ShowResult::Skipped},
      {"failed while playing", [](Services& s) { s.press(&ads::AdScreen::fail); }, ShowResult::Failed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Services s;
    s.ads.videoService().initialize("game");
    s.seconds(1.1f);
    ASSERT_TRUE(s.ads.videoService().isReady());
    std::vector<ShowResult> results;
    s.ads.videoService().show([&](ShowResult r) { results.push_back(r); });
    EXPECT_EQ(s.ads.screen().kind(), ads::AdScreen::Kind::Video);
    EXPECT_FALSE(s.ads.videoService().isReady());
    // One case pumps past the countdown in here, and still no result may come: it is closing the
    // ad that settles the show.
    c.end(s);
    EXPECT_TRUE(results.empty()) << "the result waits for the pump";
    s.frames(1);
    EXPECT_EQ(results, std::vector<ShowResult>{c.result});
    s.seconds(1.1f);
    EXPECT_TRUE(s.ads.videoService().isReady()) << "the next video is fetched after a show";
    EXPECT_EQ(results.size(), 1u);
  }
}

TEST(AdsOfflineVideoService, IsReadyOnlyOnceAVideoCameAndShowingBeforeThatFails) {
  Services s;
  std::vector<ShowResult> results;
  auto keep = [&](ShowResult r) { results.push_back(r); };
  // Nothing was initialised, yet the caller still gets its one result, in the next pump.
  s.ads.videoService().show(keep);
  s.frames(1);
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed}) << "before initialising";
  s.ads.settings().fillRate = 0;
  s.ads.videoService().initialize("game");
  // Time for several loads of one second each, all of them without an ad.
  s.seconds(3);
  EXPECT_FALSE(s.ads.videoService().isReady());
  s.ads.videoService().show();
  EXPECT_FALSE(s.ads.screen().busy());
  s.ads.settings().fillRate = 1;
  // Long enough for a retry to end under the new rate, with no second call to initialize().
  s.seconds(1.1f);
  EXPECT_TRUE(s.ads.videoService().isReady()) << "it keeps trying while nothing comes";
  s.ads.videoService().show();
  EXPECT_TRUE(s.ads.screen().busy());
  s.press(&ads::AdScreen::finish);
  s.frames(1);
  // The single entry is the failure from the start; neither show without a handler added to it.
  EXPECT_EQ(results.size(), 1u) << "a show without a handler reports to no one";
}

TEST(AdsOfflineScreen, TheSkipControlIsGoneOnceTheVideoHasPlayedAndNetworkAdsHaveNone) {
  Services s;
  std::string why;
  EXPECT_FALSE(s.ads.screen().close(why));
  EXPECT_EQ(why, "no advertisement is shown");
  s.ads.videoService().initialize("game");
  s.seconds(1.1f);
  s.ads.videoService().show([](ShowResult) {});
  // Past the countdown, so the skip control is gone and close is the only one left.
  s.seconds(5.1f);
  EXPECT_FALSE(s.ads.screen().skip(why));
  EXPECT_EQ(s.ads.dump()["shown"]["controls"], nlohmann::json::array({"close"}));
  // The screen must be free before the rewarded video below can be shown.
  s.press(&ads::AdScreen::close);
  s.loadVideo();
  s.video().show();
  // Refused from the first moment, before any countdown has run: a network's ad has neither a skip
  // nor a fail control.
  EXPECT_FALSE(s.ads.screen().skip(why));
  EXPECT_FALSE(s.ads.screen().fail(why));
  EXPECT_EQ(s.ads.dump()["shown"]["kind"], "rewarded_video");
}

}  // namespace
}  // namespace wl::test
