#include "app/idle/FocusedViewTracker.h"
#include "app/idle/IIdleProcessing.h"
#include "app/idle/IdleScheduler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Handler : IIdleProcessing {
    Handler(std::string& out, char id, bool isBusy) : log(out), name(id), busy(isBusy) {}
    bool OnIdleProcessing() override
    {
        log += name;
        return busy;
    }
    std::string& log;
    char name;
    bool busy;
};

IdleScheduler::Passes Logging(std::string& log, bool& documentsBusy)
{
    IdleScheduler::Passes passes;
    passes.updateCommandStates = [&log](long count) {
        log += count == 0 ? "U0" : "U";
        return false;
    };
    passes.documents = [&log, &documentsBusy] {
        log += 'D';
        return documentsBusy;
    };
    passes.studioTabs = [&log] { log += 'S'; };
    passes.navBarPreviews = [&log] { log += 'N'; };
    passes.objectPreviews = [&log] { log += 'O'; };
    passes.menus = [&log](long) { log += 'M'; };
    passes.memory = [&log] { log += 'R'; };
    return passes;
}

} // namespace

TEST(IdleScheduler, PassesRunInOrderAndStopAtTheFirstThatWantsMore)
{
    std::string log;
    bool documentsBusy = false;
    IdleScheduler idle(Logging(log, documentsBusy));
    Handler quiet(log, 'a', false), busy(log, 'b', true), late(log, 'c', false);
    idle.AddIdleHandler(&quiet);
    idle.AddIdleHandler(&busy);
    idle.AddIdleHandler(&late);

    struct Case {
        long count;
        bool documentsBusy;
        bool busyHandlerRegistered;
        const char* expected;
        bool more;
    };
    const Case cases[] = {
        {0, false, true, "U0", true},            // first call after a message: command states only
        {1, true, true, "D", true},              // a busy document starves everything after it
        {2, false, true, "DSab", true},          // a busy handler stops the round before the previews
        {3, false, false, "DSacNOMRU", false},   // a quiet round reaches the class library's answer
    };
    for (const Case& c : cases) {
        log.clear();
        documentsBusy = c.documentsBusy;
        if (!c.busyHandlerRegistered)
            idle.RemoveIdleHandler(&busy);
        EXPECT_EQ(idle.OnIdle(c.count), c.more) << c.expected;
        EXPECT_EQ(log, c.expected);
    }
}

TEST(IdleScheduler, HandlersAreListedOnceAndRemovingAStrangerDoesNothing)
{
    std::string log;
    IdleScheduler idle;
    Handler a(log, 'a', false), b(log, 'b', false), stranger(log, 'x', false);
    idle.AddIdleHandler(&a);
    idle.AddIdleHandler(&b);
    idle.AddIdleHandler(&a);
    idle.RemoveIdleHandler(&stranger);
    EXPECT_FALSE(idle.OnIdle(1));
    EXPECT_EQ(log, "ab");
    idle.RemoveIdleHandler(&a);
    log.clear();
    idle.OnIdle(1);
    EXPECT_EQ(log, "b");
}

TEST(IdleScheduler, AHandlerRemovedByAnEarlierOneDuringTheRoundIsNotCalled)
{
    std::string log;
    IdleScheduler idle;
    Handler second(log, 'b', false);
    struct Remover : IIdleProcessing {
        IdleScheduler* idle;
        IIdleProcessing* victim;
        bool OnIdleProcessing() override
        {
            idle->RemoveIdleHandler(victim);
            return false;
        }
    } remover;
    remover.idle = &idle;
    remover.victim = &second;
    idle.AddIdleHandler(&remover);
    idle.AddIdleHandler(&second);
    idle.OnIdle(1);
    EXPECT_EQ(log, "");
}

TEST(FocusedViewTracker, MovingFocusHidesTheOldViewsBoxesAndTellsTheNewViewsDocument)
{
    struct View : IFocusableView {
        std::string& log;
        char name;
        View(std::string& out, char id) : log(out), name(id) {}
        void ShowOwnedDialogs(bool show) override { log += std::string(1, name) + (show ? "+" : "-"); }
        void NotifyFocusGained() override { log += std::string(1, name) + "74"; }
    };
    std::string log;
    View first(log, 'a'), second(log, 'b');
    FocusedViewTracker tracker;
    EXPECT_TRUE(tracker.SetFocusedView(&first));
    EXPECT_EQ(log, "a74a+");
    log.clear();
    tracker.SetFocusedView(&first);
    EXPECT_EQ(log, "") << "the focused view again changes nothing";
    tracker.SetFocusedView(&second);
    EXPECT_EQ(log, "a-b74b+");
    log.clear();
    tracker.ClearFocusedView(&first);
    EXPECT_EQ(tracker.GetFocusedView(), &second) << "only the focused view clears itself";
    tracker.ClearFocusedView(&second);
    EXPECT_EQ(tracker.GetFocusedView(), nullptr);
    EXPECT_EQ(log, "b-");
}
