// The formatting commands of the text command helper: character toggles,
// alignment, the formatting dialogs, styles, fonts and sizes.
#include "text/commands/TextCmdHelper.h"

#include "commands/CmdTransaction.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CCmdSetStyle.h"
#include "platform/story/CRoot.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "text/commands/TextCmdDialogs.h"
#include "text/commands/DefineStyleCmd.h"
#include "text/commands/ResetFormattingCmd.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "text/commands/TextEngineCmd.h"
#include "text/commands/UpdateStyleCmd.h"

#include <algorithm>
#include <cmath>

namespace {

struct CharToggle {
    uint32_t id;
    int attribute;
    const wchar_t* description;
    bool flyout; // the flyout button repeats it
};

constexpr CharToggle kCharToggles[] = {
    {TextCmdHelper::kCmdBold, Story::GlyphAttNo::kBold, L"Bold", false},
    {TextCmdHelper::kCmdItalic, Story::GlyphAttNo::kItalic, L"Italic", false},
    {TextCmdHelper::kCmdUnderline, Story::GlyphAttNo::kUnderline, L"Underline", true},
    {TextCmdHelper::kCmdStrikeOut, Story::GlyphAttNo::kStrikeOut, L"Strikeout", true},
};

const CharToggle* FindToggle(uint32_t id)
{
    for (const CharToggle& toggle : kCharToggles)
        if (toggle.id == id)
            return &toggle;
    return nullptr;
}

// The alignment of a command; -1 for one the text cannot show.
int AlignmentOf(uint32_t id)
{
    switch (id) {
    case TextCmdHelper::kCmdAlignLeft: return Story::CParaAtts::kStart;
    case TextCmdHelper::kCmdAlignCenter: return Story::CParaAtts::kCentre;
    case TextCmdHelper::kCmdAlignRight: return Story::CParaAtts::kEnd;
    case TextCmdHelper::kCmdAlignJustify: return Story::CParaAtts::kJustify;
    default: return -1;
    }
}

// The formatting dialog's first page per command.
int PageOf(uint32_t id)
{
    switch (id) {
    case TextCmdHelper::kCmdFormatFont: return 10180;
    case TextCmdHelper::kCmdFormatParagraph: return 10402;
    case TextCmdHelper::kCmdDropCap: return 10174;
    case TextCmdHelper::kCmdTabs: return 10178;
    default: return 0;
    }
}

} // namespace

int TextCmdHelper::GetGlyphBoolState(int attribute) const
{
    Story::CGlyphAttsDelta common;
    std::set<int> varying;
    if (!GetGlyphAttsRange(common, &varying) || varying.count(attribute))
        return 2;
    const CVariant* value = common.Get(attribute);
    if (value)
        return value->ToInt() ? 1 : 0;
    // Not set by the text itself: what the styles make of it.
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    const Story::CStory& story = *selection->GetStory();
    const Story::CStyleSheet* sheet = story.GetStyleSheet();
    if (!sheet)
        return 0;
    const size_t at = selection->GetRanges().empty() ? 0 : selection->GetRanges().back().from;
    const auto atts = sheet->Flatten(*story.GetParaAtts(at), *story.GetGlyphAtts(at));
    switch (attribute) {
    case Story::GlyphAttNo::kBold: return atts->bold;
    case Story::GlyphAttNo::kItalic: return atts->italic;
    case Story::GlyphAttNo::kUnderline: return atts->underline;
    case Story::GlyphAttNo::kStrikeOut: return atts->strikeOut;
    default: return 0;
    }
}

void TextCmdHelper::ToggleGlyphBool(int attribute, const std::wstring& description)
{
    // A mixed selection becomes set everywhere.
    Story::CGlyphAttsDelta delta;
    delta.Add(attribute, CVariant(GetGlyphBoolState(attribute) == 1 ? 0 : 1));
    ApplyGlyphDeltaNamed(delta, description);
}

bool TextCmdHelper::OnCharToggle(uint32_t id)
{
    const CharToggle* toggle = FindToggle(id);
    if (!toggle || !IsTextEditable())
        return false;
    ToggleGlyphBool(toggle->attribute, toggle->description);
    if (toggle->flyout)
        LastCharacterFlyoutCommand = id;
    return true;
}

void TextCmdHelper::OnUpdateCharToggle(CCmdUI* ui)
{
    const CharToggle* toggle = FindToggle(ui->m_nID);
    if (!toggle || !IsTextEditable()) {
        ui->ContinueRouting();
        return;
    }
    ui->Enable(true);
    ui->SetCheck(GetGlyphBoolState(toggle->attribute));
}

void TextCmdHelper::OnCharacterFlyout()
{
    OnCharToggle(kCmdUnderline);
}

void TextCmdHelper::SetAlignment(int type)
{
    Story::CParaAttsDelta delta;
    delta.Add(Story::ParaAttNo::kAlignment, CVariant(type));
    ApplyParaDeltaNamed(delta, L"Paragraph Alignment");
}

void TextCmdHelper::OnAlign(uint32_t id)
{
    const int type = AlignmentOf(id);
    if (type >= 0 && IsTextEditable())
        SetAlignment(type);
}

void TextCmdHelper::OnUpdateAlign(CCmdUI* ui)
{
    const int type = AlignmentOf(ui->m_nID);
    Story::CParaAttsDelta common;
    std::set<int> varying;
    if (type < 0 || !IsTextEditable() || !GetParaAttsRange(common, &varying)) {
        ui->Enable(false);
        return;
    }
    ui->Enable(true);
    if (varying.count(Story::ParaAttNo::kAlignment)) {
        ui->SetCheck(2);
        return;
    }
    const CVariant* value = common.Get(Story::ParaAttNo::kAlignment);
    int current = value ? value->ToInt() : Story::CParaAtts::kStart;
    if (!value) {
        Story::CSelection* selection = m_owner.GetTextSelection(true);
        const Story::CStory& story = *selection->GetStory();
        if (const Story::CStyleSheet* sheet = story.GetStyleSheet())
            current = sheet->Flatten(*story.GetParaAtts(selection->GetCaret()))->alignment;
    }
    ui->SetCheck(current == type ? 1 : 0);
}

void TextCmdHelper::ShowFormattingDialog(int page)
{
    const auto& dialog = TextCmdDialogs::Get().formatting;
    Story::CParaAttsDelta para;
    Story::CGlyphAttsDelta glyph;
    if (!dialog || !IsTextEditable() || !GetParaAttsRange(para) || !GetGlyphAttsRange(glyph))
        return;
    if (!dialog(page, para, glyph) || (para.IsEmpty() && glyph.IsEmpty()))
        return;
    CancelPreview();
    auto transaction = std::make_unique<CmdTransaction>();
    transaction->Open(m_owner.GetDocument(), glyph.IsEmpty() ? L"Paragraph Formatting" : L"Text Formatting");
    if (!para.IsEmpty())
        transaction = ApplyParaDelta(para, std::move(transaction));
    if (!glyph.IsEmpty())
        transaction = ApplyGlyphDelta(glyph, std::move(transaction));
    transaction->Close();
    NoteFontApplied(glyph);
}

void TextCmdHelper::OnFormattingDialog(uint32_t id)
{
    ShowFormattingDialog(PageOf(id));
}

void TextCmdHelper::OnStylePalette()
{
    const auto& dialog = TextCmdDialogs::Get().stylePalette;
    if (!dialog || !IsTextEditable())
        return;
    std::wstring style;
    GetCurrentStyleName(style);
    const Story::CStyleSheet* sheet = m_owner.GetTextSelection(true)->GetStory()->GetStyleSheet();
    const std::vector<std::wstring> styles = sheet ? sheet->GetNames() : std::vector<std::wstring>();
    if (dialog(styles, style) && !style.empty())
        ApplyStyle(style, false);
}

std::unique_ptr<CmdTransaction> TextCmdHelper::ApplyStyle(const std::wstring& name, bool keepOpen)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (name.empty() || !selection || !selection->GetStory() || !selection->GetStory()->GetStyleSheet())
        return nullptr;
    CancelPreview();
    Story::CStyleSheet& sheet = *selection->GetStory()->GetStyleSheet();
    auto transaction = std::make_unique<CmdTransaction>();
    transaction->Open(m_owner.GetDocument(), L"Apply Style");
    Story::CStyleSheet::Kind kind = sheet.GetKind(name);
    if (kind == Story::CStyleSheet::Kind::None) {
        // An unknown name defines a style from the selection: a paragraph
        // style when the selection is empty or whole paragraphs.
        kind = selection->IsEmpty() || selection->IsParagraph() ? Story::CStyleSheet::Kind::Paragraph
                                                                : Story::CStyleSheet::Kind::Character;
        Story::CGlyphAttsDelta glyph;
        Story::CParaAttsDelta para;
        GetGlyphAttsRange(glyph);
        GetParaAttsRange(para);
        glyph.SetStyleName({});
        para.SetStyleName({});
        transaction->AddDo(Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(new DefineStyleCmd(
                               selection->GetStory(), name, kind, glyph,
                               kind == Story::CStyleSheet::Kind::Paragraph ? para : Story::CParaAttsDelta()))),
                           nullptr);
    }
    if (kind == Story::CStyleSheet::Kind::Character) {
        Story::CGlyphAttsDelta delta;
        delta.SetStyleName(name);
        transaction = ApplyGlyphDelta(delta, std::move(transaction));
    } else {
        Story::CParaAttsDelta delta;
        delta.SetStyleName(name);
        transaction = ApplyParaDelta(delta, std::move(transaction));
    }
    if (keepOpen)
        return transaction;
    transaction->Close();
    return nullptr;
}

void TextCmdHelper::ApplyStyleByName(const std::wstring& name, bool preview)
{
    CancelPreview();
    if (name == L"More...") {
        if (!preview)
            OnStylePalette();
        return;
    }
    if (name == L"Clear Formatting")
        m_pending = ClearFormatting(preview);
    else if (name == L"Reapply Styles")
        m_pending = ReapplyStyles(preview);
    else
        m_pending = ApplyStyle(name, preview);
}

std::unique_ptr<CmdTransaction> TextCmdHelper::ApplyFont(const std::wstring& face, bool keepOpen)
{
    if (face.empty() || !IsTextEditable())
        return nullptr;
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAttNo::kFontName, CVariant(face));
    auto transaction = std::make_unique<CmdTransaction>();
    transaction->Open(m_owner.GetDocument(), L"Font");
    transaction = ApplyGlyphDelta(delta, std::move(transaction));
    NoteFontApplied(delta);
    if (keepOpen)
        return transaction;
    transaction->Close();
    return nullptr;
}

void TextCmdHelper::ApplyPointSize(double points, bool preview, double textScale)
{
    CancelPreview();
    if (!IsTextEditable() || !(points > 0) || !(textScale > 0))
        return;
    // Whole points, rounded half up, of the size before the text's scale.
    const int size = int(std::floor(points / textScale + 0.5));
    if (size <= 0)
        return;
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAttNo::kSize, CVariant(size * 100));
    auto transaction = std::make_unique<CmdTransaction>();
    transaction->Open(m_owner.GetDocument(), L"Font Size");
    transaction = ApplyGlyphDelta(delta, std::move(transaction));
    if (preview)
        m_pending = std::move(transaction);
    else
        transaction->Close();
}

bool TextCmdHelper::GetCurrentStyleName(std::wstring& name) const
{
    name.clear();
    Story::CGlyphAttsDelta glyph;
    Story::CParaAttsDelta para;
    if (!GetGlyphAttsRange(glyph) || !GetParaAttsRange(para))
        return false;
    name = !glyph.GetStyleName().empty() ? glyph.GetStyleName() : para.GetStyleName();
    return !name.empty();
}

std::unique_ptr<CmdTransaction> TextCmdHelper::ResetFormatting(const wchar_t* description, bool keepOpen,
                                                               bool character, bool paragraph, bool toDefault)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!selection || !selection->GetStory() || (!character && !paragraph))
        return nullptr;
    CancelPreview();
    auto transaction = std::make_unique<CmdTransaction>();
    transaction->Open(m_owner.GetDocument(), description);
    ResetFormattingCmd::Parts parts;
    parts.glyphs = character;
    parts.paragraphs = paragraph;
    // The sheet's defaults are what text without a style shows.
    if (toDefault) {
        parts.characterStyle = std::wstring();
        parts.paragraphStyle = std::wstring();
    }
    Story::CStory* story = selection->GetStory();
    bool done = false;
    for (const Story::CSelection::Range& range : selection->GetRanges()) {
        auto step = Kernel::CPtr<TextEngineCmd>(
            new TextEngineCmd(new ResetFormattingCmd(story, selection, range.from, range.to, parts)));
        transaction->AddDo(step, nullptr);
        done = done || step->WasDone();
    }
    if (!done)
        transaction->SetAbandon();
    if (keepOpen)
        return transaction;
    transaction->Close();
    return nullptr;
}

namespace {

// The paragraph part goes only with a caret or whole paragraphs.
bool TakesParagraphs(const Story::CSelection* selection)
{
    return selection && (selection->IsEmpty() || selection->IsParagraph());
}

} // namespace

std::unique_ptr<CmdTransaction> TextCmdHelper::ClearFormatting(bool keepOpen)
{
    return ResetFormatting(L"Clear Formatting", keepOpen, true, TakesParagraphs(m_owner.GetTextSelection(true)), true);
}

std::unique_ptr<CmdTransaction> TextCmdHelper::ClearFormattingParts(bool keepOpen, bool character, bool paragraph)
{
    return ResetFormatting(L"Clear Formatting", keepOpen, character, paragraph, true);
}

std::unique_ptr<CmdTransaction> TextCmdHelper::ReapplyStyles(bool keepOpen)
{
    return ResetFormatting(L"Reapply Styles", keepOpen, true, TakesParagraphs(m_owner.GetTextSelection(true)),
                           false);
}

std::unique_ptr<CmdTransaction> TextCmdHelper::ReapplyStylesParts(bool keepOpen, bool character, bool paragraph)
{
    return ResetFormatting(L"Reapply Styles", keepOpen, character, paragraph, false);
}

void TextCmdHelper::OnReapplyOrClear(uint32_t id)
{
    if (!IsTextEditable())
        return;
    // The character part only: the commands of the character menu.
    if (id == kCmdReapplyStyle)
        ReapplyStylesParts(false, true, false);
    else
        ClearFormattingParts(false, true, false);
}

void TextCmdHelper::OnUpdateReapplyOrClear(CCmdUI* ui)
{
    Story::CGlyphAttsDelta common;
    std::set<int> varying;
    if (!IsTextEditable() || !GetGlyphAttsRange(common, &varying)) {
        ui->Enable(false);
        ui->SetCheck(2);
        return;
    }
    ui->Enable(true);
    // Local formatting: an attribute set or differing that is formatting,
    // or (for Clear) a character style other than none.
    bool local = !(ui->m_nID == kCmdReapplyStyle) && !common.GetStyleName().empty();
    for (const auto& [number, value] : common.GetValues())
        local = local || !ResetFormattingCmd::IsKeptGlyphAttribute(number);
    for (int number : varying)
        local = local || (number != Story::GlyphAttNo::kHyperlink && !ResetFormattingCmd::IsKeptGlyphAttribute(number));
    for (const auto& [number, att] : common.GetAtts())
        local = local || number != Story::GlyphAttNo::kHyperlink;
    ui->SetCheck(local ? 0 : 1);
}

void TextCmdHelper::OnResetFormatting()
{
    CancelPreview();
    if (IsTextEditable())
        ClearFormatting(false);
}

void TextCmdHelper::OnUpdateHasPosition(CCmdUI* ui)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    ui->Enable(selection && selection->GetStory() && !selection->GetRanges().empty());
}

void TextCmdHelper::OnUpdateStyle()
{
    std::wstring name;
    const auto& ask = TextCmdDialogs::Get().ask;
    if (!IsTextEditable() || !GetCurrentStyleName(name) || !ask)
        return;
    if (!ask(L"Update style \"" + name + L"\" from selected text?\nThis will update all other text using this style."))
        return;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    Story::CStory* story = selection->GetStory();
    const Story::CStyleSheet* sheet = story->GetStyleSheet();
    if (!sheet)
        return;
    Story::CGlyphAttsDelta glyph;
    Story::CParaAttsDelta para;
    GetGlyphAttsRange(glyph);
    GetParaAttsRange(para);
    // Only the formatting the text adds goes into the style.
    Story::CGlyphAttsDelta localGlyph;
    for (const auto& [number, value] : glyph.GetValues())
        if (!ResetFormattingCmd::IsKeptGlyphAttribute(number))
            localGlyph.Add(number, value);
    for (const auto& [number, att] : glyph.GetAtts())
        if (number != Story::GlyphAttNo::kHyperlink)
            localGlyph.AddAtt(number, att.get());
    Story::CParaAttsDelta localPara;
    const bool paragraphStyle = sheet->GetKind(name) == Story::CStyleSheet::Kind::Paragraph;
    if (paragraphStyle)
        for (const auto& [number, value] : para.GetValues())
            if (!ResetFormattingCmd::IsKeptParaAttribute(number))
                localPara.Add(number, value);
    const auto range = selection->GetRanges().back();
    RunCommand(Kernel::CPtr<Story::CCmd>(
                   new UpdateStyleCmd(story, selection, range.from, range.to, name, localGlyph, localPara)),
               L"Update Style \"" + name + L"\"");
}

void TextCmdHelper::OnUpdateUpdateStyle(CCmdUI* ui)
{
    std::wstring name;
    ui->Enable(IsTextEditable() && GetCurrentStyleName(name) && TextCmdDialogs::Get().ask);
}

void TextCmdHelper::IndentParagraphs(int direction)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!IsTextEditable() || direction == 0)
        return;
    Story::CStory* story = selection->GetStory();
    const Story::CStyleSheet* sheet = story->GetStyleSheet();
    const int unitsPerInch = story->GetRoot() ? story->GetRoot()->GetUnitsPerInch() : 72000;
    std::vector<Kernel::CPtr<Story::CCmd>> commands;
    for (size_t index : selection->GetParagraphs()) {
        const size_t start = story->GetParagraphs()[index].start;
        const auto& own = *story->GetParaAtts(start);
        Kernel::CPtr<const Story::CParaAtts> atts = sheet ? sheet->Flatten(own) : nullptr;
        const int left = atts ? atts->leftIndent : 0;
        const int step = atts && atts->tabInterval > 0 ? atts->tabInterval : unitsPerInch / 2;
        // To the next (previous) multiple of the step.
        const int target = direction > 0 ? (left / step + 1) * step : std::max(0, (left - 1) / step * step);
        if (step <= 0 || target == left || (direction < 0 && left <= 0))
            continue;
        Story::CParaAttsDelta delta;
        delta.Add(Story::ParaAttNo::kLeftIndent, CVariant(target));
        // Without the selection: it stays over the paragraphs.
        commands.emplace_back(new Story::CCmdApplyDelta<Story::CParaAttsDelta>(story, nullptr, start, start, delta));
    }
    if (!commands.empty())
        RunInTransaction(commands, direction > 0 ? L"Increase Indent" : L"Decrease Indent");
}

void TextCmdHelper::OnIndent(uint32_t id)
{
    IndentParagraphs(id == kCmdIncreaseIndent ? 1 : -1);
}
