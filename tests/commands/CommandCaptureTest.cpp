// Captures see every command before the stack and may take it over.
#include "CommandTestDoc.h"

#include "commands/CCmdCapture.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

struct Counter : DocumentCmd {
    explicit Counter(int& v) : value(v) {}
    void Do() override { ++value; }
    void Undo() override { --value; }
    void Redo() override { ++value; }
    int& value;
};

struct Listener : CCmdCapture {
    explicit Listener(std::vector<std::string>& log, const char* name, bool takes = false)
        : calls(log), id(name), takeOver(takes)
    {
    }
    bool OnDocumentCmd(Kernel::CPtr<DocumentCmd> command) override
    {
        calls.push_back(id + ":doc");
        if (takeOver)
            taken.push_back(command);
        return !takeOver;
    }
    void OnOpen(const std::wstring&, bool useStack) override { calls.push_back(id + (useStack ? ":open" : ":open-direct")); }
    void OnClose() override { calls.push_back(id + ":close"); }
    void BeginGroup() override { calls.push_back(id + ":begin"); }
    std::vector<std::string>& calls;
    std::string id;
    bool takeOver;
    std::vector<Kernel::CPtr<DocumentCmd>> taken;
};

struct Registered {
    explicit Registered(CCmdCapture* c) : capture(c) { AddCommandCapture(c); }
    ~Registered() { RemoveCommandCapture(capture); }
    CCmdCapture* capture;
};

} // namespace

TEST(CommandCapture, TheListHoldsEachCaptureOnceAndForgetsItOnRemoval)
{
    std::vector<std::string> log;
    Listener a(log, "a");
    EXPECT_FALSE(HasCommandCaptures());
    AddCommandCapture(&a);
    AddCommandCapture(&a);
    NotifyCmdCapturesBeginGroup();
    EXPECT_EQ(log, (std::vector<std::string>{"a:begin"}));
    RemoveCommandCapture(&a);
    RemoveCommandCapture(&a);
    EXPECT_FALSE(IsCommandCaptureRegistered(&a));
    EXPECT_FALSE(HasCommandCaptures());
}

TEST(CommandCapture, ACaptureThatTakesACommandOverStopsTheOffer)
{
    CmdDoc d(1);
    std::vector<std::string> log;
    Listener first(log, "first", true);
    Listener second(log, "second");
    Registered r1(&first), r2(&second);
    int value = 0;
    d.Run(Kernel::CPtr<DocumentCmd>(new Counter(value)));
    EXPECT_EQ(value, 0) << "the capture decides what to do with it";
    EXPECT_EQ(d.Stack().GetSize(), 0);
    ASSERT_EQ(first.taken.size(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"first:open", "second:open", "first:doc", "first:close", "second:close"}));
}

TEST(CommandCapture, CommandsLetThroughRunAsWithoutCaptures)
{
    CmdDoc d(1);
    std::vector<std::string> log;
    Listener watcher(log, "w");
    Registered r(&watcher);
    int value = 0;
    d.Run(Kernel::CPtr<DocumentCmd>(new Counter(value)));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(d.Stack().GetSize(), 1);
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(value, 0);
}
