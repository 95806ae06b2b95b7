#include "ViewTestSupport.h"

#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/graphics/CScreenRC.h"
#include "platform/story/CFactory.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/system/OCRegistry.h"
#include "view/ViewHints.h"

#include <gtest/gtest.h>

using vt::test::ColourBox;
using vt::test::RecordingTool;
using vt::test::ViewDoc;

namespace {

// Handles one command and records that it did.
class OneCommand : public BaseCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    explicit OneCommand(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    void OnRun() { m_log->push_back(m_name); }
    void OnUpdate(ICmdTargetView*, intptr_t hint, CObject*) override { m_log->push_back(m_name + std::to_string(hint)); }

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};
VT_BEGIN_MESSAGE_MAP(OneCommand, BaseCmdTarget)
VT_ON_COMMAND(500, OnRun)
VT_END_MESSAGE_MAP()

struct UiState : CCmdUI {
    void Enable(bool on) override { enabled = on; }
    bool enabled = true;
};

} // namespace

TEST(KendrelViewCommands, ToolFirstWhileActiveThenLaterTargetsFirst)
{
    std::vector<std::string> log;
    KendrelView::SetCommandTargetBuilder([&](KendrelView& view) {
        view.AddCommandTarget(std::make_unique<OneCommand>("early", &log));
        view.AddCommandTarget(std::make_unique<OneCommand>("late", &log));
    });
    OneCommand toolTarget("tool", &log);
    ViewDoc d;
    KendrelView::SetCommandTargetBuilder(nullptr);
    RecordingTool& tool = d.tool;
    tool.target = &toolTarget;
    d.view->SetCurrentTool(&tool);
    ASSERT_EQ(d.view->GetCommandTargetCount(), 2);
    d.view->BuildCommandTargets();
    EXPECT_EQ(d.view->GetCommandTargetCount(), 2) << "the chain is built once";

    EXPECT_TRUE(d.view->OnCmdMsg(500, CN_COMMAND, nullptr));
    d.view->OnActivateView(true, d.view.get(), nullptr);
    EXPECT_TRUE(d.view->OnCmdMsg(500, CN_COMMAND, nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"late", "tool"}));
    EXPECT_FALSE(d.view->OnCmdMsg(501, CN_COMMAND, nullptr)) << "nobody handles it";
}

TEST(KendrelViewCommands, ViewOwnEntries)
{
    ViewDoc d;
    EXPECT_TRUE(d.view->OnCmdMsg(57609, CN_COMMAND, nullptr)) << "print preview is swallowed";
    UiState ui;
    EXPECT_TRUE(d.view->OnCmdMsg(40415, CN_UPDATE_COMMAND_UI, &ui));
    EXPECT_FALSE(ui.enabled) << "editing in the logo program is never offered here";

    int shown = 0;
    KendrelView::SetFindReplaceShower([&](KendrelView&) { ++shown; });
    UiState find;
    EXPECT_TRUE(d.view->OnCmdMsg(40404, CN_UPDATE_COMMAND_UI, &find));
    EXPECT_FALSE(find.enabled) << "a document without text has nothing to find";
    Story::CFactory factory;
    Story::CRoot root(&factory, 72000);
    d.doc.SetStoryRoot(&root);
    find.enabled = true;
    d.view->OnCmdMsg(40404, CN_UPDATE_COMMAND_UI, &find);
    EXPECT_FALSE(find.enabled) << "nor one with an empty text";
    ASSERT_TRUE(root.Append(new Story::CStory));
    d.view->OnCmdMsg(40404, CN_UPDATE_COMMAND_UI, &find);
    EXPECT_TRUE(find.enabled);
    d.doc.SetStoryRoot(nullptr);
    EXPECT_TRUE(d.view->OnCmdMsg(40404, CN_COMMAND, nullptr));
    EXPECT_EQ(shown, 1);
    KendrelView::SetFindReplaceShower(nullptr);
}

TEST(KendrelViewCommands, PreviewLayerShowsThePagesCurrentLayerUnlessItCarriesMasters)
{
    ViewDoc d;
    std::vector<Layer*> shown;
    const auto enabled = [&] {
        UiState ui;
        EXPECT_TRUE(d.view->OnCmdMsg(41057, CN_UPDATE_COMMAND_UI, &ui));
        return ui.enabled;
    };
    Spread* page = d.view->GetCurrentSpread();
    ASSERT_NE(page, nullptr);
    auto* plain = new Layer(std::make_shared<LayerInfo>(L"Plain"));
    page->GetTopLayer()->InsertAfter(plain);
    d.view->SelectLayerOf(plain->GetInfo().get());
    ASSERT_EQ(d.view->GetCurrentLayer(page), plain);
    EXPECT_FALSE(enabled()) << "nobody shows previews";

    KendrelView::SetLayerPreviewShower([&](KendrelView& view, Layer* layer) {
        EXPECT_EQ(&view, d.view.get());
        shown.push_back(layer);
    });
    EXPECT_TRUE(enabled());
    EXPECT_TRUE(d.view->OnCmdMsg(41057, CN_COMMAND, nullptr));
    EXPECT_EQ(shown, std::vector<Layer*>{plain});

    // A layer that shows master pages is not previewed.
    Layer* withMasters = nullptr;
    for (Layer* l = page->GetFirstLayer(); l && !withMasters; l = page->GetNextLayer(l))
        if (l->HasPageItems())
            withMasters = l;
    ASSERT_NE(withMasters, nullptr);
    d.view->SelectLayerOf(withMasters->GetInfo().get());
    EXPECT_FALSE(enabled());
    d.view->OnCmdMsg(41057, CN_COMMAND, nullptr);
    EXPECT_EQ(shown.size(), 1u);
    KendrelView::SetLayerPreviewShower(nullptr);
}

TEST(KendrelView, DestroyHandlersHearTheViewGoNewestFirstUnlessRemoved)
{
    ViewDoc d;
    std::vector<std::string> heard;
    auto view = std::make_unique<KendrelView>(&d.doc);
    KendrelView* raw = view.get();
    view->AddDestroyHandler([&](KendrelView& v) {
        EXPECT_EQ(&v, raw);
        heard.push_back("first");
    });
    const int removed = view->AddDestroyHandler([&](KendrelView&) { heard.push_back("removed"); });
    const int dropped = view->AddDestroyHandler([&](KendrelView&) { heard.push_back("dropped"); });
    // A handler that drops an older one while the view goes, as a closing dialog would.
    view->AddDestroyHandler([&](KendrelView& v) {
        heard.push_back("newest");
        v.RemoveDestroyHandler(dropped);
    });
    view->RemoveDestroyHandler(removed);
    view.reset();
    EXPECT_EQ(heard, (std::vector<std::string>{"newest", "first"}));
}

TEST(KendrelViewHints, DroppedBeforeInitialUpdateNeverForHintZeroPassedOnWhenActive)
{
    std::vector<std::string> log;
    KendrelView::SetCommandTargetBuilder(
        [&](KendrelView& view) { view.AddCommandTarget(std::make_unique<OneCommand>("t", &log)); });
    ViewDoc d;
    KendrelView::SetCommandTargetBuilder(nullptr);
    RecordingTool& tool = d.tool;
    d.view->SetCurrentTool(&tool);
    EXPECT_TRUE(log.empty()) << "hints of an inactive view's initial update stay with the view";

    KendrelView fresh(&d.doc);
    fresh.OnUpdate(nullptr, ViewHint::kUndoBegins, nullptr);
    EXPECT_FALSE(fresh.IsUndoInProgress()) << "dropped before the initial update";

    d.view->OnActivateView(true, d.view.get(), nullptr);
    tool.log.clear();
    log.clear();
    d.view->OnUpdate(nullptr, ViewHint::kUpdate, nullptr);
    d.view->OnUpdate(nullptr, ViewHint::kUndoBegins, nullptr);
    EXPECT_TRUE(d.view->IsUndoInProgress());
    EXPECT_EQ(log, (std::vector<std::string>{"t83"}));
    EXPECT_EQ(tool.log, (std::vector<std::string>{"hint83"}));
}

TEST(KendrelViewHints, CommandStateAndToolResetInAnInactiveViewRefreshTheViewInstead)
{
    ViewDoc d;
    RecordingTool& tool = d.tool;
    d.view->SetCurrentTool(&tool);
    d.view->OnDraw(CRect(0, 0, 400, 300));
    for (int hint : {ViewHint::kCommandState, ViewHint::kToolReset}) {
        tool.log.clear();
        d.host.invalidated.clear();
        d.view->OnUpdate(nullptr, hint, nullptr);
        EXPECT_TRUE(tool.log.empty()) << hint;
        EXPECT_FALSE(d.host.invalidated.empty()) << hint;
    }
}

TEST(KendrelViewOptions, SnapFlagWordFromTheSettings)
{
    struct Case {
        bool pages;
        bool others;
        uint16_t word;
    };
    for (const Case& c : {Case{true, true, 0x1EFF}, Case{false, true, 0x1EDF}, Case{true, false, 0x1820},
                          Case{false, false, 0x1800}}) {
        OCAttributesMgr settings;
        settings.Set(L"Snap To Pages", c.pages);
        for (const wchar_t* key : {L"Snap To Margins", L"Snap To Grid", L"Snap To Guides", L"Snap To Layout Guides",
                                   L"Snap To Pixel Grid", L"Snap To Ruler Marks", L"Snap To Objects"})
            settings.Set(key, c.others);
        SetAppSettingsSource(&settings);
        EXPECT_EQ(KendrelView::GetSnapFlags(), c.word) << c.pages << c.others;
        SetAppSettingsSource(nullptr);
    }
}

TEST(KendrelViewOptions, CropPreviewHidesSpecialCharactersCleanDesignAloneDoesNot)
{
    ViewDoc d;
    OCRegistry registry(L"test", {}, true);
    d.view->SetRegistry(&registry);
    d.view->SetShowSpecialChars(true);
    d.view->SetShowSpaces(true);
    struct Case {
        bool crop, clean, hideSpaces, shown;
    };
    for (const Case& c : {Case{false, false, false, true}, Case{true, false, false, false},
                          Case{false, true, false, true}, Case{false, true, true, false}}) {
        OCAttributesMgr settings;
        settings.Set(L"Crop Preview", c.crop);
        settings.Set(L"Clean Design", c.clean);
        settings.Set(L"Clean Design Hide Spaces", c.hideSpaces);
        SetAppSettingsSource(&settings);
        OrvelGDI::CScreenRC rc(4, 4);
        d.view->PrepareRenderContext(rc);
        EXPECT_EQ(rc.GetRCFlag(KendrelView::kRenderSpecialChars), c.shown) << c.crop << c.clean << c.hideSpaces;
        EXPECT_EQ(rc.GetRCFlag(KendrelView::kRenderSpaces), c.shown);
        EXPECT_EQ(rc.GetDrawMode(), c.crop ? KendrelView::kRenderModeCropPreview : KendrelView::kRenderModeNormal);
        SetAppSettingsSource(nullptr);
    }
}

TEST(KendrelViewHints, TheViewFollowsATransformedSelectionToItsSpread)
{
    ViewDoc d(3);
    ColourBox* box = d.AddBox(2, CRect(0, 0, 100, 100), 0xFF);
    Selection moved(&d.doc, box);
    d.view->OnUpdate(nullptr, ViewHint::kFollowSelection, &moved);
    EXPECT_EQ(d.view->GetCurrentSpread(), d.doc.GetSpread(0)) << "an inactive view stays";
    d.view->OnActivateView(true, d.view.get(), nullptr);
    d.view->OnUpdate(nullptr, ViewHint::kFollowSelection, &moved);
    EXPECT_EQ(d.view->GetCurrentSpread(), d.doc.GetSpread(2));
}
