#pragma once
// The command target through which text tools (and the story view) reach
// the text engine: each command becomes an engine command run on the
// owner's text selection in one command transaction on the document's undo
// stack, and composed at once. Also answers the menus' update requests.
#include "platform/classlib/CCmdTarget.h"
#include "platform/story/CCmd.h"
#include "platform/story/CSelection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include <set>
#include <string>

class CCmdUI;
class CmdTransaction;
class TextCmdHelperOwner;

class TextCmdHelper : public CCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : uint32_t {
        kCmdSelectWordLeft = 41177,
        kCmdSelectWordRight = 41178,
        kCmdSelectParaLeft = 41173,
        kCmdSelectParaRight = 41174,
        kCmdSelectAll = 40446,
        kCmdCopy = 57634,
        kCmdCut = 57635,
        kCmdClear = 57632,
        kCmdPaste = 57637,
        kCmdDeleteNextWord = 41303,
        kCmdDeletePreviousWord = 41304,
        kCmdFirstCharacter = 40807,
        kCmdLastCharacter = 40906,
        kCmdOptionalHyphen = 40851,
        kCmdBreakColumn = 40803,
        kCmdBreakFrame = 40804,
        kCmdBreakLine = 40805,
        kCmdBreakPage = 40806,
        kCmdToggleCharCode = 41334,
        kCmdSortWordList = 41658,
        kCmdLowerCase = 40156,
        kCmdSentenceCase = 40157,
        kCmdTitleCase = 40158,
        kCmdToggleCase = 40159,
        kCmdUpperCase = 40160,
        kCmdCustomKern = 40956,
        kCmdNegativeKern = 40957,
        kCmdPositiveKern = 40958,
    };
    // The command the character-formatting flyout repeats (Underline at first).
    static uint32_t LastCharacterFlyoutCommand;

    // What the sort dialog answers: the sort flags (1 ascending, 2 ignoring
    // case, 4 numbers by value) and the custom order ("Normal" for none);
    // false when cancelled. The window layer sets it; without one Sort is disabled.
    struct SortChoice {
        int flags = 1 | 2 | 4;
        std::wstring order;
    };
    using SortDialog = std::function<bool(SortChoice&)>;
    static void SetSortDialog(SortDialog dialog);
    // The orders the dialog offers, the first meaning none.
    static const std::vector<std::wstring>& SortOrders();

    explicit TextCmdHelper(TextCmdHelperOwner& owner);
    ~TextCmdHelper() override;

    TextCmdHelperOwner& GetOwner() const { return m_owner; }
    // A selection exists, the owner edits text (not the object) and no
    // several objects are selected.
    bool IsTextEditable() const;
    // The code point of a special-character command; 0 for other ids.
    static wchar_t SpecialCharacter(uint32_t id);

    // Runs one engine command in a transaction of its own (with the
    // description, none when empty) and composes; false when it changed nothing.
    bool RunCommand(Kernel::CPtr<Story::CCmd> command, const std::wstring& description = {});
    // Abandons and closes a transaction left open by a preview.
    void CancelPreview();
    bool HasPreview() const { return m_pending != nullptr; }

    // The formatting core: lays the change over every range of the text
    // selection in the transaction given (one is opened without a
    // description when none is), composes, and hands the still open
    // transaction back for the caller to close.
    std::unique_ptr<CmdTransaction> ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta,
                                                    std::unique_ptr<CmdTransaction> transaction = nullptr);
    std::unique_ptr<CmdTransaction> ApplyParaDelta(const Story::CParaAttsDelta& delta,
                                                   std::unique_ptr<CmdTransaction> transaction = nullptr);
    // One undo step with the description.
    void ApplyGlyphDeltaNamed(const Story::CGlyphAttsDelta& delta, const std::wstring& description);
    void ApplyParaDeltaNamed(const Story::CParaAttsDelta& delta, const std::wstring& description);
    // A live preview (a font or size under the pointer): applied in a
    // transaction kept open until the next application, cancellation or
    // real choice, which abandons it first.
    void PreviewGlyphDelta(const Story::CGlyphAttsDelta& delta);
    void PreviewParaDelta(const Story::CParaAttsDelta& delta);
    // What every selected glyph (paragraph) has alike, the attributes that
    // differ in `varying`; false without a selection.
    bool GetGlyphAttsRange(Story::CGlyphAttsDelta& common, std::set<int>* varying = nullptr) const;
    bool GetParaAttsRange(Story::CParaAttsDelta& common, std::set<int>* varying = nullptr) const;

    // Handlers (public for the tools that call them directly).
    void OnSelectMove(uint32_t id);
    bool OnSelectAll(uint32_t id);
    bool OnCopy(uint32_t id);
    bool OnCut(uint32_t id);
    bool OnClear(uint32_t id);
    bool OnPaste(uint32_t id);
    void OnDeleteWord(uint32_t id);
    bool OnSpecialCharacter(uint32_t id);
    bool OnOptionalHyphen(uint32_t id);
    bool OnBreak(uint32_t id);
    void OnChangeCase(uint32_t id);
    void OnToggleCharCode();
    void OnSortWordList();
    void OnUpdateSortWordList(CCmdUI* ui);
    void OnKern(uint32_t) {}

    void OnUpdateSelectAll(CCmdUI* ui);
    void OnUpdateCopy(CCmdUI* ui);
    void OnUpdateCut(CCmdUI* ui);
    void OnUpdatePaste(CCmdUI* ui);
    void OnUpdateInsert(CCmdUI* ui);
    void OnUpdateBreak(CCmdUI* ui);
    void OnUpdateAlways(CCmdUI* ui);
    void OnUpdateNever(CCmdUI* ui);

private:
    template <class Delta>
    std::unique_ptr<CmdTransaction> ApplyDelta(const Delta& delta, std::unique_ptr<CmdTransaction> transaction);
    // The replacement of the character code toggle: the hexadecimal code
    // before `to` (up to six digits, "U+" taken with them) becomes its
    // character, or else the character before `to` becomes its code; false
    // when neither applies. [from, to) is what the replacement covers.
    static bool CharCodeToggle(const std::wstring& text, size_t to, size_t& from, std::wstring& replacement);
    // Copies the last selected range; false for a caret or when the clipboard refused it.
    bool CopySelection(Story::CSelection::Range& range);
    void DeleteRange(const Story::CSelection::Range& range, const wchar_t* description);
    // The text of the break's undo step.
    static std::wstring BreakName(uint32_t id);

    TextCmdHelperOwner& m_owner;
    std::unique_ptr<CmdTransaction> m_pending;
};
