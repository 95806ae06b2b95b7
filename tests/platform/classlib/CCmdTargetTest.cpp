#include "platform/classlib/CCmdTarget.h"
#include "platform/classlib/CCmdUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum : uint32_t {
    ID_CUT = 100,
    ID_COPY = 101,
    ID_PASTE = 102,
    ID_ZOOM_FIRST = 200,
    ID_ZOOM_LAST = 209,
    ID_MAYBE = 300,
    ID_ONLY_BASE = 400,
    ID_NONE = 999,
};

std::vector<std::string> g_calls;

class CBaseTarget : public CCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    void OnCut() { g_calls.push_back("base.cut"); }
    void OnOnlyBase() { g_calls.push_back("base.onlybase"); }
    void OnUpdateCut(CCmdUI* ui) { ui->SetText(L"base"); }
};

VT_BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
    VT_ON_COMMAND(ID_CUT, OnCut)
    VT_ON_COMMAND(ID_ONLY_BASE, OnOnlyBase)
    VT_ON_UPDATE_COMMAND_UI(ID_CUT, OnUpdateCut)
VT_END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    bool m_takeMaybe = false;
    bool m_pasteAvailable = false;

private:
    // Private handlers must be reachable from the table.
    void OnCut() { g_calls.push_back("derived.cut"); }
    void OnZoom(uint32_t id) { g_calls.push_back("derived.zoom" + std::to_string(id - ID_ZOOM_FIRST)); }
    bool OnMaybe(uint32_t) {
        g_calls.push_back("derived.maybe");
        return m_takeMaybe;
    }
    void OnUpdateZoom(CCmdUI* ui) { ui->SetRadio(ui->m_nID == ID_ZOOM_FIRST + 2); }
    void OnUpdatePaste(CCmdUI* ui) { ui->Enable(m_pasteAvailable); }
};

VT_BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
    VT_ON_COMMAND(ID_CUT, OnCut)
    VT_ON_COMMAND_RANGE(ID_ZOOM_FIRST, ID_ZOOM_LAST, OnZoom)
    VT_ON_COMMAND_EX(ID_MAYBE, OnMaybe)
    VT_ON_UPDATE_COMMAND_UI_RANGE(ID_ZOOM_FIRST, ID_ZOOM_LAST, OnUpdateZoom)
    VT_ON_UPDATE_COMMAND_UI(ID_PASTE, OnUpdatePaste)
VT_END_MESSAGE_MAP()

// The document end of a chain: handles copy and paste, and a fallback for "maybe".
class CDocTarget : public CCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    bool m_passCopyUpdate = false;
    void OnCopy() { g_calls.push_back("doc.copy"); }
    void OnPaste() { g_calls.push_back("doc.paste"); }
    void OnMaybe() { g_calls.push_back("doc.maybe"); }
    void OnUpdateCopy(CCmdUI* ui) {
        ui->SetCheck(2);
        if (m_passCopyUpdate)
            ui->ContinueRouting();
    }
};

VT_BEGIN_MESSAGE_MAP(CDocTarget, CCmdTarget)
    VT_ON_COMMAND(ID_COPY, OnCopy)
    VT_ON_COMMAND(ID_PASTE, OnPaste)
    VT_ON_COMMAND(ID_MAYBE, OnMaybe)
    VT_ON_UPDATE_COMMAND_UI(ID_COPY, OnUpdateCopy)
VT_END_MESSAGE_MAP()

class CmdRoutingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_calls.clear();
        ASSERT_TRUE(view.SetNextCmdTarget(&doc));
    }
    CDerivedTarget view;
    CDocTarget doc;
};

TEST_F(CmdRoutingTest, CommandsReachTheFirstHandlerAlongTheChain)
{
    struct Case {
        uint32_t id;
        bool takeMaybe;
        bool handled;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {ID_CUT, false, true, {"derived.cut"}},            // derived table wins over base
        {ID_ONLY_BASE, false, true, {"base.onlybase"}},    // base table searched next
        {ID_ZOOM_FIRST + 3, false, true, {"derived.zoom3"}},
        {ID_ZOOM_LAST, false, true, {"derived.zoom9"}},
        {ID_ZOOM_LAST + 1, false, false, {}},              // just outside the range
        {ID_COPY, false, true, {"doc.copy"}},              // no handler here: next target
        {ID_MAYBE, true, true, {"derived.maybe"}},
        {ID_MAYBE, false, true, {"derived.maybe", "doc.maybe"}}, // declined: passed on
        {ID_NONE, false, false, {}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        view.m_takeMaybe = c.takeMaybe;
        EXPECT_EQ(view.DoCommand(c.id), c.handled) << c.id;
        EXPECT_EQ(g_calls, c.calls) << c.id;
    }
}

TEST_F(CmdRoutingTest, HandlerLookupRunsNothing)
{
    CCmdHandlerInfo info;
    EXPECT_TRUE(view.OnCmdMsg(ID_PASTE, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &doc);
    ASSERT_NE(info.pEntry, nullptr);
    EXPECT_EQ(info.pEntry->nID, ID_PASTE);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(view.HasCommandHandler(ID_NONE));
}

TEST_F(CmdRoutingTest, UpdateRecordsStateAndDisablesUnhandledCommands)
{
    // Zoom: radio on exactly one id of the range, enabled because a command handler exists.
    CCmdUI zoom2(ID_ZOOM_FIRST + 2), zoom3(ID_ZOOM_FIRST + 3);
    EXPECT_TRUE(zoom2.DoUpdate(&view, true));
    EXPECT_TRUE(zoom3.DoUpdate(&view, true));
    EXPECT_EQ(zoom2.m_check, CCmdUI::Checked);
    EXPECT_EQ(zoom3.m_check, CCmdUI::Unchecked);
    EXPECT_TRUE(zoom2.m_bRadio);
    EXPECT_EQ(zoom2.m_enabled, true);

    // Paste: the update handler decides, even though the document could run it.
    CCmdUI paste(ID_PASTE);
    paste.DoUpdate(&view, true);
    EXPECT_EQ(paste.m_enabled, false);
    view.m_pasteAvailable = true;
    paste.DoUpdate(&view, true);
    EXPECT_EQ(paste.m_enabled, true);

    // No handler of either kind: disabled only when asked to.
    CCmdUI none(ID_NONE);
    EXPECT_FALSE(none.DoUpdate(&view, false));
    EXPECT_FALSE(none.m_enabled.has_value());
    none.DoUpdate(&view, true);
    EXPECT_EQ(none.m_enabled, false);

    // Cut: the base class's update handler runs; the command handler enables it.
    CCmdUI cut(ID_CUT);
    EXPECT_TRUE(cut.DoUpdate(&view, true));
    EXPECT_EQ(cut.m_text, std::wstring(L"base"));
    EXPECT_EQ(cut.m_enabled, true);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(CmdRoutingTest, ContinueRoutingPassesTheUpdateOn)
{
    CDocTarget last;
    ASSERT_TRUE(doc.SetNextCmdTarget(&last));
    CCmdUI copy(ID_COPY);
    doc.m_passCopyUpdate = true;
    last.m_passCopyUpdate = false;
    EXPECT_TRUE(copy.DoUpdate(&view, true));
    EXPECT_EQ(copy.m_check, CCmdUI::Indeterminate);

    last.m_passCopyUpdate = true; // everyone passes: not handled
    EXPECT_FALSE(copy.DoUpdate(&view, false));
}

TEST_F(CmdRoutingTest, ChainRefusesLoops)
{
    EXPECT_FALSE(doc.SetNextCmdTarget(&view));
    EXPECT_FALSE(view.SetNextCmdTarget(&view));
    EXPECT_EQ(doc.GetNextCmdTarget(), nullptr);
    EXPECT_FALSE(view.DoCommand(ID_NONE)); // terminates
}

TEST(CmdTargetClass, IsARunTimeClass)
{
    CDocTarget doc;
    EXPECT_TRUE(doc.IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_STREQ(RUNTIME_CLASS(CCmdTarget)->m_lpszClassName, "CCmdTarget");
}

} // namespace
