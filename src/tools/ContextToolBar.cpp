#include "tools/ContextToolBar.h"

namespace {

void DisarmAll(std::vector<ContextBarControl>& controls)
{
    for (ContextBarControl& control : controls)
        if (control.custom)
            control.custom->Disarm();
}

} // namespace

ContextToolBar::~ContextToolBar() { DisarmAll(m_controls); }

void ContextToolBar::RemoveAll()
{
    DisarmAll(m_controls);
    m_controls.clear();
    ++m_layouts;
}

ContextBarControl& ContextToolBar::Add(const ContextBarControl& control)
{
    m_controls.push_back(control);
    ++m_layouts;
    return m_controls.back();
}

ContextBarControl* ContextToolBar::Find(uint32_t id)
{
    for (auto& c : m_controls)
        if (c.id == id)
            return &c;
    return nullptr;
}
