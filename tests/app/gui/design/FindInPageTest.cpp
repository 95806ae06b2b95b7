// Find and Replace and Insert Symbol from the page view of the program:
// Edit > Find opens the view's own dialog, whose Find Next takes the
// document's text tool to the match on whatever page it is.
#include "app/gui/CMainFrame.h"
#include "app/gui/DesignServices.h"
#include "app/gui/KDMdiClient.h"
#include "app/gui/PageFindReplaceDlg.h"
#include "app/gui/PageViewFactory.h"
#include "app/startup/StartupRegistrations.h"
#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/Frame.h"
#include "objects/text/StoryRootScope.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "tools/Tool.h"
#include "view/KendrelView.h"
#include "view/gui/KendrelViewWindow.h"

#include "../QuietPrompt.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/utils.h>

#include <cstdlib>

namespace {

void PumpEvents(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(10);
    }
}

bool Enabled(KendrelView& view, uint32_t id)
{
    CCmdUI ui(id);
    view.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    return ui.m_enabled.value_or(false);
}

PageFindReplaceDlg* OpenFindDialog(wxWindow& window)
{
    for (wxWindow* child : window.GetChildren())
        if (auto* dialog = dynamic_cast<PageFindReplaceDlg*>(child))
            return dialog;
    return nullptr;
}

} // namespace

TEST(FindInPage, EditFindOpensTheViewsDialogWhoseMatchTheTextToolSelects)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    RegisterAllClasses();
    QuietPrompt prompt;
    PageViewFactory pageViews;
    SetDocumentViewFactory(&pageViews);
    auto* frame = new CMainFrame("Veltora");
    frame->SetSize(0, 0, 1200, 900);
    frame->Show();
    InstallDesignServices(frame, false);
    PumpEvents(5);
    ASSERT_TRUE(frame->NewDocument());
    PumpEvents(5);
    auto* window = dynamic_cast<KendrelViewWindow*>(frame->GetMdiClient()->GetActiveViewWindow());
    ASSERT_NE(window, nullptr);
    KendrelView& view = window->GetView();
    KendrelDoc* doc = view.GetDocument();
    constexpr uint32_t kFindReplace = 40404;
    constexpr uint32_t kInsertSymbol = 40882;
    EXPECT_FALSE(Enabled(view, kFindReplace)) << "nothing to find in a site without text";

    Frame* textFrame = nullptr;
    {
        StoryRootScope scope(doc->GetStoryRoot());
        textFrame = new Frame;
        textFrame->InitialiseInRect(CRect(0, 0, 200000, 100000));
        textFrame->GetOrCreateLayout();
        textFrame->SetText(L"plain words here, more words");
        view.GetCurrentSpread()->GetTopLayer()->AppendChild(textFrame);
        textFrame->ComposeText();
    }
    EXPECT_TRUE(Enabled(view, kFindReplace));
    EXPECT_FALSE(Enabled(view, kInsertSymbol)) << "no text is edited";
    constexpr uint32_t kFindNext = 40579;
    EXPECT_FALSE(Enabled(view, kFindNext)) << "nothing searched yet";

    view.OnCmdMsg(kFindReplace, CN_COMMAND, nullptr, nullptr);
    PumpEvents(3);
    PageFindReplaceDlg* dialog = OpenFindDialog(*window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    std::vector<std::wstring> messages;
    dialog->SetMessageSink([&](const std::wstring& text) { messages.push_back(text); });
    dialog->GetFindCtrl()->SetValue("words");
    dialog->FindOrReplace(false, false);
    PumpEvents(3);
    EXPECT_TRUE(messages.empty()) << std::string(wxString(messages.empty() ? L"" : messages.front()).utf8_str());

    ASSERT_NE(view.GetTool(), nullptr);
    EXPECT_TRUE(view.GetTool()->IsKindOf(CRuntimeClass::FromName("FrameEditTool")));
    auto* owner = dynamic_cast<TextCmdHelperOwner*>(view.GetTool());
    ASSERT_NE(owner, nullptr);
    Story::CSelection* selection = owner->GetTextSelection(true);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->GetStory(), textFrame->GetStory(0));
    ASSERT_EQ(selection->GetRanges().size(), 1u);
    EXPECT_EQ(selection->GetRanges()[0].from, 6u);
    EXPECT_EQ(selection->GetRanges()[0].to, 11u);
    EXPECT_TRUE(Enabled(view, kInsertSymbol)) << "the match's text is edited now";

    // Find Next goes on from the match without the dialog.
    dialog->Hide();
    ASSERT_TRUE(Enabled(view, kFindNext));
    view.OnCmdMsg(kFindNext, CN_COMMAND, nullptr, nullptr);
    PumpEvents(2);
    selection = owner->GetTextSelection(true);
    ASSERT_EQ(selection->GetRanges().size(), 1u);
    EXPECT_EQ(selection->GetRanges()[0].from, 23u);
    EXPECT_EQ(selection->GetRanges()[0].to, 28u);

    // The same dialog serves the next time.
    view.OnCmdMsg(kFindReplace, CN_COMMAND, nullptr, nullptr);
    PumpEvents(2);
    EXPECT_EQ(OpenFindDialog(*window), dialog);

    doc->SetModifiedFlag(false);
    frame->Destroy();
    PumpEvents(2);
    SetDocumentViewFactory(nullptr);
}
