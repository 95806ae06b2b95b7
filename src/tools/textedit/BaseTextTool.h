#pragma once
// The common base of the tools that edit text in place: a selection tool
// that owns the text command helper (menu, toolbar and key commands reach
// the helper first while text is edited) and answers the helper's owner
// questions. It holds the view's text selection for its tools.
#include "platform/kernel/CRefCount.h"
#include "platform/story/CLayout.h"
#include "platform/story/CSelection.h"
#include "text/commands/TextCmdHelper.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "tools/select/SelectTool.h"

#include <memory>
#include <set>
#include <string>

namespace Story {
class CLayout;
class CStory;
}

class BaseTextTool : public SelectTool, public TextCmdHelperOwner {
    VT_DECLARE_DYNAMIC(BaseTextTool)
public:
    BaseTextTool();
    ~BaseTextTool() override;

    // The helper the tool makes on its first activation.
    virtual std::unique_ptr<TextCmdHelper> CreateCmdHelper();
    // The layout the tool edits; null when none.
    virtual Story::CLayout* GetEditLayout() = 0;
    TextCmdHelper* GetCmdHelper() const { return m_cmdHelper.get(); }

    // --- Tool ---
    bool OnCmdMsg(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo = nullptr) override;
    void Activate() override;
    void Deactivate() override;
    // Text tools colour the text: 1.
    virtual int GetColourTarget() const { return 1; }

    // The helper's formatting of the text selection, as one undo step (the
    // rulers and the formatting tabs call these).
    void ApplyGlyphAttsDelta(const Story::CGlyphAttsDelta& delta, const std::wstring& description);
    void ApplyParaAttsDelta(const Story::CParaAttsDelta& delta, const std::wstring& description);
    bool GetSelectionGlyphAttsRange(Story::CGlyphAttsDelta& common, std::set<int>* varying = nullptr) const;

    // --- TextCmdHelperOwner ---
    Story::CSelection* GetTextSelection(bool plain = true) override;
    KendrelDoc* GetDocument() const override { return BaseCmdTarget::GetDocument(); }
    bool IsMultiObjectSelection() const override;
    bool IsObjectMode() const override { return m_objectMode; }
    void DeleteSelectedObjects() override { DeleteSelection(); }
    void SetCaret(Story::CLayout* layout, size_t offset) override;

    // The layout the text selection's caret stands in.
    Story::CLayout* GetSelectionLayout() const { return m_selectionLayout.get(); }

protected:
    // After a command of the helper ran.
    virtual void OnTextCommandDone() {}
    // A selection on the layout's story (the one there is when it is on
    // that story already); null without a layout or story.
    Story::CSelection* EnsureSelection(Story::CLayout* layout);
    void DropSelection();

    bool m_objectMode = false;

private:
    void LeaveNote();

    std::unique_ptr<TextCmdHelper> m_cmdHelper;
    Kernel::CPtr<Story::CSelection> m_textSelection;
    // Held: a frame deleted meanwhile (kept by the undo stack or not) leaves no dangling layout.
    Kernel::CPtr<Story::CLayout> m_selectionLayout;
};
