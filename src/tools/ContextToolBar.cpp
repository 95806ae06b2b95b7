#include "tools/ContextToolBar.h"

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
