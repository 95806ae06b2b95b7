#include "platform/story/CGlyphField.h"

namespace Story {

namespace {
thread_local const CLayout* t_expanding = nullptr;
} // namespace

const CLayout* CGlyphField::GetExpandingLayout()
{
    return t_expanding;
}

CGlyphField::ExpandingScope::ExpandingScope(const CLayout& layout) : m_previous(t_expanding)
{
    t_expanding = &layout;
}

CGlyphField::ExpandingScope::~ExpandingScope()
{
    t_expanding = m_previous;
}

} // namespace Story
