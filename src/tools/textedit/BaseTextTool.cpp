#include "tools/textedit/BaseTextTool.h"

#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"
#include "text/NoteEditLayout.h"

#include <algorithm>

VT_IMPLEMENT_DYNAMIC(BaseTextTool, SelectTool)

BaseTextTool::BaseTextTool() = default;

BaseTextTool::~BaseTextTool()
{
    // The helper goes first: it may close a transaction that asks the tool.
    m_cmdHelper.reset();
    LeaveNote();
}

std::unique_ptr<TextCmdHelper> BaseTextTool::CreateCmdHelper()
{
    return std::make_unique<TextCmdHelper>(*this);
}

bool BaseTextTool::OnCmdMsg(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo)
{
    if (m_cmdHelper && m_textSelection && !m_objectMode
        && m_cmdHelper->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        if (nCode == CN_COMMAND && !pHandlerInfo)
            OnTextCommandDone();
        return true;
    }
    return SelectTool::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void BaseTextTool::Activate()
{
    if (!m_cmdHelper)
        m_cmdHelper = CreateCmdHelper();
    SelectTool::Activate();
}

void BaseTextTool::Deactivate()
{
    // A preview left open is abandoned, never kept.
    if (m_cmdHelper)
        m_cmdHelper->CancelPreview();
    SelectTool::Deactivate();
}

void BaseTextTool::ApplyGlyphAttsDelta(const Story::CGlyphAttsDelta& delta, const std::wstring& description)
{
    if (m_cmdHelper)
        m_cmdHelper->ApplyGlyphDeltaNamed(delta, description);
}

void BaseTextTool::ApplyParaAttsDelta(const Story::CParaAttsDelta& delta, const std::wstring& description)
{
    if (m_cmdHelper)
        m_cmdHelper->ApplyParaDeltaNamed(delta, description);
}

bool BaseTextTool::GetSelectionGlyphAttsRange(Story::CGlyphAttsDelta& common, std::set<int>* varying) const
{
    return m_cmdHelper && m_cmdHelper->GetGlyphAttsRange(common, varying);
}

Story::CSelection* BaseTextTool::GetTextSelection(bool)
{
    return m_textSelection.get();
}

bool BaseTextTool::IsMultiObjectSelection() const
{
    const Selection* selection = GetSelection();
    if (!selection)
        return false;
    if (selection->GetCount() > 1)
        return true;
    const DrawObject* single = selection->GetSingleObject();
    return single && single->IsGroup();
}

void BaseTextTool::SetCaret(Story::CLayout* layout, size_t offset)
{
    if (Story::CSelection* selection = EnsureSelection(layout))
        selection->SetCaret(std::min(offset, selection->GetStory()->GetLength()));
}

Story::CSelection* BaseTextTool::EnsureSelection(Story::CLayout* layout)
{
    Story::CStory* story = layout ? layout->GetStory() : nullptr;
    if (!story)
        return nullptr;
    if (!m_textSelection || m_textSelection->GetStory() != story)
        m_textSelection.reset(new Story::CSelection(story));
    if (m_selectionLayout.get() != layout)
        LeaveNote();
    m_selectionLayout.reset(layout);
    return m_textSelection.get();
}

void BaseTextTool::DropSelection()
{
    LeaveNote();
    m_textSelection.reset();
    m_selectionLayout.reset();
}

void BaseTextTool::LeaveNote()
{
    // The layout a note was edited through goes with the caret.
    if (auto* note = dynamic_cast<NoteEditLayout*>(m_selectionLayout.get()))
        note->Detach();
}
