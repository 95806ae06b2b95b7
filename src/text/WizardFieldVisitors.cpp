#include "text/WizardFieldVisitors.h"

#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/FieldNames.h"
#include "text/FieldReplace.h"
#include "text/GlyphFieldUserDetails.h"
#include "text/GlyphFieldWizardString.h"

namespace {

// Calls `visit` for each field of the name; the story of the field is given.
template <class Visit>
void ForEachField(Story::CRoot& root, const std::wstring& name, Visit visit)
{
    for (size_t s = 0; s < root.GetStoryCount(); ++s) {
        Story::CStory* story = root.GetStory(s);
        for (const auto& [offset, object] : story->GetPlaceHolders())
            if (auto* field = dynamic_cast<GlyphFieldWizardString*>(object.get()))
                if (SameFieldName(field->GetName(), name))
                    visit(*story, *field);
    }
}

} // namespace

GlyphFieldWizardString* VisitorWizardFieldGlyph::Find(Story::CRoot& root, const std::wstring& name)
{
    root.FullUpdate(false);
    GlyphFieldWizardString* found = nullptr;
    ForEachField(root, name, [&](Story::CStory&, GlyphFieldWizardString& field) { found = &field; });
    return found;
}

size_t ReplaceWizardFieldGlyph::SetAll(Story::CRoot& root, const std::wstring& name, const std::wstring& text)
{
    size_t changed = 0;
    ForEachField(root, name, [&](Story::CStory& story, GlyphFieldWizardString& field) {
        if (field.GetText() == text)
            return;
        field.SetText(text);
        RecomposeStory(story);
        ++changed;
    });
    return changed;
}

Kernel::CPtr<Story::CCmd> ReplaceWizardFieldGlyph::ReplaceWithUserDetails(Story::CRoot& root, const std::wstring& name,
                                                                          int field, bool lineBreak)
{
    return ReplaceFieldGlyphs(root, L"Insert User Details field", [&](Story::CGlyphPlaceHolder& object) {
        const auto* wizard = dynamic_cast<const GlyphFieldWizardString*>(&object);
        if (!wizard || !SameFieldName(wizard->GetName(), name))
            return FieldReplacement{};
        return ReplacementFor(Kernel::CPtr<GlyphFieldUserDetails>(new GlyphFieldUserDetails(field)), *wizard, lineBreak);
    });
}
