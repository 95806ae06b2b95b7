#include "app/preview/IPreviewBrowser.h"
#include "app/preview/ObjectPreviewCache.h"
#include "app/preview/PreviewableObject.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// A browser whose pages are flat colours with an optional dot; it loads at once.
struct Browser : IPreviewBrowser {
    struct Page {
        uint32_t background = 0;
        bool dot = false;
        uint32_t dotColour = 0;
    };
    std::map<fs::path, Page>* pages = nullptr;
    bool loads = true;
    bool refusesCapture = false;
    bool windowOpen = false;
    int timerMs = 0;
    fs::path current;

    bool Create(int, int) override { return windowOpen = true; }
    void Destroy() override { windowOpen = false; }
    void Navigate(const fs::path& page) override { current = page; }
    bool IsLoaded() const override { return loads; }
    bool Capture(PreviewPixels& into) override
    {
        if (refusesCapture)
            return false;
        const Page page = (*pages)[current];
        std::fill(into.pixels.begin(), into.pixels.end(), page.background);
        if (page.dot)
            into.pixels[0] = page.dotColour;
        return true;
    }
    void StartTimer(int ms) override { timerMs = ms; }
    void StopTimer() override { timerMs = 0; }
};

struct Object : PreviewableObject {
    fs::path white, black;
    long long width = 7500, height = 3750; // 10 x 5 pixels
    std::string log;
    fs::path GetPreviewUrl() const override { return white; }
    fs::path GetSecondPreviewUrl() const override { return black; }
    bool ShouldRetryPreview() const override { return false; }
    void PreparePreview() override { log += "prepare "; }
    void ReleasePreview() override { log += "release "; }
    void GetPreviewExtent(long long& w, long long& h) const override { w = width, h = height; }
    void OnPreviewChanged() override { log += "redraw "; }
};

struct PreviewFixture : ::testing::Test {
    std::map<fs::path, Browser::Page> pages;
    Browser* browser = nullptr;
    std::unique_ptr<ObjectPreviewCache> cache;
    bool online = true;

    PreviewFixture()
    {
        auto owned = std::make_unique<Browser>();
        owned->pages = &pages;
        browser = owned.get();
        cache = std::make_unique<ObjectPreviewCache>(std::move(owned), [this] { return online; },
                                                     [this] { Tick(); });
    }
    // Runs timer ticks until the generator is idle.
    void Tick() { cache->GetGenerator().OnTimer(); }
    void RunToEnd()
    {
        for (int i = 0; i < 100 && cache->GetGenerator().IsBusy(); ++i)
            Tick();
    }
};

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;

} // namespace

TEST_F(PreviewFixture, TheObjectAskedForLastIsServedFirst)
{
    Object a, b, c;
    for (Object* o : {&a, &b, &c, &a})
        cache->QueuePreview(o);
    EXPECT_EQ(cache->GetQueue(), (std::deque<PreviewableObject*>{&a, &c, &b}));
    cache->QueuePreview(&a);
    EXPECT_EQ(cache->GetQueue().size(), 3u) << "the front again changes nothing";

    a.white = "a.html";
    online = false;
    cache->OnIdle();
    EXPECT_EQ(cache->GetCurrent(), nullptr) << "offline, nothing starts";
    online = true;
    cache->OnIdle();
    EXPECT_EQ(cache->GetCurrent(), &a);
    cache->QueuePreview(&a);
    EXPECT_EQ(cache->GetQueue(), (std::deque<PreviewableObject*>{&c, &b})) << "the current object is not queued again";
}

TEST_F(PreviewFixture, OneRenderPagesGiveTheirPictureOrFailWhenFlat)
{
    pages["dot.html"] = {kWhite, true, kBlack};
    pages["flat.html"] = {kWhite, false, 0};
    Object drawn, flat;
    drawn.white = "dot.html";
    flat.white = "flat.html";
    for (Object* o : {&drawn, &flat}) {
        cache->QueuePreview(o);
        cache->OnIdle();
        ASSERT_TRUE(cache->GetGenerator().IsBusy());
        Tick();
        EXPECT_EQ(browser->timerMs, ObjectPreviewGenerator::kSettleMs) << "a loaded page settles before the capture";
        RunToEnd();
        EXPECT_EQ(cache->GetCurrent(), nullptr);
        EXPECT_FALSE(browser->windowOpen);
    }
    EXPECT_TRUE(drawn.HasPreview());
    EXPECT_FALSE(drawn.IsPreviewFailed());
    EXPECT_EQ(drawn.GetPreviewBitmap()->width, 10);
    EXPECT_EQ(drawn.log, "prepare redraw release ");
    EXPECT_FALSE(flat.HasPreview());
    EXPECT_TRUE(flat.IsPreviewFailed());

    cache->QueuePreview(&flat);
    EXPECT_TRUE(cache->GetQueue().empty()) << "a failed object waits until it is marked not valid";
    flat.SetPreviewValid(false);
    cache->QueuePreview(&flat);
    EXPECT_EQ(cache->GetQueue().size(), 1u);
}

TEST_F(PreviewFixture, TwoRendersRecoverTransparencyOrKeepTheOneThatDrew)
{
    struct Case {
        Browser::Page white, black;
        bool success;
        uint32_t firstPixel, otherPixel;
    };
    const Case cases[] = {
        // content on both: a pixel equal in both is opaque, one that follows the background is clear
        {{kWhite, true, 0xFF102030}, {kBlack, true, 0xFF102030}, true, 0xFF102030, 0x00FFFFFF},
        // only the black page drew
        {{kWhite, false, 0}, {kBlack, true, 0xFF00FF00}, true, 0xFF00FF00, kBlack},
        // neither drew
        {{kWhite, false, 0}, {kBlack, false, 0}, false, 0, 0},
    };
    for (const Case& c : cases) {
        pages["w.html"] = c.white;
        pages["b.html"] = c.black;
        Object o;
        o.white = "w.html";
        o.black = "b.html";
        cache->QueuePreview(&o);
        cache->OnIdle();
        RunToEnd();
        EXPECT_EQ(o.HasPreview(), c.success);
        if (c.success) {
            EXPECT_EQ(o.GetPreviewBitmap()->pixels[0], c.firstPixel);
            EXPECT_EQ(o.GetPreviewBitmap()->pixels[1], c.otherPixel);
        }
    }
}

TEST_F(PreviewFixture, FailuresEndTheRequestAndFreeTheCache)
{
    struct Case {
        const char* what;
        long long width;
        const char* white;
        const char* black;
        bool refuses;
    };
    const Case cases[] = {
        {"under a pixel", 700, "w.html", "", false},
        {"no page", 7500, "", "", false},
        {"capture refused with a second page", 7500, "w.html", "b.html", true},
    };
    pages["w.html"] = {kWhite, true, kBlack};
    pages["b.html"] = {kBlack, true, kWhite};
    for (const Case& c : cases) {
        Object o, next;
        o.width = c.width;
        o.white = c.white;
        o.black = c.black;
        next.white = "w.html";
        browser->refusesCapture = c.refuses;
        cache->QueuePreview(&next);
        cache->QueuePreview(&o);
        cache->OnIdle();
        RunToEnd();
        EXPECT_TRUE(o.IsPreviewFailed()) << c.what;
        EXPECT_FALSE(o.HasPreview()) << c.what;
        EXPECT_EQ(cache->GetCurrent(), nullptr) << c.what;
        browser->refusesCapture = false;
        cache->OnIdle();
        RunToEnd();
        EXPECT_TRUE(next.HasPreview()) << c.what << ": the next request runs";
    }
}

TEST_F(PreviewFixture, APageThatNeverLoadsIsCapturedAfterThirtyPolls)
{
    pages["slow.html"] = {kWhite, true, kBlack};
    browser->loads = false;
    Object o;
    o.white = "slow.html";
    cache->QueuePreview(&o);
    cache->OnIdle();
    for (int i = 0; i < ObjectPreviewGenerator::kMaxPolls; ++i)
        Tick();
    EXPECT_TRUE(cache->GetGenerator().IsBusy());
    Tick();
    EXPECT_FALSE(cache->GetGenerator().IsBusy());
    EXPECT_TRUE(o.HasPreview());
}

TEST_F(PreviewFixture, RemovingTheCurrentObjectCancelsItsRequest)
{
    pages["w.html"] = {kWhite, true, kBlack};
    Object o;
    o.white = "w.html";
    cache->QueuePreview(&o);
    cache->OnIdle();
    ASSERT_EQ(cache->GetCurrent(), &o);
    cache->RemoveObject(&o);
    EXPECT_EQ(cache->GetCurrent(), nullptr);
    EXPECT_FALSE(cache->GetGenerator().IsBusy());
    EXPECT_EQ(cache->GetGenerator().GetState(), ObjectPreviewGenerator::Finished);
    EXPECT_EQ(o.log, "prepare ") << "nothing is delivered to an object that went";
    cache->RemoveObject(nullptr);
}
