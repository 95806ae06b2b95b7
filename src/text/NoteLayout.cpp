#include "text/NoteLayout.h"

VT_IMPLEMENT_SERIAL(NoteLayout, BaseLayout, VERSIONABLE_SCHEMA | 10)

void NoteLayout::OnUncompose(const std::vector<Story::CColumn*>& columns)
{
    if (BaseLayout* owner = GetProgramOwner())
        owner->OnUncompose(columns);
    Story::CLayout::OnUncompose(columns);
}

void NoteLayout::OnComposed(const std::vector<Story::CColumn*>& columns)
{
    if (BaseLayout* owner = GetProgramOwner())
        owner->OnComposed(columns);
    Story::CLayout::OnComposed(columns);
}

Kernel::CPtr<const Story::CWrapShape> NoteLayout::GetConvertedWrapShape(const Story::CColumn& target,
                                                                        const Story::CColumn& source,
                                                                        const Story::CWrapShape& shape) const
{
    if (const BaseLayout* owner = GetProgramOwner())
        return owner->GetConvertedWrapShape(target, source, shape);
    return Story::CLayout::GetConvertedWrapShape(target, source, shape);
}
