#include "text/UserDetailsVisitors.h"

#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/FieldNames.h"
#include "text/FieldReplace.h"
#include "text/GlyphFieldVariable.h"
#include "text/GlyphFieldVariableStore.h"
#include "text/GlyphFieldUserDetails.h"

GlyphFieldUserDetails* VisitorUserDetailsFieldGlyph::Run(Story::CRoot& root)
{
    GlyphFieldUserDetails* found = nullptr;
    for (size_t s = 0; s < root.GetStoryCount(); ++s)
        for (const auto& [offset, object] : root.GetStory(s)->GetPlaceHolders())
            if (auto* field = dynamic_cast<GlyphFieldUserDetails*>(object.get()))
                found = field;
    return found;
}

size_t UpdateUserDetailsFieldGlyph::Run(Story::CRoot& root)
{
    size_t changed = 0;
    for (size_t s = 0; s < root.GetStoryCount(); ++s) {
        Story::CStory& story = *root.GetStory(s);
        bool storyChanged = false;
        for (const auto& [offset, object] : story.GetPlaceHolders())
            if (auto* field = dynamic_cast<GlyphFieldUserDetails*>(object.get())) {
                const std::wstring value = field->GetValue();
                if (value == field->GetStoredValue())
                    continue;
                field->SetValue(value);
                storyChanged = true;
                ++changed;
            }
        if (storyChanged)
            RecomposeStory(story);
    }
    return changed;
}

Kernel::CPtr<Story::CCmd> ReplaceUserDetailsFieldWithVariable::Replace(Story::CRoot& root, IStoryRootHost* document,
                                                                       int field, const std::wstring& name,
                                                                       bool lineBreak)
{
    GlyphFieldVariableStore& globals = GetGlobalVariableStore();
    bool stored = globals.Contains(name);
    return ReplaceFieldGlyphs(root, L"Insert Variable", [&](Story::CGlyphPlaceHolder& object) {
        const auto* details = dynamic_cast<const GlyphFieldUserDetails*>(&object);
        if (!details || details->GetField() != field)
            return FieldReplacement{};
        if (!stored) {
            globals.Set(name, details->GetValue());
            stored = true;
        }
        Kernel::CPtr<GlyphFieldVariable> variable(new GlyphFieldVariable(document, name, GlyphFieldVariable::kGlobal));
        return ReplacementFor(variable, *details, lineBreak);
    });
}
