#include "text/commands/TextCmdHelper.h"

#include "commands/CmdTransaction.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CCmdInsertStory.h"
#include "platform/story/CCmdInsertText.h"
#include "platform/story/CCmdReplaceText.h"
#include "platform/story/CGlyphBreak.h"
#include "platform/story/CSelecter.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "text/CmdChangeCaseKd.h"
#include "text/WordlistSortCmd.h"
#include "text/commands/TextClipboard.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "text/commands/TextEngineCmd.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <utility>

uint32_t TextCmdHelper::LastCharacterFlyoutCommand = 40464;

namespace {

TextCmdHelper::SortDialog& SortDialogSlot()
{
    static TextCmdHelper::SortDialog dialog;
    return dialog;
}

} // namespace

void TextCmdHelper::SetSortDialog(SortDialog dialog)
{
    SortDialogSlot() = std::move(dialog);
}

const std::vector<std::wstring>& TextCmdHelper::SortOrders()
{
    static const std::vector<std::wstring> orders = {
        L"Normal",
        L"Mon,Tue,Wed,Thu,Fri,Sat,Sun,",
        L"Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday,",
        L"Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec,",
        L"January,February,March,April,May,June,July,August,September,October,November,December,",
    };
    return orders;
}

VT_BEGIN_MESSAGE_MAP(TextCmdHelper, CCmdTarget)
// Fields, formatting, links and proofing (TextCmdHelperFields, ...Format, ...Links, ...Proofing);
// first, as some ids lie inside the special-character range below.
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdInsertDateTime, TextCmdHelper::kCmdInsertDocInfo, OnInsertInfoField)
VT_ON_UPDATE_COMMAND_UI_RANGE(TextCmdHelper::kCmdInsertDateTime, TextCmdHelper::kCmdInsertUserDetails, OnUpdateInsertField)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdInsertPageInfo, TextCmdHelper::kCmdInsertPageInfo, OnInsertInfoField)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdInsertPageInfo, OnUpdateInsertField)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdInsertObjectInfo, TextCmdHelper::kCmdInsertObjectInfo, OnInsertInfoField)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdInsertObjectInfo, OnUpdateInsertField)
VT_ON_COMMAND(TextCmdHelper::kCmdEditStory, OnEditStory)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdEditStory, OnUpdateEditStory)
VT_ON_COMMAND(TextCmdHelper::kCmdInsertPageNumber, OnInsertPageNumber)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdInsertPageNumber, OnUpdateInsertPageNumber)
VT_ON_COMMAND(TextCmdHelper::kCmdInsertUserDetails, OnInsertUserDetails)
VT_ON_COMMAND(TextCmdHelper::kCmdInsertVariable, OnInsertVariable)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdInsertVariable, OnUpdateInsertField)
VT_ON_COMMAND(TextCmdHelper::kCmdEditField, OnEditField)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdEditField, OnUpdateEditField)
VT_ON_COMMAND(TextCmdHelper::kCmdConvertTextToVariable, OnConvertTextToVariable)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdConvertTextToVariable, OnUpdateConvertTextToVariable)
VT_ON_COMMAND(TextCmdHelper::kCmdConvertFieldToText, OnConvertFieldToText)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdConvertFieldToText, OnUpdateConvertFieldToText)
VT_ON_COMMAND(TextCmdHelper::kCmdInsertCrossRef, OnNothing)
VT_ON_COMMAND(TextCmdHelper::kCmdEditCrossRef, OnNothing)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdBold, OnCharToggle)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdBold, OnUpdateCharToggle)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdItalic, OnCharToggle)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdItalic, OnUpdateCharToggle)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdUnderline, OnCharToggle)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdUnderline, OnUpdateCharToggle)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdStrikeOut, OnCharToggle)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdStrikeOut, OnUpdateCharToggle)
VT_ON_COMMAND(TextCmdHelper::kCmdCharacterFlyout, OnCharacterFlyout)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdAlignCenter, TextCmdHelper::kCmdAlignRight, OnAlign)
VT_ON_UPDATE_COMMAND_UI_RANGE(TextCmdHelper::kCmdAlignCenter, TextCmdHelper::kCmdAlignRight, OnUpdateAlign)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdFormatFont, TextCmdHelper::kCmdFormatFont, OnFormattingDialog)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdFormatParagraph, TextCmdHelper::kCmdFormatParagraph, OnFormattingDialog)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdDropCap, TextCmdHelper::kCmdDropCap, OnFormattingDialog)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdTabs, TextCmdHelper::kCmdTabs, OnFormattingDialog)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdFormatParagraph, OnUpdateAlways)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdDropCap, OnUpdateAlways)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdTabs, OnUpdateAlways)
VT_ON_COMMAND(TextCmdHelper::kCmdStylePalette, OnStylePalette)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdIncreaseIndent, TextCmdHelper::kCmdIncreaseIndent, OnIndent)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdBulletedList, TextCmdHelper::kCmdBulletedList, OnToggleList)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdBulletedList, OnUpdateList)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdNumberedList, TextCmdHelper::kCmdNumberedList, OnToggleList)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdNumberedList, OnUpdateList)
VT_ON_COMMAND(TextCmdHelper::kCmdRestartList, OnRestartList)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdRestartList, OnUpdateRestartList)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdDecreaseIndent, TextCmdHelper::kCmdDecreaseIndent, OnIndent)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdReapplyStyle, TextCmdHelper::kCmdReapplyStyle, OnReapplyOrClear)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdReapplyStyle, OnUpdateReapplyOrClear)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdClearCharStyle, TextCmdHelper::kCmdClearCharStyle, OnReapplyOrClear)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdClearCharStyle, OnUpdateReapplyOrClear)
VT_ON_COMMAND(TextCmdHelper::kCmdResetFormatting, OnResetFormatting)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdResetFormatting, OnUpdateHasPosition)
VT_ON_COMMAND(TextCmdHelper::kCmdUpdateStyle, OnUpdateStyle)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdUpdateStyle, OnUpdateUpdateStyle)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdHyperlink, OnHyperlink)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdHyperlink, OnUpdateHyperlink)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdEditHyperlink, OnHyperlink)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdEditHyperlink, OnUpdateEditHyperlink)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdRemoveHyperlink, OnRemoveHyperlink)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdRemoveHyperlink, OnUpdateEditHyperlink)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdWebAnchor, TextCmdHelper::kCmdWebAnchor, OnAnchor)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdWebAnchor, OnUpdateAnchor)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdAnchor, TextCmdHelper::kCmdAnchor, OnAnchor)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdAnchor, OnUpdateAnchor)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdFirstSuggestion, TextCmdHelper::kCmdLastSuggestion, OnSuggestion)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdFirstDictionary, TextCmdHelper::kCmdLastDictionary, OnAddToNamedDictionary)
VT_ON_COMMAND(TextCmdHelper::kCmdIgnoreOnce, OnIgnoreOnce)
VT_ON_COMMAND(TextCmdHelper::kCmdIgnoreAll, OnIgnoreAll)
VT_ON_COMMAND(TextCmdHelper::kCmdAddToDictionary, OnAddToDictionary)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdAddToDictionary, OnUpdateAddToDictionary)
VT_ON_COMMAND(TextCmdHelper::kCmdIgnoreSpelling, OnIgnoreSpelling)
VT_ON_COMMAND(TextCmdHelper::kCmdThesaurus, OnThesaurus)
VT_ON_COMMAND(TextCmdHelper::kCmdInsertFootnote, OnFootnote)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdInsertFootnote, OnUpdateFootnote)
VT_ON_COMMAND(TextCmdHelper::kCmdMarkIndex, OnMarkIndex)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdMarkIndex, OnUpdateMarkIndex)
VT_ON_COMMAND(TextCmdHelper::kCmdEditIndexMark, OnMarkIndex)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdEditIndexMark, OnUpdateEditIndexMark)
VT_ON_COMMAND(TextCmdHelper::kCmdMarkAllIndex, OnMarkAllIndex)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdMarkAllIndex, OnUpdateMarkAllIndex)
VT_ON_COMMAND(TextCmdHelper::kCmdDeleteToc, OnDeleteToc)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdDeleteToc, OnUpdateToc)
VT_ON_COMMAND(TextCmdHelper::kCmdRegenerateToc, OnRegenerateToc)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdRegenerateToc, OnUpdateToc)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdThesaurus, OnUpdateThesaurus)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdSelectParaLeft, TextCmdHelper::kCmdSelectParaRight, OnSelectMove)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdSelectWordLeft, TextCmdHelper::kCmdSelectWordRight, OnSelectMove)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdSelectAll, OnSelectAll)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdSelectAll, OnUpdateSelectAll)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdCopy, OnCopy)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdCopy, OnUpdateCopy)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdCut, OnCut)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdCut, OnUpdateCut)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdClear, OnClear)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdClear, OnUpdateCopy)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdPaste, OnPaste)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdPaste, OnUpdatePaste)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdDeleteNextWord, TextCmdHelper::kCmdDeletePreviousWord, OnDeleteWord)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdOptionalHyphen, OnOptionalHyphen)
VT_ON_COMMAND_EX_RANGE(TextCmdHelper::kCmdBreakColumn, TextCmdHelper::kCmdBreakPage, OnBreak)
VT_ON_UPDATE_COMMAND_UI_RANGE(TextCmdHelper::kCmdBreakColumn, TextCmdHelper::kCmdBreakPage, OnUpdateBreak)
VT_ON_COMMAND_EX_RANGE(TextCmdHelper::kCmdFirstCharacter, TextCmdHelper::kCmdLastCharacter, OnSpecialCharacter)
VT_ON_UPDATE_COMMAND_UI_RANGE(TextCmdHelper::kCmdFirstCharacter, TextCmdHelper::kCmdLastCharacter, OnUpdateInsert)
VT_ON_COMMAND(TextCmdHelper::kCmdToggleCharCode, OnToggleCharCode)
VT_ON_COMMAND(TextCmdHelper::kCmdSortWordList, OnSortWordList)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdSortWordList, OnUpdateSortWordList)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdLowerCase, TextCmdHelper::kCmdUpperCase, OnChangeCase)
VT_ON_UPDATE_COMMAND_UI_RANGE(TextCmdHelper::kCmdLowerCase, TextCmdHelper::kCmdUpperCase, OnUpdateAlways)
VT_ON_COMMAND_RANGE(TextCmdHelper::kCmdCustomKern, TextCmdHelper::kCmdPositiveKern, OnKern)
VT_ON_UPDATE_COMMAND_UI_RANGE(TextCmdHelper::kCmdCustomKern, TextCmdHelper::kCmdPositiveKern, OnUpdateNever)
VT_END_MESSAGE_MAP()

namespace {

struct SpecialCharacterEntry {
    uint32_t id;
    wchar_t code;
};

constexpr SpecialCharacterEntry kSpecialCharacters[] = {
    {40876, 0x2022}, {40878, 0x2020}, {40813, 0x2021}, {40877, 0x00A9}, {40883, 0x00AE}, {40887, 0x2122},
    {40881, 0x2013}, {40879, 0x2014}, {40880, 0x2003}, {40817, 0x2002}, {40807, 0x2008}, {40811, 0x2007},
    {40848, 0x00A0}, {40906, 0x200B}, {40847, 0x2011}, {40873, 0x2018}, {40872, 0x2019}, {40814, 0x201C},
    {40812, 0x201D}, {40834, 0x0022}, {40823, 0x0027},
};

constexpr wchar_t kSoftHyphen = 0x00AD;

// The last range of the selection, ordered.
Story::CSelection::Range LastRange(const Story::CSelection& selection)
{
    const auto ranges = selection.GetRanges();
    return ranges.empty() ? Story::CSelection::Range{0, 0} : ranges.back();
}

// Inserts over the selected range (replacing it) or at the caret.
Kernel::CPtr<Story::CCmd> InsertCommand(Story::CSelection& selection, std::wstring text)
{
    Story::CStory* story = selection.GetStory();
    const auto range = LastRange(selection);
    if (range.from != range.to)
        return Kernel::CPtr<Story::CCmd>(
            new Story::CCmdReplaceText(story, &selection, range.from, range.to, std::move(text)));
    return Kernel::CPtr<Story::CCmd>(new Story::CCmdInsertText(story, &selection, range.from, std::move(text)));
}

} // namespace

TextCmdHelper::TextCmdHelper(TextCmdHelperOwner& owner) : m_owner(owner) {}

TextCmdHelper::~TextCmdHelper()
{
    CancelPreview();
}

bool TextCmdHelper::IsTextEditable() const
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    return selection && selection->GetStory() && !m_owner.IsObjectMode() && !m_owner.IsMultiObjectSelection();
}

wchar_t TextCmdHelper::SpecialCharacter(uint32_t id)
{
    for (const SpecialCharacterEntry& e : kSpecialCharacters)
        if (e.id == id)
            return e.code;
    return 0;
}

void TextCmdHelper::CancelPreview()
{
    if (!m_pending)
        return;
    m_pending->SetAbandon();
    m_pending->Close();
    m_pending.reset();
}

bool TextCmdHelper::RunCommand(Kernel::CPtr<Story::CCmd> command, const std::wstring& description)
{
    CancelPreview();
    if (!command)
        return false;
    auto step = Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(std::move(command)));
    CmdTransaction transaction;
    transaction.Open(m_owner.GetDocument(), description.empty() ? nullptr : description.c_str());
    transaction.AddDo(step, nullptr);
    // A command that changed nothing leaves no step behind.
    if (!step->WasDone())
        transaction.SetAbandon();
    transaction.Close();
    return step->WasDone();
}

template <class Delta>
std::unique_ptr<CmdTransaction> TextCmdHelper::ApplyDelta(const Delta& delta,
                                                          std::unique_ptr<CmdTransaction> transaction)
{
    if (!transaction) {
        transaction = std::make_unique<CmdTransaction>();
        transaction->Open(m_owner.GetDocument());
    }
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!selection || !selection->GetStory())
        return transaction;
    Story::CStory* story = selection->GetStory();
    for (const Story::CSelection::Range& range : selection->GetRanges())
        transaction->AddDo(Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(
                               new Story::CCmdApplyDelta<Delta>(story, selection, range.from, range.to, delta))),
                           nullptr);
    return transaction;
}

std::unique_ptr<CmdTransaction> TextCmdHelper::ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta,
                                                               std::unique_ptr<CmdTransaction> transaction)
{
    return ApplyDelta(delta, std::move(transaction));
}

std::unique_ptr<CmdTransaction> TextCmdHelper::ApplyParaDelta(const Story::CParaAttsDelta& delta,
                                                              std::unique_ptr<CmdTransaction> transaction)
{
    // Numbering restarts at the first selected paragraph only: restarting
    // them all would number each of them 1.
    const CVariant* restart = delta.Get(Story::ParaAttNo::kListRestart);
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!restart || restart->ToInt() == 0 || !selection || !selection->GetStory())
        return ApplyDelta(delta, std::move(transaction));
    if (!transaction) {
        transaction = std::make_unique<CmdTransaction>();
        transaction->Open(m_owner.GetDocument());
    }
    Story::CStory* story = selection->GetStory();
    const size_t first = story->GetParagraphs()[selection->GetParagraphs().front()].start;
    transaction->AddDo(Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(new Story::CCmdApplyDelta<Story::CParaAttsDelta>(
                           story, nullptr, first, first, delta))),
                       nullptr);
    Story::CParaAttsDelta rest(delta);
    rest.Remove(Story::ParaAttNo::kListRestart);
    return rest.IsEmpty() ? std::move(transaction) : ApplyDelta(rest, std::move(transaction));
}

void TextCmdHelper::ApplyGlyphDeltaNamed(const Story::CGlyphAttsDelta& delta, const std::wstring& description)
{
    CancelPreview();
    auto transaction = std::make_unique<CmdTransaction>();
    transaction->Open(m_owner.GetDocument(), description.c_str());
    ApplyGlyphDelta(delta, std::move(transaction))->Close();
    NoteFontApplied(delta);
}

std::function<void(const std::wstring&)> TextCmdHelper::FontApplied;

void TextCmdHelper::NoteFontApplied(const Story::CGlyphAttsDelta& delta)
{
    const CVariant* face = delta.Get(Story::GlyphAttNo::kFontName);
    if (!face || !FontApplied)
        return;
    const std::wstring name = face->ToString();
    if (!name.empty())
        FontApplied(name);
}

void TextCmdHelper::ApplyParaDeltaNamed(const Story::CParaAttsDelta& delta, const std::wstring& description)
{
    CancelPreview();
    auto transaction = std::make_unique<CmdTransaction>();
    transaction->Open(m_owner.GetDocument(), description.c_str());
    ApplyParaDelta(delta, std::move(transaction))->Close();
}

void TextCmdHelper::PreviewGlyphDelta(const Story::CGlyphAttsDelta& delta)
{
    CancelPreview();
    m_pending = ApplyGlyphDelta(delta);
}

void TextCmdHelper::PreviewParaDelta(const Story::CParaAttsDelta& delta)
{
    CancelPreview();
    m_pending = ApplyParaDelta(delta);
}

bool TextCmdHelper::GetGlyphAttsRange(Story::CGlyphAttsDelta& common, std::set<int>* varying) const
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!selection || !selection->GetStory())
        return false;
    common = selection->GetGlyphAtts(varying);
    return true;
}

bool TextCmdHelper::GetParaAttsRange(Story::CParaAttsDelta& common, std::set<int>* varying) const
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!selection || !selection->GetStory())
        return false;
    common = selection->GetParaAtts(varying);
    return true;
}

void TextCmdHelper::OnSelectMove(uint32_t id)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!selection || !selection->GetStory())
        return;
    const Story::CStory& story = *selection->GetStory();
    const auto range = LastRange(*selection);
    const size_t caret = selection->GetCaret();
    const size_t anchor = caret == range.to ? range.from : range.to;
    size_t target = caret;
    switch (id) {
    case kCmdSelectWordLeft: target = Story::CSelecter::WordLeft(story, caret); break;
    case kCmdSelectWordRight: target = Story::CSelecter::WordRight(story, caret); break;
    case kCmdSelectParaLeft: target = Story::CSelecter::PreviousParagraphStart(story, caret); break;
    case kCmdSelectParaRight: target = Story::CSelecter::NextParagraphStart(story, caret); break;
    default: return;
    }
    selection->SetRange(anchor, target);
}

bool TextCmdHelper::OnSelectAll(uint32_t)
{
    if (!IsTextEditable())
        return false;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    m_owner.SetSelectAllSuppressed(true);
    selection->SetRange(0, selection->GetStory()->GetLength());
    m_owner.SetSelectAllSuppressed(false);
    return true;
}

bool TextCmdHelper::CopySelection(Story::CSelection::Range& range)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    range = LastRange(*selection);
    return range.from != range.to && TextClipboard::Copy(selection->GetStory()->Copy(range.from, range.to));
}

void TextCmdHelper::DeleteRange(const Story::CSelection::Range& range, const wchar_t* description)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    RunCommand(Kernel::CPtr<Story::CCmd>(
                   new Story::CCmdDeleteText(selection->GetStory(), selection, range.from, range.to)),
               description);
}

bool TextCmdHelper::OnCopy(uint32_t)
{
    if (!IsTextEditable())
        return false;
    // With a caret nothing is copied, and the command is still the text's.
    Story::CSelection::Range range;
    CopySelection(range);
    return true;
}

bool TextCmdHelper::OnClear(uint32_t)
{
    if (!IsTextEditable()) {
        m_owner.DeleteSelectedObjects();
        return true;
    }
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    auto range = LastRange(*selection);
    // With a caret, the character after it goes (as the Delete key).
    if (range.from == range.to) {
        if (range.to >= selection->GetStory()->GetLength())
            return true;
        ++range.to;
    }
    DeleteRange(range, L"Clear");
    return true;
}

bool TextCmdHelper::OnCut(uint32_t)
{
    if (!IsTextEditable())
        return false;
    // The text goes only when the clipboard took it: a failing clipboard loses nothing.
    Story::CSelection::Range range;
    if (CopySelection(range))
        DeleteRange(range, L"Cut");
    return true;
}

bool TextCmdHelper::OnPaste(uint32_t)
{
    if (!IsTextEditable())
        return false;
    std::optional<Story::CStory::Fragment> piece = TextClipboard::Paste();
    if (!piece)
        return false;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    Story::CStory* story = selection->GetStory();
    const auto range = LastRange(*selection);
    CancelPreview();
    CmdTransaction transaction;
    transaction.Open(m_owner.GetDocument(), L"Paste");
    bool changed = false;
    if (range.from != range.to) {
        auto erase = Kernel::CPtr<TextEngineCmd>(
            new TextEngineCmd(new Story::CCmdDeleteText(story, selection, range.from, range.to)));
        transaction.AddDo(erase, nullptr);
        changed = erase->WasDone();
    }
    auto insert =
        Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(new Story::CCmdInsertStory(story, selection, range.from, *piece)));
    transaction.AddDo(insert, nullptr);
    changed = changed || insert->WasDone();
    if (!changed)
        transaction.SetAbandon();
    transaction.Close();
    return true;
}

void TextCmdHelper::OnDeleteWord(uint32_t id)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!selection || !selection->GetStory())
        return;
    Story::CStory* story = selection->GetStory();
    const auto range = LastRange(*selection);
    size_t from = range.from;
    size_t to = range.to;
    if (from == to) {
        const size_t caret = selection->GetCaret();
        const size_t other = id == kCmdDeleteNextWord ? Story::CSelecter::WordRight(*story, caret)
                                                      : Story::CSelecter::WordLeft(*story, caret);
        from = std::min(caret, other);
        to = std::max(caret, other);
    }
    if (from == to)
        return;
    RunCommand(Kernel::CPtr<Story::CCmd>(new Story::CCmdDeleteText(story, selection, from, to)));
}

bool TextCmdHelper::OnSpecialCharacter(uint32_t id)
{
    const wchar_t code = SpecialCharacter(id);
    if (!code || !IsTextEditable())
        return false;
    RunCommand(InsertCommand(*m_owner.GetTextSelection(true), std::wstring(1, code)));
    return true;
}

bool TextCmdHelper::OnOptionalHyphen(uint32_t)
{
    if (m_owner.IsMultiObjectSelection() || !IsTextEditable())
        return false;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    Story::CStory* story = selection->GetStory();
    const auto range = LastRange(*selection);
    const std::wstring& text = story->GetText();
    // At a soft hyphen (just after or before an empty caret) it goes; elsewhere one comes.
    if (range.from == range.to) {
        const size_t caret = range.from;
        size_t at = std::wstring::npos;
        if (caret < text.size() && text[caret] == kSoftHyphen)
            at = caret;
        else if (caret > 0 && text[caret - 1] == kSoftHyphen)
            at = caret - 1;
        if (at != std::wstring::npos) {
            RunCommand(Kernel::CPtr<Story::CCmd>(new Story::CCmdDeleteText(story, selection, at, at + 1)),
                       L"Insert Hyphenation Point");
            return true;
        }
    }
    RunCommand(InsertCommand(*selection, std::wstring(1, kSoftHyphen)), L"Insert Hyphenation Point");
    return true;
}

std::wstring TextCmdHelper::BreakName(uint32_t id)
{
    switch (id) {
    case kCmdBreakLine: return L"Line Break";
    case kCmdBreakColumn: return L"Column Break";
    case kCmdBreakPage: return L"Page Break";
    case kCmdBreakFrame: return L"Frame Break";
    default: return {};
    }
}

bool TextCmdHelper::OnBreak(uint32_t id)
{
    if (!IsTextEditable())
        return false;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    Story::CStory* story = selection->GetStory();
    const int type = id == kCmdBreakLine     ? Story::CGlyphBreak::kLine
                     : id == kCmdBreakColumn ? Story::CGlyphBreak::kColumn
                     : id == kCmdBreakPage   ? Story::CGlyphBreak::kPage
                                             : Story::CGlyphBreak::kFrame;
    std::wstring glyphs;
    auto range = LastRange(*selection);
    // Column, frame and page breaks always start a paragraph.
    if (type != Story::CGlyphBreak::kLine && range.from == range.to) {
        const size_t caret = range.from;
        const std::wstring& text = story->GetText();
        const bool paragraphStart = caret == 0 || text[caret - 1] == Story::CStory::kParagraphEnd;
        if (!paragraphStart) {
            if (caret < text.size() && text[caret] == Story::CStory::kParagraphEnd) {
                selection->SetCaret(caret + 1);
            } else {
                glyphs.push_back(Story::CStory::kParagraphEnd);
            }
        }
    }
    glyphs.push_back(Story::CGlyphBreak::GetCharacter(type));
    RunCommand(InsertCommand(*selection, glyphs), BreakName(id));
    return true;
}

void TextCmdHelper::OnChangeCase(uint32_t id)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!selection || !selection->GetStory())
        return;
    auto range = LastRange(*selection);
    // With a caret, the word at it.
    if (range.from == range.to) {
        const auto word = Story::CSelecter::WordAt(*selection->GetStory(), range.from);
        range = {word.from, word.to};
        if (range.from == range.to)
            return;
    }
    const Story::CCmdChangeCase::Type type = id == kCmdUpperCase      ? Story::CCmdChangeCase::kUpper
                                             : id == kCmdLowerCase    ? Story::CCmdChangeCase::kLower
                                             : id == kCmdToggleCase   ? Story::CCmdChangeCase::kToggle
                                             : id == kCmdTitleCase    ? Story::CCmdChangeCase::kTitle
                                                                      : Story::CCmdChangeCase::kSentence;
    RunCommand(Kernel::CPtr<Story::CCmd>(
        new CmdChangeCaseKd(selection->GetStory(), selection, range.from, range.to, type, nullptr)));
}

bool TextCmdHelper::CharCodeToggle(const std::wstring& text, size_t to, size_t& from, std::wstring& replacement)
{
    if (to == 0 || to > text.size())
        return false;
    size_t digits = 0;
    while (digits < 6 && digits < to && std::iswxdigit(text[to - 1 - digits]))
        ++digits;
    // The longest run of those digits that names a character text can hold
    // (no surrogate halves, no control codes).
    for (size_t n = digits; n > 0; --n) {
        size_t start = to - n;
        const unsigned long code = std::stoul(text.substr(start, n), nullptr, 16);
        const bool valid = code >= 0x20 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF) && code != 0x7F;
        if (!valid || (code > 0xFFFF && sizeof(wchar_t) <= 2))
            continue;
        if (start >= 2 && (text[start - 2] == L'U' || text[start - 2] == L'u') && text[start - 1] == L'+')
            start -= 2;
        from = start;
        replacement.assign(1, static_cast<wchar_t>(code));
        return true;
    }
    const wchar_t c = text[to - 1];
    if (c == Story::CStory::kParagraphEnd)
        return false;
    wchar_t hex[16];
    std::swprintf(hex, 16, L"%04X", static_cast<unsigned>(c));
    from = to - 1;
    replacement = hex;
    return true;
}

void TextCmdHelper::OnToggleCharCode()
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!IsTextEditable())
        return;
    Story::CStory* story = selection->GetStory();
    const auto range = LastRange(*selection);
    size_t from = range.to;
    std::wstring replacement;
    // A selection converts within itself; a caret what stands before it.
    if (!CharCodeToggle(story->GetText().substr(0, range.to), range.to, from, replacement)
        || (range.from != range.to && from < range.from))
        return;
    RunCommand(Kernel::CPtr<Story::CCmd>(new Story::CCmdReplaceText(story, selection, from, range.to, replacement)));
}

void TextCmdHelper::OnSortWordList()
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    const SortDialog& dialog = SortDialogSlot();
    if (!selection || !selection->GetStory() || !dialog)
        return;
    SortChoice choice;
    if (!dialog(choice))
        return;
    const std::wstring order = choice.order == SortOrders().front() ? std::wstring() : choice.order;
    const auto range = LastRange(*selection);
    RunCommand(Kernel::CPtr<Story::CCmd>(
        new WordlistSortCmd(selection->GetStory(), selection, range.from, range.to, choice.flags, order)));
}

void TextCmdHelper::OnUpdateSortWordList(CCmdUI* ui)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!selection || !selection->GetStory() || !SortDialogSlot()) {
        ui->Enable(false);
        return;
    }
    const Story::CStory& story = *selection->GetStory();
    const auto& paragraphs = story.GetParagraphs();
    const auto range = LastRange(*selection);
    if (range.from == range.to) {
        // More than one paragraph holding more than its end mark.
        int filled = 0;
        for (size_t i = 0; i < paragraphs.size(); ++i) {
            const size_t end = i + 1 < paragraphs.size() ? paragraphs[i + 1].start : story.GetLength();
            const size_t mark = end > paragraphs[i].start && story.GetText()[end - 1] == Story::CStory::kParagraphEnd;
            filled += end - paragraphs[i].start > mark ? 1 : 0;
        }
        ui->Enable(filled > 1);
        return;
    }
    const size_t first = story.ParagraphIndex(range.from);
    const size_t last = story.ParagraphIndex(range.to - 1);
    if (first == last) {
        ui->Enable(false);
        return;
    }
    // The range's last paragraph is the story's last: there must be more than that one and the first.
    ui->Enable(last + 1 < paragraphs.size() || last - 1 != first);
}

void TextCmdHelper::OnUpdateSelectAll(CCmdUI* ui)
{
    if (IsTextEditable())
        ui->Enable(true);
    else
        ui->ContinueRouting();
}

void TextCmdHelper::OnUpdateCopy(CCmdUI* ui)
{
    if (!IsTextEditable()) {
        ui->ContinueRouting();
        return;
    }
    const auto range = LastRange(*m_owner.GetTextSelection(true));
    ui->Enable(range.from != range.to);
}

void TextCmdHelper::OnUpdateCut(CCmdUI* ui)
{
    if (!IsTextEditable()) {
        ui->ContinueRouting();
        return;
    }
    OnUpdateCopy(ui);
}

void TextCmdHelper::OnUpdatePaste(CCmdUI* ui)
{
    if (!IsTextEditable() || !TextClipboard::Paste()) {
        ui->ContinueRouting();
        return;
    }
    ui->Enable(true);
}

void TextCmdHelper::OnUpdateInsert(CCmdUI* ui)
{
    if (!SpecialCharacter(ui->m_nID)) {
        ui->ContinueRouting();
        return;
    }
    ui->Enable(!m_owner.IsMultiObjectSelection() && IsTextEditable());
}

void TextCmdHelper::OnUpdateBreak(CCmdUI* ui)
{
    bool on = !m_owner.IsMultiObjectSelection() && IsTextEditable();
    if (on && ui->m_nID != kCmdBreakLine)
        on = !m_owner.IsHtmlTextStory() && m_owner.IsCaretInTextFrame();
    ui->Enable(on);
}

void TextCmdHelper::OnUpdateAlways(CCmdUI* ui)
{
    ui->Enable(true);
}

void TextCmdHelper::OnUpdateNever(CCmdUI* ui)
{
    ui->Enable(false);
}
