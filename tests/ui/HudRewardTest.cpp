/*
 * Checks the offer of a box for watching a video, from the timers that allow it to the bytes saved
 * afterwards. A scripted ads service stands behind the display: it says whether a video is ready,
 * keeps the callback of a showing and runs it when the test calls Finish(). The display looks at
 * the offer periodically, so tests move the wall clock with Advance() and then run frames with
 * WaitACheck() before they look at the button. Pressing the button opens a question, and its
 * answer or the video's result decides whether the controls, the button and the saved timers
 * change.
 */
#include "LevelScreensWorld.h"

#include "game/SaveKeys.h"
#include "platform/services/RewardedAds.h"
#include "platform/ui/RectTransform.h"

#include <cstring>

namespace lodestar {
namespace {

// An ads service the test steers: whether a video is ready, and the result of the last showing,
// handed back when the test says.
class ScriptedAds : public RewardedAds {
public:
    bool ready = true;
    std::vector<std::string> shown;
    // Set by Show() and emptied by Finish(), so Finish() needs a showing before it.
    ShowCallback pending;

    bool isSupported() const override { return true; }
    bool isInitialized() const override { return true; }
    void Initialize(const std::string&, bool) override {}
    bool IsReady(const std::string& placement) const override { return ready && placement == "rewardedVideo"; }
    // Returns without calling back, which leaves the test a moment between the request and the
    // result in which to read the clock.
    void Show(const std::string& placement, ShowCallback done) override {
        shown.push_back(placement);
        pending = std::move(done);
    }
    // The callback is taken out of pending before it runs, so one that starts another showing can
    // store a new callback without losing it.
    void Finish(AdShowResult result) { std::exchange(pending, nullptr)(result); }
};

// The records of the global file, encoded here from the record layout, apart from the store's writer.
std::vector<uint8_t> Record(const std::string& tag, uint32_t typeHash, const void* payload, size_t size) {
    // The tag's size is written as a single byte, so a tag can have at most 255 characters.
    std::vector<uint8_t> out{0x7E, static_cast<uint8_t>(tag.size())};
    for (const char c : tag) out.push_back(static_cast<uint8_t>(c));
    // The length counts what follows it: one byte, the four of the hash, the payload and the
    // closing byte. A 4-byte int gives 10 and an 8-byte long gives 14. Length and hash are written
    // low byte first.
    const uint32_t length = static_cast<uint32_t>(1 + 4 + size + 1);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(length >> (8 * i)));
    out.push_back(0xFF);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(typeHash >> (8 * i)));
    const auto* bytes = static_cast<const uint8_t*>(payload);
    // The payload is copied as it lies in memory, so its byte order is that of the machine running
    // the test.
    out.insert(out.end(), bytes, bytes + size);
    out.push_back(0x7B);
    return out;
}
std::vector<uint8_t> LongRecord(const std::string& tag, int64_t value) { return Record(tag, 0xBB565D87, &value, 8); }
std::vector<uint8_t> IntRecord(const std::string& tag, int32_t value) { return Record(tag, 0xE2A80856, &value, 4); }

// The order of the records counts, because the tests compare the whole file byte for byte.
std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> records) {
    std::vector<uint8_t> out;
    for (const auto& r : records) out.insert(out.end(), r.begin(), r.end());
    return out;
}

class HudReward : public LevelScreensWorld {
protected:
    // The service is added in the constructor, ahead of the Start() in each test. The engine takes
    // ownership, and scripted is only a pointer for steering it.
    HudReward() { scripted = world.engine.Add<RewardedAds>(std::make_unique<ScriptedAds>()); }

    static constexpr int64_t kMinute = WallClock::kMinute;
    static constexpr int64_t kHour = WallClock::kHour;
    int64_t Now() const { return clock->Now(); }
    // The tests expect this to be empty as long as no reward has been given.
    std::vector<uint8_t> GlobalFile() const { return folder.Bytes("global.dat"); }
    bool RewardShown() const { return Shown(hud->rewardButton); }
    bool QuestionShown() const { return Shown(hud->rewardPopup); }
    // One full check period of the reward check.
    void WaitACheck() { Frames(30 * 60 + 1); }

    ScriptedAds* scripted = nullptr;
};

TEST_F(HudReward, TheTimersDecideTheOffer) {
    struct Case {
        const char* what;
        bool rewardTime;     // "RewardTime" saved
        int64_t sinceReward;  // ms since it
        int count;            // "RewardCount", -1 for absent
        int64_t sinceWindow;  // ms since "RewardCountTime", -1 for absent
        bool ready;
        bool offered;
        int countAfter;       // "RewardCount" afterwards, -1 for absent
    };
    // In the rows with a count below six the wait is one minute more than the count: 1 box needs 2
    // minutes, 2 need 3, 5 need 6, and no count needs 1. At six boxes that wait no longer matters;
    // the offer returns 12 hours after the window began, and not one millisecond sooner. A video
    // must be ready in any case.
    const Case cases[] = {
        {"first ever, video ready", false, 0, -1, -1, true, true, -1},
        {"first ever, no video", false, 0, -1, -1, false, false, -1},
        {"1 box, 1 minute on", true, 1 * kMinute, 1, 1 * kMinute, true, false, 1},
        {"1 box, 2 minutes on", true, 2 * kMinute, 1, 2 * kMinute, true, true, 1},
        {"1 box, 2 minutes on, no video", true, 2 * kMinute, 1, 2 * kMinute, false, false, 1},
        {"2 boxes, 2 minutes on", true, 2 * kMinute, 2, 10 * kMinute, true, false, 2},
        {"2 boxes, 3 minutes on", true, 3 * kMinute, 2, 10 * kMinute, true, true, 2},
        {"5 boxes, 6 minutes on", true, 6 * kMinute, 5, 1 * kHour, true, true, 5},
        {"6 boxes, an hour on", true, 1 * kHour, 6, 2 * kHour, true, false, 6},
        {"6 boxes, the window nearly over", true, 1 * kHour, 6, 12 * kHour - 1, true, false, 6},
        {"6 boxes, 12 hours after the window began", true, 1 * kHour, 6, 12 * kHour, true, true, 0},
        {"no count, a minute on", true, 1 * kMinute, -1, -1, true, true, -1},
        {"no count, just now", true, 0, -1, -1, true, false, -1},
    };
    Start();
    for (const Case& c : cases) {
        // The keys are deleted first because a row with -1 or false means that the key is absent,
        // not that it keeps the value of the row before.
        SaveKeys::RewardTime.Delete();
        SaveKeys::RewardCount.Delete();
        SaveKeys::RewardCountTime.Delete();
        if (c.rewardTime) SaveKeys::RewardTime.Save(Now() - c.sinceReward);
        if (c.count >= 0) SaveKeys::RewardCount.Save(c.count);
        if (c.sinceWindow >= 0) SaveKeys::RewardCountTime.Save(Now() - c.sinceWindow);
        scripted->ready = c.ready;
        // The question has a side effect: once the 12 hours are over, RewardAvailable() itself
        // saves the count as 0. The count is therefore read after the call.
        EXPECT_EQ(hud->RewardAvailable(), c.offered) << c.what;
        EXPECT_EQ(SaveKeys::RewardCount.LoadIfPresent().value_or(-1), c.countAfter) << c.what;
    }
}

TEST_F(HudReward, AWatchedVideoGivesABoxAndWritesTheTimers) {
    Start();
    EXPECT_FALSE(RewardShown()) << "the player's start puts the offer away after the display's first check";
    WaitACheck();
    EXPECT_TRUE(RewardShown()) << "the next check offers it";
    ASSERT_TRUE(Press("RewardButton"));
    EXPECT_TRUE(QuestionShown());
    EXPECT_FALSE(RewardShown());
    EXPECT_TRUE(hud->UIHidden);
    EXPECT_FALSE(Usable(hud->MapButton));
    EXPECT_FALSE(BarShown());

    ASSERT_TRUE(Press("RewardPopup/Panel/YesButton"));
    ASSERT_EQ(scripted->shown, std::vector<std::string>{"rewardedVideo"});
    // The clock is read before the result arrives, and both saved times must equal it: the first
    // video starts the two minutes and the 12-hour window together.
    const int64_t watched = Now();
    scripted->Finish(AdShowResult::Finished);
    EXPECT_TRUE(logs.Contains("The ad was successfully shown."));
    EXPECT_EQ(Played("Reward"), 1);
    EXPECT_EQ(GlobalFile(), Join({IntRecord("RewardCount", 1), LongRecord("RewardCountTime", watched),
                                  LongRecord("RewardTime", watched)}));
    EXPECT_FALSE(QuestionShown());
    EXPECT_FALSE(hud->UIHidden);
    EXPECT_TRUE(BarShown());
    EXPECT_FALSE(RewardShown()) << "the next box waits two minutes";

    // Two minutes later the next check offers it again; the second box waits three.
    clock->Advance(2 * kMinute);
    // Moving the clock does not touch the button; it changes only when the next check runs.
    WaitACheck();
    EXPECT_TRUE(RewardShown());
    hud->OnClickRewardsButton();
    hud->OnClickRewardsPopupYes();
    const int64_t second = Now();
    scripted->Finish(AdShowResult::Finished);
    // RewardCountTime still holds the time of the first video, since a second box does not restart
    // the window. The rewritten RewardTime now stands before it in the file.
    EXPECT_EQ(GlobalFile(), Join({IntRecord("RewardCount", 2), LongRecord("RewardTime", second),
                                  LongRecord("RewardCountTime", watched)}));
    // Two boxes need three minutes. At 2:59 the check still refuses, and the one second added
    // below makes exactly 3:00.
    clock->Advance(2 * kMinute + 59 * 1000);
    WaitACheck();
    EXPECT_FALSE(RewardShown());
    clock->Advance(1000);
    WaitACheck();
    EXPECT_TRUE(RewardShown());
}

TEST_F(HudReward, NoFailureOrSkipKeepsTheOfferOnScreen) {
    Start();
    // "No": the button comes back after the controls.
    hud->OnClickRewardsButton();
    ASSERT_TRUE(Press("RewardPopup/Panel/NoButton"));
    EXPECT_FALSE(QuestionShown());
    EXPECT_TRUE(RewardShown());
    EXPECT_FALSE(hud->UIHidden);

    for (auto [result, line] : {std::pair{AdShowResult::Failed, "The ad failed to be shown."},
                                {AdShowResult::Skipped, "The ad was skipped before reaching the end."}}) {
        hud->OnClickRewardsButton();
        hud->OnClickRewardsPopupYes();
        // The callback runs inside Finish(), so the button must be back at once, without waiting
        // for a check.
        scripted->Finish(result);
        EXPECT_TRUE(logs.Contains(line));
        EXPECT_TRUE(RewardShown());
        EXPECT_FALSE(QuestionShown());
        EXPECT_FALSE(hud->UIHidden);
        // With no RewardTime saved, no wait begins, and the player can try again straight away.
        EXPECT_TRUE(GlobalFile().empty()) << "no reward, no timer";
    }
    EXPECT_EQ(Played("Reward"), 0);
}

TEST_F(HudReward, YesWithoutAVideoGivesTheControlsBackAndKeepsTheQuestion) {
    Start();
    hud->OnClickRewardsButton();
    scripted->ready = false;
    // The video was ready when the question opened and is gone by the time of the answer. No
    // showing is requested, so no result will come to restore the controls; the handler has to do
    // it itself.
    hud->OnClickRewardsPopupYes();
    EXPECT_TRUE(scripted->shown.empty());
    EXPECT_TRUE(QuestionShown());
    EXPECT_FALSE(hud->UIHidden);
    EXPECT_TRUE(BarShown());
    // Its "No" afterwards leaves the bar in place.
    const float barY = bar->inventoryBkg->anchoredPosition.y;
    // The controls are already back at this point. A second return must not move the bar again,
    // which is why its height is compared as well.
    hud->OnClickRewardsPopupNo();
    EXPECT_TRUE(BarShown());
    EXPECT_FLOAT_EQ(bar->inventoryBkg->anchoredPosition.y, barY);
    EXPECT_FALSE(QuestionShown());
}

TEST_F(HudReward, TheCheckLeavesTheButtonAloneWhileHiddenAndOffersNothingInTutorialOrChallenge) {
    Start();
    WaitACheck();
    ASSERT_TRUE(RewardShown());
    hud->HideUIControls(true);
    scripted->ready = false;
    // This check runs with no video ready while the controls are hidden. The button still returns
    // with them, and only the check after that takes it away.
    WaitACheck();
    hud->ShowUIControls();
    EXPECT_TRUE(RewardShown()) << "what the check saw while hidden does not count";
    WaitACheck();
    EXPECT_FALSE(RewardShown());

    // A video is ready again, so only the level's flag can hold the offer back. The loop sets one
    // flag at a time, first tutorial and then challenge.
    scripted->ready = true;
    for (bool tutorial : {true, false}) {
        levels->tutorialLevel = tutorial;
        levels->challengeLevel = !tutorial;
        WaitACheck();
        EXPECT_FALSE(RewardShown());
    }
}

}  // namespace
}  // namespace lodestar
