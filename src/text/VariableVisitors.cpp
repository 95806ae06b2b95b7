#include "text/VariableVisitors.h"

#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CCmdGroup.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/FieldNames.h"
#include "text/GlyphFieldVariable.h"

namespace VariableVisitors {


std::vector<Found> FindAll(Story::CRoot& root, const std::wstring& name, int scope)
{
    std::vector<Found> found;
    for (size_t s = 0; s < root.GetStoryCount(); ++s) {
        Story::CStory* story = root.GetStory(s);
        for (const auto& [offset, object] : story->GetPlaceHolders()) {
            auto* field = dynamic_cast<GlyphFieldVariable*>(object.get());
            if (field && (name.empty() || (field->GetScope() == scope && SameFieldName(field->GetName(), name))))
                found.push_back({story, offset, field});
        }
    }
    return found;
}

GlyphFieldVariable* Find(Story::CRoot& root, const std::wstring& name, int scope)
{
    const std::vector<Found> found = FindAll(root, name, scope);
    return found.empty() ? nullptr : found.back().field;
}

Kernel::CPtr<Story::CCmd> Remove(Story::CRoot& root, const std::wstring& name, int scope)
{
    const std::vector<Found> found = FindAll(root, name, scope);
    if (found.empty())
        return {};
    Kernel::CPtr<Story::CCmdGroup> group(new Story::CCmdGroup(found.front().story, nullptr, L"Delete"));
    // Last first, so each deletion leaves the offsets before it as they were.
    for (size_t i = found.size(); i-- > 0;)
        group->AddDo(new Story::CCmdDeleteText(found[i].story, nullptr, found[i].pos, found[i].pos + 1));
    return group->Do() ? Kernel::CPtr<Story::CCmd>(group.get()) : Kernel::CPtr<Story::CCmd>();
}

void Rename(Story::CRoot& root, const std::wstring& oldName, const std::wstring& newName, int scope)
{
    for (const Found& f : FindAll(root, oldName, scope)) {
        f.field->SetName(newName);
        RecomposeStory(*f.story);
    }
}

void Update(Story::CRoot& root, const std::wstring& name, int scope)
{
    for (const Found& f : FindAll(root, name, scope)) {
        f.field->RefreshValue();
        RecomposeStory(*f.story);
    }
}

void UpdateAll(Story::CRoot& root)
{
    Update(root, {}, 0);
}

} // namespace VariableVisitors
