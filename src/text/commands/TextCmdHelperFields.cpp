// The field commands of the text command helper: fields put in, edited in
// place, made from text and turned back into text.
#include "text/commands/TextCmdHelper.h"

#include "commands/CmdTransaction.h"
#include "document/core/KendrelDoc.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/common/cmd/OCCmd.h"
#include "platform/story/CCmdInsertGlyphs.h"
#include "platform/story/CCmdReplaceText.h"
#include "platform/story/CCmdReplaceTextMulti.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CGlyphIndex.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/GlyphFieldDateTime.h"
#include "text/GlyphFieldDocInfo.h"
#include "text/GlyphFieldObjectInfo.h"
#include "text/GlyphFieldPageNumber.h"
#include "text/GlyphFieldWebPageInfo.h"
#include "text/GlyphFieldUserDetails.h"
#include "text/GlyphFieldVariable.h"
#include "text/GlyphFieldVariableCmd.h"
#include "text/GlyphFieldVariableStore.h"
#include "text/IStoryRootHost.h"
#include "text/StoryRoot.h"
#include "text/commands/ConvertTextToVariableCmd.h"
#include "text/commands/EditFieldVariableGlyphCmd.h"
#include "text/commands/EditUserDetailsGlyphCmd.h"
#include "text/commands/TextCmdDialogs.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "text/commands/TextEngineCmd.h"

bool TextCmdHelper::TemplateAuthoring = false;

TextCmdDialogs& TextCmdDialogs::Get()
{
    static TextCmdDialogs dialogs;
    return dialogs;
}

namespace {

Story::CSelection::Range LastRangeOf(const Story::CSelection& selection)
{
    const auto ranges = selection.GetRanges();
    return ranges.empty() ? Story::CSelection::Range{0, 0} : ranges.back();
}

// Page numbers go into text only in document mode 0; text of no document
// knows no mode.
bool PageNumbersAllowed(const KendrelDoc* document)
{
    return !document || document->GetDocMode() == 0;
}

IStoryRootHost* HostOf(const Story::CStory& story)
{
    const auto* root = dynamic_cast<const StoryRoot*>(story.GetRoot());
    return root ? root->GetHost() : nullptr;
}

// The first glyph of the class in the selection (for a caret, the one at
// it or just before it), with its offset.
template <class Glyph>
Glyph* FindGlyph(const Story::CSelection& selection, size_t& at)
{
    const Story::CStory& story = *selection.GetStory();
    for (const Story::CSelection::Range& range : selection.GetRanges()) {
        const size_t from = range.from == range.to && range.from > 0 ? range.from - 1 : range.from;
        const size_t to = range.from == range.to ? range.to + 1 : range.to;
        for (auto it = story.GetPlaceHolders().lower_bound(from); it != story.GetPlaceHolders().end() && it->first < to;
             ++it)
            if (auto* glyph = dynamic_cast<Glyph*>(it->second.get())) {
                at = it->first;
                return glyph;
            }
    }
    return nullptr;
}

// Fields whose text can stand in their place: not the marks and anchors
// that are fields only to the engine (turning them to text would lose them).
bool IsValueField(const Story::CGlyphPlaceHolder* glyph)
{
    return dynamic_cast<const Story::CGlyphField*>(glyph) && !dynamic_cast<const Story::CGlyphIndex*>(glyph)
           && !dynamic_cast<const Story::CGlyphNote*>(glyph) && !dynamic_cast<const Story::CGlyphAnchor*>(glyph);
}

// What the column holding a story offset tells of its page or object; empty
// when the offset is in no composed column or the column cannot tell.
std::wstring ColumnInfoAt(const Story::CStory& story, size_t offset, Story::CLayout::ColumnInfo what, int kind)
{
    for (size_t l = 0; l < story.GetLayoutCount(); ++l) {
        const Story::CLayout& layout = *story.GetLayout(l);
        for (size_t c = 0; c < layout.GetColumnCount(); ++c) {
            const Story::CColumn& column = *layout.GetColumn(c);
            const bool last = c + 1 == layout.GetColumnCount();
            if (offset < column.GetStart() || offset > column.GetEnd() || (offset == column.GetEnd() && !last))
                continue;
            std::wstring text;
            return layout.GetColumnInfo(column, what, kind, text) ? text : std::wstring();
        }
    }
    return {};
}

// What a field reads now: its value, not a description of it.
std::wstring FieldValue(const Story::CGlyphField& field, const Story::CStory& story)
{
    if (const auto* info = dynamic_cast<const GlyphFieldDocInfo*>(&field)) {
        IStoryRootHost* host = HostOf(story);
        return host ? host->GetDocInfo(info->GetKind()) : std::wstring();
    }
    if (const auto* variable = dynamic_cast<const GlyphFieldVariable*>(&field))
        return variable->GetCurrentValue().empty()
                   ? std::wstring()
                   : variable->GetPrefix() + variable->GetCurrentValue() + variable->GetPostfix();
    return field.Expand();
}

// A change of a variable store as a step of the undo stack.
class VariableStoreStep : public OCCmd {
public:
    explicit VariableStoreStep(std::unique_ptr<GlyphFieldVariableCmd> command) : m_command(std::move(command)) {}
    void BaseDo(CObject*) override
    {
        m_command->Do([this](Story::CCmd* step) { m_steps.emplace_back(step); });
    }
    void Undo() override
    {
        for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it)
            (*it)->Undo();
        m_command->Undo();
    }
    void Redo() override
    {
        m_command->Redo();
        for (auto& step : m_steps)
            step->Redo();
    }

private:
    std::unique_ptr<GlyphFieldVariableCmd> m_command;
    std::vector<Kernel::CPtr<Story::CCmd>> m_steps;
};

} // namespace

void TextCmdHelper::RunInTransaction(const std::vector<Kernel::CPtr<Story::CCmd>>& commands,
                                     const std::wstring& description)
{
    CancelPreview();
    CmdTransaction transaction;
    transaction.Open(m_owner.GetDocument(), description.empty() ? nullptr : description.c_str());
    bool done = false;
    for (const auto& command : commands) {
        auto step = Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(command));
        transaction.AddDo(step, nullptr);
        done = done || step->WasDone();
    }
    if (!done)
        transaction.SetAbandon();
    transaction.Close();
}

void TextCmdHelper::OnInsertInfoField(uint32_t id)
{
    TextCmdDialogs& dialogs = TextCmdDialogs::Get();
    const auto& dialog = id == kCmdInsertDateTime    ? dialogs.dateTime
                         : id == kCmdInsertDocInfo   ? dialogs.docInfo
                         : id == kCmdInsertPageInfo  ? dialogs.pageInfo
                                                     : dialogs.objectInfo;
    if (!IsTextEditable() || !dialog)
        return;
    TextCmdDialogs::InfoChoice choice;
    if (id == kCmdInsertDateTime)
        choice.kind = GlyphFieldDateTime::kDefaultFormat;
    if (!dialog(choice))
        return;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    Story::CStory* story = selection->GetStory();
    const auto range = LastRangeOf(*selection);
    if (choice.update) {
        Kernel::CPtr<Story::CGlyphPlaceHolder> glyph;
        switch (id) {
        case kCmdInsertDateTime: glyph.reset(new GlyphFieldDateTime(choice.kind)); break;
        case kCmdInsertDocInfo: glyph.reset(new GlyphFieldDocInfo(choice.kind)); break;
        case kCmdInsertPageInfo: glyph.reset(new GlyphFieldWebPageInfo(choice.kind)); break;
        default: glyph.reset(new GlyphFieldObjectInfo(choice.kind)); break;
        }
        RunCommand(Kernel::CPtr<Story::CCmd>(
            new Story::CCmdInsertGlyphs(story, selection, range.from, range.to, glyph.get())));
        return;
    }
    // The text as it reads now, so that it never changes later.
    std::wstring text;
    if (id == kCmdInsertDateTime) {
        text = FormatDateTimeField(choice.kind);
    } else if (id == kCmdInsertDocInfo) {
        if (IStoryRootHost* host = HostOf(*story))
            text = host->GetDocInfo(GlyphFieldDocInfo(choice.kind).GetKind());
    } else {
        text = ColumnInfoAt(*story, range.from,
                            id == kCmdInsertPageInfo ? Story::CLayout::kPageInfo : Story::CLayout::kObjectInfo,
                            choice.kind);
    }
    if (text.empty() && range.from == range.to)
        return;
    RunCommand(Kernel::CPtr<Story::CCmd>(new Story::CCmdReplaceText(story, selection, range.from, range.to, text)));
}

void TextCmdHelper::OnInsertPageNumber()
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!IsTextEditable() || m_owner.IsMultiObjectSelection() || !PageNumbersAllowed(m_owner.GetDocument()))
        return;
    const auto range = LastRangeOf(*selection);
    Kernel::CPtr<Story::CGlyphPlaceHolder> field(new GlyphFieldPageNumber);
    RunCommand(Kernel::CPtr<Story::CCmd>(
                   new Story::CCmdInsertGlyphs(selection->GetStory(), selection, range.from, range.to, field.get())),
               L"Insert Page Number");
}

void TextCmdHelper::OnUpdateInsertPageNumber(CCmdUI* ui)
{
    ui->Enable(IsTextEditable() && !m_owner.IsMultiObjectSelection() && PageNumbersAllowed(m_owner.GetDocument()));
}

void TextCmdHelper::OnInsertUserDetails()
{
    const auto& dialog = TextCmdDialogs::Get().userDetails;
    if (!IsTextEditable() || !dialog)
        return;
    TextCmdDialogs::UserDetailsChoice choice;
    if (!dialog(choice))
        return;
    Kernel::CPtr<GlyphFieldUserDetails> field(new GlyphFieldUserDetails(choice.field));
    field->SetPrefix(choice.prefix);
    field->SetPostfix(choice.postfix);
    field->UpdateFromCurrent();
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    const auto range = LastRangeOf(*selection);
    RunCommand(Kernel::CPtr<Story::CCmd>(
        new Story::CCmdInsertGlyphs(selection->GetStory(), selection, range.from, range.to, field.get())));
}

void TextCmdHelper::OnInsertVariable()
{
    const auto& dialog = TextCmdDialogs::Get().variable;
    if (!IsTextEditable() || !dialog)
        return;
    TextCmdDialogs::VariableChoice choice;
    if (!dialog(choice) || choice.name.empty())
        return;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    Kernel::CPtr<GlyphFieldVariable> field(
        new GlyphFieldVariable(HostOf(*selection->GetStory()), choice.name, choice.scope));
    field->SetPrefix(choice.prefix);
    field->SetPostfix(choice.postfix);
    const auto range = LastRangeOf(*selection);
    RunCommand(Kernel::CPtr<Story::CCmd>(
        new Story::CCmdInsertGlyphs(selection->GetStory(), selection, range.from, range.to, field.get())));
}

void TextCmdHelper::OnEditField()
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!selection || !selection->GetStory())
        return;
    Story::CStory* story = selection->GetStory();
    size_t at = 0;
    // A variable field first, then a user-details field.
    if (const GlyphFieldVariable* old = FindGlyph<GlyphFieldVariable>(*selection, at)) {
        const auto& dialog = TextCmdDialogs::Get().variable;
        TextCmdDialogs::VariableChoice choice{old->GetName(), old->GetScope(), {}, old->GetPrefix(),
                                              old->GetPostfix()};
        if (!dialog || !dialog(choice) || choice.name.empty())
            return;
        Kernel::CPtr<GlyphFieldVariable> field(new GlyphFieldVariable(HostOf(*story), choice.name, choice.scope));
        field->SetPrefix(choice.prefix);
        field->SetPostfix(choice.postfix);
        RunCommand(Kernel::CPtr<Story::CCmd>(new EditFieldVariableGlyphCmd(story, selection, at, at + 1, field.get())));
        return;
    }
    if (const GlyphFieldUserDetails* old = FindGlyph<GlyphFieldUserDetails>(*selection, at)) {
        const auto& dialog = TextCmdDialogs::Get().userDetails;
        TextCmdDialogs::UserDetailsChoice choice{old->GetField(), old->GetPrefix(), old->GetPostfix()};
        if (!dialog || !dialog(choice))
            return;
        Kernel::CPtr<GlyphFieldUserDetails> field(new GlyphFieldUserDetails(choice.field));
        field->SetPrefix(choice.prefix);
        field->SetPostfix(choice.postfix);
        field->UpdateFromCurrent();
        RunCommand(Kernel::CPtr<Story::CCmd>(new EditUserDetailsGlyphCmd(story, selection, at, at + 1, field.get())));
    }
}

void TextCmdHelper::OnConvertTextToVariable()
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    const auto& dialog = TextCmdDialogs::Get().newVariable;
    if (!selection || !selection->GetStory() || !dialog)
        return;
    Story::CStory* story = selection->GetStory();
    const auto range = LastRangeOf(*selection);
    size_t at = 0;
    if (range.from == range.to || FindGlyph<Story::CGlyphField>(*selection, at))
        return;
    TextCmdDialogs::VariableChoice choice;
    choice.value = story->GetText().substr(range.from, range.to - range.from);
    if (!dialog(choice) || choice.name.empty())
        return;
    IStoryRootHost* host = HostOf(*story);
    GlyphFieldVariableStore* store = choice.scope == GlyphFieldVariable::kGlobal ? &GetGlobalVariableStore()
                                     : host                                      ? host->GetSiteVariables()
                                                                                 : nullptr;
    if (!store)
        return;
    CancelPreview();
    CmdTransaction transaction;
    transaction.Open(m_owner.GetDocument(), L"Convert Text to a Variable");
    auto variables = std::make_unique<GlyphFieldVariableCmd>(story->GetRoot(), *store, choice.scope);
    if (store->Contains(choice.name))
        variables->ChangeVariable(choice.name, choice.value);
    else
        variables->AddVariable(choice.name, choice.value);
    transaction.AddDo(Kernel::CPtr<OCCmd>(new VariableStoreStep(std::move(variables))), nullptr);
    Kernel::CPtr<GlyphFieldVariable> field(new GlyphFieldVariable(host, choice.name, choice.scope));
    field->SetPrefix(choice.prefix);
    field->SetPostfix(choice.postfix);
    transaction.AddDo(Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(
                          new ConvertTextToVariableCmd(story, selection, range.from, range.to, field.get()))),
                      nullptr);
    transaction.Close();
}

void TextCmdHelper::OnConvertFieldToText()
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!selection || !selection->GetStory())
        return;
    Story::CStory* story = selection->GetStory();
    Kernel::CPtr<Story::CCmdReplaceTextMulti> command(new Story::CCmdReplaceTextMulti(story, selection));
    command->SetIsSelectNewText(true);
    for (const Story::CSelection::Range& range : selection->GetRanges())
        for (auto it = story->GetPlaceHolders().lower_bound(range.from);
             it != story->GetPlaceHolders().end() && it->first < range.to; ++it)
            if (IsValueField(it->second.get()))
                command->Add(it->first, it->first + 1,
                             FieldValue(static_cast<const Story::CGlyphField&>(*it->second), *story));
    if (!command->IsEmpty())
        RunCommand(command, L"Convert Field to Text");
}

void TextCmdHelper::OnUpdateInsertField(CCmdUI* ui)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    ui->Enable(selection && selection->GetStory() && !m_owner.IsMultiObjectSelection());
}

void TextCmdHelper::OnUpdateEditField(CCmdUI* ui)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    size_t at = 0;
    ui->Enable(selection && selection->GetStory()
               && (FindGlyph<GlyphFieldVariable>(*selection, at) || FindGlyph<GlyphFieldUserDetails>(*selection, at)));
}

void TextCmdHelper::OnUpdateConvertTextToVariable(CCmdUI* ui)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    size_t at = 0;
    bool on = selection && selection->GetStory() && TextCmdDialogs::Get().newVariable;
    if (on) {
        const auto range = LastRangeOf(*selection);
        on = range.from != range.to && !FindGlyph<Story::CGlyphField>(*selection, at);
    }
    ui->Enable(on);
}

void TextCmdHelper::OnUpdateConvertFieldToText(CCmdUI* ui)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    bool field = false;
    bool index = false;
    if (selection && selection->GetStory()) {
        const Story::CStory& story = *selection->GetStory();
        for (const Story::CSelection::Range& range : selection->GetRanges())
            for (auto it = story.GetPlaceHolders().lower_bound(range.from);
                 it != story.GetPlaceHolders().end() && it->first < range.to; ++it) {
                field = field || IsValueField(it->second.get());
                index = index || dynamic_cast<const Story::CGlyphIndex*>(it->second.get());
            }
    }
    ui->Enable(field && !index);
}
