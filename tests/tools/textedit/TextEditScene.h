#pragma once
// A page view with one text frame of two paragraphs, selected so that the
// frame edit tool is current; points of the text in client pixels.
#include "../ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/story/CColumn.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/CVHitTest.h"
#include "text/DocumentStoryRoot.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"
#include "tools/textedit/FrameEditTool.h"
#include "tools/textedit/InstallTextEditTools.h"

#include <memory>
#include <string>

namespace vt::test {

// Virtual key codes of the tests.
enum : uint32_t { kVkBack = 0x08, kVkReturn = 0x0D, kVkEsc = 0x1B, kVkEnd = 0x23, kVkHome = 0x24, kVkLeft = 0x25,
                  kVkRight = 0x27, kVkDelete = 0x2E };
constexpr uint32_t kShiftFlag = 0x04;
constexpr uint32_t kControlFlag = 0x08;

struct TextEditScene {
    explicit TextEditScene(const std::wstring& text = L"Hello world\nSecond paragraph here")
    {
        InstallTextEditTools();
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, KendrelCmdStack::kDefaultLevels));
        d.Tools().SetDefaultToolClass(SelectTool::GetThisClass());
        spread = d.doc.GetSpread(0);
        frame = AddFrame({150, 150}, {550, 400}, text);
        d.Use<SelectTool>();
        d.view->SelectObject(frame, true);
    }
    Frame* AddFrame(CPoint topLeft, CPoint bottomRight, const std::wstring& text)
    {
        auto* made = new Frame();
        made->InitialiseInRect(CRect(OnSpread(topLeft), OnSpread(bottomRight)));
        spread->GetTopLayer()->AppendChild(made);
        made->GetOrCreateLayout();
        made->SetText(text);
        Root()->FullUpdate();
        return made;
    }
    CPoint OnSpread(CPoint client) const
    {
        return d.view->GetTileEngine()->GetViewToSpreadTransform(spread).Applied(d.view->ClientToPaper(client));
    }
    FrameEditTool* Tool() const { return dynamic_cast<FrameEditTool*>(d.view->GetTool()); }
    Story::CStory& Story() const { return *frame->GetStory(0); }
    std::wstring Text() const { return Story().GetText(); }
    Story::CSelection::Range Range() const { return Tool()->GetTextSelection()->GetRanges().back(); }
    size_t Caret() const { return Tool()->GetTextSelection()->GetCaret(); }
    // The client point in the middle of the line, at the caret before the offset, moved dx pixels.
    CPoint At(size_t offset, int dx = 0, Frame* in = nullptr) const
    {
        Frame* f = in ? in : frame;
        const Story::CLayPos pos = Story::CVHitTest::Locate(*f->GetTextLayout(0), offset);
        CPoint local(int(pos.x), int((pos.top + pos.bottom) / 2));
        const CPoint inSpread = f->GetTotalTransform().Applied(local);
        const CPoint paper = d.view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(inSpread);
        CPoint client = d.view->PaperToClient(paper);
        client.x += dx;
        return client;
    }
    void Type(const std::wstring& text)
    {
        for (wchar_t c : text)
            d.view->OnChar(uint32_t(c), 1, 0);
    }
    void Key(uint32_t key, uint32_t flags = 0) { d.view->OnKeyDown(key, 1, flags); }
    // A click: the scripted window reports the button released at once.
    void Click(CPoint client, uint32_t flags = 0)
    {
        d.window.dragStart = IToolWindow::kButtonReleased;
        d.view->OnMouseMove(flags, client);
        d.view->OnLButtonDown(flags | 1, client);
        d.view->OnLButtonUp(flags, client);
    }
    // The frame the view has selected.
    ::Frame* Selected() const { return dynamic_cast<::Frame*>(d.view->GetSelection()->GetSingleObject()); }
    KendrelCmdStack& Stack() { return *static_cast<KendrelCmdStack*>(d.doc.GetUndoStack()); }

    // The document's own story root, as the program gives every document.
    Story::CRoot* Root() const { return d.doc.GetStoryRoot(); }

    // As the program starts: documents own their story roots.
    struct OwnStoryRoots {
        OwnStoryRoots()
        {
            RegisterTextClasses();
            RegisterTextObjectClasses();
            DocumentStoryRoot::Install();
        }
        ~OwnStoryRoots() { KendrelDoc::SetStoryRootMaker(nullptr); }
    } roots;
    ToolDoc d{1};
    // Frames made here outside a tool put their stories into it.
    StoryRootScope scope{d.doc.GetStoryRoot()};
    Spread* spread = nullptr;
    Frame* frame = nullptr;
};

} // namespace vt::test
