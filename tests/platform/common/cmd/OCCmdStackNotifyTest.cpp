// The undo stack tells its notify targets once when the running command ends.
#include "platform/common/cmd/OCCmdStack.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct NoOp : OCCmd {
    void Undo() override {}
    void Redo() override {}
};

struct Counter : OCCmdStack::INotifyTarget {
    int told = 0;
    std::function<void()> then;
    void NotifyCommandEnd() override
    {
        ++told;
        if (then)
            then();
    }
};

} // namespace

TEST(OCCmdStackNotify, TargetsHearOnceWhenTheOutermostGroupEnds)
{
    OCCmdStack stack(10);
    Counter a;
    stack.Open(L"outer");
    stack.Open(L"inner");
    stack.AddNotifyTarget(&a);
    stack.AddNotifyTarget(&a);
    stack.Add(Kernel::CPtr<OCCmd>(new NoOp));
    stack.Close();
    EXPECT_EQ(a.told, 0) << "an inner group is not the end";
    stack.Close();
    EXPECT_EQ(a.told, 1) << "told once although added twice";
    EXPECT_FALSE(stack.HasNotifyTarget(&a)) << "forgotten once told";

    // Undo, redo and an abandoned command end a command too.
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"undo", [&] { EXPECT_TRUE(stack.Undo()); }},
        {"redo", [&] { EXPECT_TRUE(stack.Redo()); }},
        {"abandon", [&] {
             stack.Open(L"x");
             stack.Abandon();
         }},
    };
    for (const Case& c : cases) {
        const int before = a.told;
        stack.AddNotifyTarget(&a);
        c.run();
        EXPECT_EQ(a.told, before + 1) << c.name;
    }
}

TEST(OCCmdStackNotify, TargetsAddedOrRemovedWhileTellingAreKeptForLaterOrSkipped)
{
    OCCmdStack stack(10);
    Counter first;
    Counter second;
    Counter later;
    first.then = [&] {
        stack.RemoveNotifyTarget(&second);
        stack.AddNotifyTarget(&later);
    };
    stack.AddNotifyTarget(&first);
    stack.AddNotifyTarget(&second);
    stack.Add(Kernel::CPtr<OCCmd>(new NoOp));
    EXPECT_EQ(first.told, 1);
    EXPECT_EQ(second.told, 0) << "removed before its turn";
    EXPECT_EQ(later.told, 0) << "added while telling: waits for the next end";
    EXPECT_TRUE(stack.HasNotifyTarget(&later));
    stack.Add(Kernel::CPtr<OCCmd>(new NoOp));
    EXPECT_EQ(later.told, 1);
}

TEST(OCCmdStackNotify, TargetsAndStacksThatGoAwayLetEachOtherGo)
{
    auto target = std::make_unique<Counter>();
    {
        OCCmdStack stack(10);
        stack.AddNotifyTarget(target.get());
        EXPECT_EQ(target->GetNotifyingStack(), &stack);
        // A target that goes while another is being told is not told.
        OCCmdStack other(10);
        auto doomed = std::make_unique<Counter>();
        Counter killer;
        killer.then = [&] { doomed.reset(); };
        other.AddNotifyTarget(&killer);
        other.AddNotifyTarget(doomed.get());
        other.Add(Kernel::CPtr<OCCmd>(new NoOp));
        EXPECT_EQ(killer.told, 1);
        EXPECT_EQ(doomed, nullptr);
        // Waiting on one stack at a time.
        other.AddNotifyTarget(target.get());
        EXPECT_FALSE(stack.HasNotifyTarget(target.get()));
        EXPECT_EQ(target->GetNotifyingStack(), &other);
    }
    EXPECT_EQ(target->GetNotifyingStack(), nullptr) << "the stack went first";
    {
        OCCmdStack stack(10);
        auto goes = std::make_unique<Counter>();
        stack.AddNotifyTarget(goes.get());
        goes.reset();
        stack.Add(Kernel::CPtr<OCCmd>(new NoOp));
        EXPECT_FALSE(stack.HasNotifyTarget(nullptr));
    }
}
