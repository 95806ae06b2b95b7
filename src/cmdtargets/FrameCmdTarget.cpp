#include "cmdtargets/FrameCmdTarget.h"

#include "commands/CmdTransaction.h"
#include "commands/text/FrameCmd.h"
#include "commands/text/FrameConnectionCmd.h"
#include "commands/text/FrameMarginsCmd.h"
#include "document/Selection.h"
#include "objects/text/Frame.h"
#include "text/FrameLayout.h"
#include "view/KendrelView.h"
#include "web/site/htmlcompat/HtmlTextCompatibility.h"

#include <algorithm>

namespace {

const char* const kFrameConnectTool = "FrameConnectTool";

int VAlignOf(uint32_t id)
{
    switch (id) {
    case FrameCmdTarget::ID_VALIGN_TOP: return 0;
    case FrameCmdTarget::ID_VALIGN_CENTRE: return 1;
    case FrameCmdTarget::ID_VALIGN_BOTTOM: return 2;
    default: return 3;
    }
}

int OverflowOf(uint32_t id)
{
    switch (id) {
    case FrameCmdTarget::ID_OVERFLOW_HIDDEN: return 0;
    case FrameCmdTarget::ID_OVERFLOW_EXPANDS: return 1;
    case FrameCmdTarget::ID_OVERFLOW_FIXED: return 2;
    default: return 3;
    }
}

bool IsCreative(const Frame* frame)
{
    return frame && !frame->IsHtmlText();
}

// An ordinary frame, not one of the small continuation frames.
bool IsPlain(const Frame* frame)
{
    return frame && frame->GetContinuedFrameType() == 0;
}

} // namespace

VT_BEGIN_MESSAGE_MAP(FrameCmdTarget, BaseCmdTarget)
VT_ON_COMMAND(ID_FRAME_SETUP, OnFrameSetup)
VT_ON_UPDATE_COMMAND_UI(ID_FRAME_SETUP, OnUpdateFrameSetup)
VT_ON_COMMAND(ID_LINK_FRAME, OnLinkFrame)
VT_ON_UPDATE_COMMAND_UI(ID_LINK_FRAME, OnUpdateLinkFrame)
VT_ON_COMMAND_RANGE(ID_NEXT_FRAME, ID_PREVIOUS_FRAME, OnGoToFrame)
VT_ON_UPDATE_COMMAND_UI_RANGE(ID_NEXT_FRAME, ID_PREVIOUS_FRAME, OnUpdateGoToFrame)
VT_ON_COMMAND_RANGE(ID_VALIGN_BOTTOM, ID_VALIGN_TOP, OnVAlign)
VT_ON_UPDATE_COMMAND_UI_RANGE(ID_VALIGN_BOTTOM, ID_VALIGN_TOP, OnUpdateVAlign)
VT_ON_COMMAND(ID_UNLINK_FRAME, OnUnlinkFrame)
VT_ON_UPDATE_COMMAND_UI(ID_UNLINK_FRAME, OnUpdateUnlinkFrame)
VT_ON_COMMAND(ID_COLUMNS, OnColumns)
VT_ON_UPDATE_COMMAND_UI(ID_COLUMNS, OnUpdateColumns)
VT_ON_COMMAND_RANGE(ID_OVERFLOW_AUTO, ID_OVERFLOW_EXPANDS, OnOverflow)
VT_ON_UPDATE_COMMAND_UI_RANGE(ID_OVERFLOW_AUTO, ID_OVERFLOW_EXPANDS, OnUpdateOverflow)
VT_ON_COMMAND(ID_CONVERT_TO_HTML_TEXT, OnConvertToHtmlText)
VT_ON_UPDATE_COMMAND_UI(ID_CONVERT_TO_HTML_TEXT, OnUpdateConvertToHtmlText)
VT_END_MESSAGE_MAP()

Frame* FrameCmdTarget::GetFrame() const
{
    return dynamic_cast<Frame*>(GetSingleSelectedObject());
}

ICommandPrompt::FrameSetup FrameCmdTarget::ReadSetup(const Frame& frame)
{
    ICommandPrompt::FrameSetup setup;
    setup.columns = frame.GetColumnCount();
    setup.gap = frame.GetColumnGap();
    setup.textWraps = frame.GetTextWrap();
    const CRect& inset = frame.GetPadding();
    setup.left = inset.left;
    setup.top = inset.top;
    setup.right = inset.right;
    setup.bottom = inset.bottom;
    return setup;
}

bool FrameCmdTarget::ApplySetup(const ICommandPrompt::FrameSetup& setup)
{
    Frame* frame = GetFrame();
    Selection* selection = GetSelection();
    if (!frame || !selection || !GetDocument())
        return false;
    const ICommandPrompt::FrameSetup was = ReadSetup(*frame);
    const bool columns = !frame->IsHtmlText() && setup.columns > 0 &&
                         (setup.columns != was.columns || setup.gap != was.gap || setup.textWraps != was.textWraps);
    const bool inset = setup.left != was.left || setup.top != was.top || setup.right != was.right ||
                       setup.bottom != was.bottom;
    if (!columns && !inset)
        return false;
    CmdTransaction transaction;
    transaction.Open(GetDocument(), L"Frame Properties");
    if (columns)
        transaction.DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new FrameMarginsCmd(setup.columns, std::max(0, setup.gap), setup.textWraps)),
            *selection);
    if (inset)
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FrameMarginsCmd(std::max(0, setup.left), std::max(0, setup.top),
                                                                                  std::max(0, setup.right),
                                                                                  std::max(0, setup.bottom))),
                                   *selection);
    transaction.Close();
    return true;
}

void FrameCmdTarget::OnFrameSetup()
{
    Frame* frame = GetFrame();
    if (!frame)
        return;
    ICommandPrompt::FrameSetup setup = ReadSetup(*frame);
    if (CommandPrompt().EditFrameSetup(setup))
        ApplySetup(setup);
}

void FrameCmdTarget::OnUpdateFrameSetup(CCmdUI* pCmdUI) { pCmdUI->Enable(GetFrame() != nullptr); }

void FrameCmdTarget::OnLinkFrame()
{
    if (ICmdTargetView* view = GetViewHost(); view && IsCreative(GetFrame()) && IsPlain(GetFrame()))
        view->SetToolByClass(kFrameConnectTool);
}

void FrameCmdTarget::OnUpdateLinkFrame(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsCreative(GetFrame()) && IsPlain(GetFrame()));
    pCmdUI->SetCheck(IsCurrentToolOf(kFrameConnectTool) ? CCmdUI::Checked : CCmdUI::Unchecked);
}

namespace {

bool IsLinked(const Frame* frame)
{
    const FrameLayout* layout = frame ? frame->GetFrameLayout() : nullptr;
    return layout && layout->GetFrameCount() > 1;
}

} // namespace

void FrameCmdTarget::OnUnlinkFrame()
{
    Frame* frame = GetFrame();
    if (IsLinked(frame))
        RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new FrameConnectionCmd(frame, false)), *GetSelection(), true);
}

void FrameCmdTarget::OnUpdateUnlinkFrame(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsLinked(GetFrame()));
}

void FrameCmdTarget::OnGoToFrame(uint32_t id)
{
    Frame* frame = GetFrame();
    Frame* target = !frame ? nullptr : id == ID_NEXT_FRAME ? frame->GetNextFrame() : frame->GetPreviousFrame();
    ICmdTargetView* view = GetViewHost();
    if (!view || !target)
        return;
    // The next frame of a story may be on another page, or out of sight.
    if (KendrelView* page = view->GetKendrelView())
        page->ShowObject(target);
    view->SelectObject(target, 0);
}

void FrameCmdTarget::OnUpdateGoToFrame(CCmdUI* pCmdUI)
{
    Frame* frame = GetFrame();
    pCmdUI->Enable(frame &&
                   (pCmdUI->m_nID == ID_NEXT_FRAME ? frame->GetNextFrame() : frame->GetPreviousFrame()) != nullptr);
}

void FrameCmdTarget::OnVAlign(uint32_t id)
{
    if (IsCreative(GetFrame()))
        RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new FrameMarginsCmd(VAlignOf(id))), *GetSelection(), true);
}

void FrameCmdTarget::OnUpdateVAlign(CCmdUI* pCmdUI)
{
    Frame* frame = GetFrame();
    pCmdUI->Enable(IsCreative(frame));
    pCmdUI->SetCheck(IsCreative(frame) && frame->GetVAlignType() == VAlignOf(pCmdUI->m_nID) ? CCmdUI::Checked
                                                                                            : CCmdUI::Unchecked);
}

bool FrameCmdTarget::SetColumnCount(int count)
{
    Frame* frame = GetFrame();
    if (!IsCreative(frame) || !IsPlain(frame) || count <= 0 || count == frame->GetColumnCount())
        return false;
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new FrameMarginsCmd(count, frame->GetColumnGap(), frame->GetTextWrap())),
                    *GetSelection(), true);
    return true;
}

void FrameCmdTarget::OnUpdateColumns(CCmdUI* pCmdUI)
{
    Frame* frame = GetFrame();
    if (!IsPlain(frame)) {
        pCmdUI->Enable(false);
        return;
    }
    pCmdUI->SetText(std::to_wstring(frame->GetColumnCount()));
    pCmdUI->Enable(IsCreative(frame));
}

void FrameCmdTarget::OnOverflow(uint32_t id)
{
    Frame* frame = GetFrame();
    if (!frame || !frame->IsHtmlText())
        return;
    auto command = Kernel::CPtr<FrameCmd>(new FrameCmd());
    command->SetOverflow(OverflowOf(id));
    CmdTransaction transaction;
    transaction.Open(GetDocument(), L"Set text overflow option");
    transaction.DoSelectionCmd(command, *GetSelection());
    transaction.Close();
}

void FrameCmdTarget::OnUpdateOverflow(CCmdUI* pCmdUI)
{
    Frame* frame = GetFrame();
    const bool html = frame && frame->IsHtmlText();
    pCmdUI->Enable(html);
    pCmdUI->SetCheck(html && frame->GetOverflowOption() == OverflowOf(pCmdUI->m_nID) ? CCmdUI::Checked
                                                                                      : CCmdUI::Unchecked);
}

std::vector<Frame*> FrameCmdTarget::ConvertibleFrames() const
{
    std::vector<Frame*> frames;
    const Selection* selection = GetSelection();
    for (int i = 0; selection && i < selection->GetCount(); ++i) {
        auto* frame = dynamic_cast<Frame*>(selection->GetObjectAt(i));
        if (!IsCreative(frame))
            continue;
        // A flow over several frames has no one place on an HTML page.
        const FrameLayout* layout = frame->GetFrameLayout();
        if (!layout || layout->GetFrameCount() <= 1)
            frames.push_back(frame);
    }
    return frames;
}

void FrameCmdTarget::OnConvertToHtmlText()
{
    const std::vector<Frame*> frames = ConvertibleFrames();
    if (frames.empty())
        return;
    CmdTransaction transaction;
    transaction.Open(GetDocument(), L"Convert Text to HTML Compatible");
    for (Frame* frame : frames) {
        MakeTextFrameHtmlCompatible(GetDocument(), frame);
        Selection only(GetDocument());
        only.Add(frame);
        auto command = Kernel::CPtr<FrameCmd>(new FrameCmd());
        command->SetHtmlText(true);
        transaction.DoSelectionCmd(command, only);
    }
    transaction.Close();
}

void FrameCmdTarget::OnUpdateConvertToHtmlText(CCmdUI* pCmdUI) { pCmdUI->Enable(!ConvertibleFrames().empty()); }
