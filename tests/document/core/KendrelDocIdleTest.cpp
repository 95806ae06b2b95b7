// The document's settings, idle work and own reactions to hints.
#include "document/core/ComposeStoryThread.h"
#include "document/core/DocThreadManager.h"
#include "document/core/IHintHandler.h"
#include "document/core/ISpread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PagesHint.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/kernel/MemoryManager.h"
#include "support/ScopedAppSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A spread with effects to render: `due` objects, one rendered per call.
struct EffectSpread : CObject, ISpread {
    Spread* GetSpreadObject() override { return reinterpret_cast<Spread*>(static_cast<ISpread*>(this)); }
    int GetIndex() const override { return index; }
    int GetPageCount() const override { return 1; }
    int CountObjects() const override { return 0; }
    void GetPageNumbering(int& s, int& p, bool& f) const override { s = p = -1, f = false; }
    void SetIndex(int i) override { index = i; }
    void SetDocument(KendrelDoc*) override {}
    void LeaveDocument() override {}
    bool IsEffectsDone() const override { return pending == 0; }
    CObject* RunDueEffects(int dpi) override
    {
        resolution = dpi;
        ++runs;
        if (!ready || pending == 0)
            return nullptr;
        --pending;
        return this;
    }
    void ResetEffects(bool rearm) override
    {
        if (rearm)
            pending = 1;
        ++resets;
    }
    void UpdateTextWrapFor(CObject* selection) override { wrapped.push_back(selection); }

    int index = -1;
    std::vector<CObject*> wrapped;
    int pending = 0;
    bool ready = true;
    int runs = 0;
    int resets = 0;
    int resolution = 0;
};

struct Recorder : IHintHandler {
    std::vector<int> hints;
    std::vector<CObject*> objects;
    bool idle = true;
    void OnUpdateHint(int hint, CObject* object) override
    {
        hints.push_back(hint);
        objects.push_back(object);
    }
    bool IsIdle() const override { return idle; }
};

struct MemoryCap {
    explicit MemoryCap(uint64_t bytes) { MemoryManager::SetMemoryCap(bytes); }
    ~MemoryCap() { MemoryManager::SetMemoryCap(0); }
};

} // namespace

TEST(KendrelDocSettings, GridAndNudgeWriteThroughToTheApplication)
{
    ScopedAppSettings app;
    app.settings.Set(L"Snapping Distance", 9);
    KendrelDoc doc;
    EXPECT_EQ(doc.GetSnappingDistance(), 9);
    EXPECT_EQ(doc.GetNudgeDistance(), 750) << "missing from the store: the built-in default";

    Recorder views;
    doc.AddHintHandler(&views);
    doc.SetGridDotsStyle(3, false);
    EXPECT_TRUE(views.hints.empty());
    EXPECT_EQ(app.settings.GetInt(L"Grid Dots Style", 0), 3);
    doc.SetGridDots(7200.0, 4, true);
    doc.SetGridDotsVisible(true, true);
    EXPECT_EQ(views.hints, (std::vector<int>{28, 28}));
    EXPECT_EQ(app.settings.GetInt(L"Grid Dots Subdivisions", 0), 4);
    EXPECT_TRUE(app.settings.GetBool(L"Grid Dots Visible", false));
    doc.SetNudgeDistance(1500);
    doc.RemoveHintHandler(&views);

    KendrelDoc next;
    EXPECT_EQ(next.GetNudgeDistance(), 1500);
    EXPECT_DOUBLE_EQ(next.GetGridDotsValue(), 7200.0);
    EXPECT_EQ(next.GetGridDotsStyle(), 3);
    EXPECT_EQ(KendrelDoc::GetEffectScreenDpi(), 96);
    EXPECT_EQ(KendrelDoc::GetEffectPrintDpi(), 150);
}

TEST(KendrelDocSettings, WebOptionsWriteOnlyChangesAndAnswerThePreviousValue)
{
    KendrelDoc doc;
    const size_t keys = doc.GetDocSettings().GetCount();
    EXPECT_FALSE(doc.GetWebSiteDisplay());
    EXPECT_FALSE(doc.SetWebSiteDisplay(false));
    EXPECT_EQ(doc.GetDocSettings().GetCount(), keys) << "an unchanged value writes nothing";
    EXPECT_TRUE(doc.SetWebSiteCentre(false));
    EXPECT_FALSE(doc.GetWebSiteCentre());
    EXPECT_TRUE(doc.SetWebTextAsPictures(false));
    EXPECT_FALSE(doc.SetWebTextAsPictures(true));

    Recorder views;
    doc.AddHintHandler(&views);
    doc.SetUnits(2, false, true);
    doc.SetUnits(2, false, true);
    EXPECT_EQ(views.hints, (std::vector<int>{20})) << "hint 20 only for a change";
    EXPECT_EQ(views.objects[0], &doc);
    EXPECT_EQ(doc.GetUnits(), 2);
    EXPECT_FALSE(doc.GetTextSizesInPoints());
    doc.RemoveHintHandler(&views);

    doc.DeleteContents();
    EXPECT_TRUE(doc.GetWebSiteCentre()) << "an emptied document starts from the defaults again";
    EXPECT_EQ(doc.GetUnits(), 0);
}

TEST(DocThreadManager, ComposesOnlyWhileViewsAreIdleAndAlwaysFlushesMoves)
{
    KendrelDoc doc;
    int flushes = 0;
    doc.SetPendingMoveFlush([&] { ++flushes; });
    DocThreadManager& manager = doc.GetThreadManager();
    ASSERT_EQ(manager.GetTasks().size(), 1u);
    EXPECT_EQ(manager.GetTasks()[0]->GetManager(), &manager);
    EXPECT_FALSE(manager.RunIdleStep()) << "no text to compose";
    EXPECT_EQ(flushes, 1);

    Recorder dragging;
    dragging.idle = false;
    doc.AddHintHandler(&dragging);
    EXPECT_FALSE(manager.GetComposeTask()->ComposeStep());
    EXPECT_FALSE(manager.RunIdleStep());
    EXPECT_EQ(flushes, 2) << "the moves are flushed even while a view drags";
    manager.DoWork(); // the composition task reports no work: one pass ends it
    doc.RemoveHintHandler(&dragging);

    struct Steps : DocThread {
        int left = 3;
        bool Step() override { return --left > 0; }
    } steps;
    manager.AddTask(&steps);
    manager.DoWork();
    EXPECT_EQ(steps.left, 0);
    manager.DetachTasks();
    EXPECT_TRUE(manager.GetTasks().empty());
    EXPECT_EQ(steps.GetManager(), nullptr);
}

TEST(KendrelDocIdle, RendersOneSpreadAtATimeThenStops)
{
    KendrelDoc doc;
    auto* first = new EffectSpread;
    auto* master = new EffectSpread;
    doc.InsertSpread(first);
    doc.InsertMasterSpread(master);
    first->pending = 2;
    master->pending = 1;
    Recorder views;
    doc.AddHintHandler(&views);

    EXPECT_TRUE(doc.IdleStep(false));
    EXPECT_TRUE(doc.IdleStep(false));
    EXPECT_EQ(first->pending, 0);
    EXPECT_EQ(master->runs, 0) << "page spreads first";
    EXPECT_TRUE(doc.IdleStep(false));
    EXPECT_EQ(master->pending, 0);
    EXPECT_EQ(views.hints, (std::vector<int>{8, 8, 8}));
    EXPECT_EQ(views.objects[2], static_cast<CObject*>(master));
    EXPECT_EQ(first->resolution, 96);

    EXPECT_FALSE(doc.IdleStep(false));
    EXPECT_TRUE(doc.IsEffectsDone());
    first->pending = 1; // marked again, but the document still counts itself done
    EXPECT_FALSE(doc.IdleStep(false));
    doc.ResetEffects(true);
    EXPECT_FALSE(doc.IsEffectsDone());
    EXPECT_EQ(first->resets, 1);
    EXPECT_EQ(master->resets, 1);
    EXPECT_TRUE(doc.IdleStep(false));

    // Not yet due: the step keeps asking without a hint.
    first->pending = 1;
    first->ready = false;
    views.hints.clear();
    EXPECT_TRUE(doc.IdleStep(false));
    EXPECT_TRUE(views.hints.empty());
    doc.RemoveHintHandler(&views);
}

TEST(KendrelDocIdle, SuspendedOrShortOfMemoryDoesNoWork)
{
    KendrelDoc doc;
    auto* spread = new EffectSpread;
    spread->pending = 1;
    doc.InsertSpread(spread);
    int flushes = 0;
    doc.SetPendingMoveFlush([&] { ++flushes; });

    doc.SetBackgroundWorkSuspended(true);
    EXPECT_FALSE(doc.IdleStep(true));
    EXPECT_EQ(flushes, 0);
    EXPECT_EQ(spread->runs, 0);
    doc.SetBackgroundWorkSuspended(false);
    EXPECT_EQ(flushes, 1) << "resuming flushes the queued moves";

    struct Held : MemoryManager::IDisposable {
        void Dispose() override {}
        std::size_t GetSize() const override { return 1000; }
    } held;
    MemoryManager::Touch(&held);
    const uint64_t usage = MemoryManager::GetMemoryUsage();
    {
        MemoryCap cap(2 * usage - 2); // half the cap is one byte below the usage
        EXPECT_FALSE(doc.IdleStep(false));
        EXPECT_EQ(spread->runs, 0);
        EXPECT_FALSE(doc.IsEffectsDone()) << "effects resume once memory is freed";
        EXPECT_TRUE(doc.IdleStep(true)) << "forced: memory is not checked";
        EXPECT_EQ(spread->runs, 1);
    }
    {
        MemoryCap cap(2 * usage); // usage exactly at half still renders
        spread->pending = 1;
        EXPECT_TRUE(doc.IdleStep(false));
        EXPECT_EQ(spread->runs, 2);
    }
}

TEST(KendrelDocHints, PagesAndEffectsHintsAreHandledBeforeTheViews)
{
    KendrelDoc doc;
    Recorder views;
    doc.AddHintHandler(&views);
    auto* spread = new EffectSpread;
    doc.InsertSpread(spread);
    auto* master = new EffectSpread;
    doc.InsertMasterSpread(master);
    doc.OnHint(KendrelDoc::HINT_TEXT_WRAP, nullptr);
    doc.OnHint(KendrelDoc::HINT_PATH_CHANGED, nullptr);
    EXPECT_TRUE(views.hints.empty()) << "hints 17 and 33 stop at the document";
    EXPECT_EQ(spread->wrapped, std::vector<CObject*>{nullptr}) << "without objects every page re-flows";
    EXPECT_TRUE(master->wrapped.empty());
    EffectSpread changed; // any object stands for the changed objects
    doc.OnHint(KendrelDoc::HINT_TEXT_WRAP, &changed);
    EXPECT_EQ(spread->wrapped.back(), &changed);
    EXPECT_EQ(master->wrapped, std::vector<CObject*>{&changed}) << "changed objects may lie on a master";

    bool suspendedDuringWalk = false;
    doc.SetEffectsRefresh([&] { suspendedDuringWalk = doc.IsBackgroundWorkSuspended(); });
    doc.OnHint(KendrelDoc::HINT_RECOMPUTE_EFFECTS, nullptr);
    EXPECT_TRUE(suspendedDuringWalk);
    EXPECT_FALSE(doc.IsBackgroundWorkSuspended());
    EXPECT_EQ(spread->resets, 1);
    doc.SetBackgroundWorkSuspended(true);
    doc.OnHint(KendrelDoc::HINT_RECOMPUTE_EFFECTS, nullptr);
    EXPECT_TRUE(doc.IsBackgroundWorkSuspended()) << "a suspension from before stays";

    PagesHint pages(&doc, false, 0, 1);
    doc.OnHint(PagesHint::HINT_PAGES_INSERTED, &pages);
    EXPECT_EQ(views.hints, (std::vector<int>{21, 21, 11}));
    doc.RemoveHintHandler(&views);
}

TEST(KendrelDocService, APrintSessionPreparesOnceForAllItsJobs)
{
    KendrelDoc doc;
    IKendrelDocument& service = doc;
    std::vector<bool> preparations;
    doc.SetPrintPreparation([&](bool on) { preparations.push_back(on); });
    service.BeginPrintJob();
    service.EndPrintJob();
    EXPECT_EQ(preparations, (std::vector<bool>{true, false})) << "a job alone prepares itself";
    preparations.clear();
    service.BeginPrintSession();
    for (int job = 0; job < 3; ++job) {
        service.BeginPrintJob();
        service.EndPrintJob();
    }
    service.EndPrintSession();
    EXPECT_EQ(preparations, (std::vector<bool>{true, false})) << "the jobs leave the preparation to the session";
    EXPECT_TRUE(service.PrepareEffectsForPrint()) << "no picture adjustment running: no wait";
    EXPECT_EQ(service.GetPrintOffset(), 0);
    EXPECT_EQ(service.GetDocument(), &doc);

    service.SuspendBackgroundWork();
    EXPECT_TRUE(doc.IsBackgroundWorkSuspended());
    service.ResumeBackgroundWork();
    EXPECT_FALSE(doc.IsBackgroundWorkSuspended());
    service.SetModified(true);
    EXPECT_TRUE(service.IsModified());
}
