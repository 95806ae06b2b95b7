#include "platform/story/CGlyphField.h"

namespace Story {

namespace {
thread_local const CLayout* t_expanding = nullptr;
thread_local const CColumn* t_expandingColumn = nullptr;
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

const CColumn* CGlyphField::GetExpandingColumn()
{
    return t_expandingColumn;
}

CGlyphField::ColumnScope::ColumnScope(const CColumn& column) : m_previous(t_expandingColumn)
{
    t_expandingColumn = &column;
}

CGlyphField::ColumnScope::~ColumnScope()
{
    t_expandingColumn = m_previous;
}

} // namespace Story
