#include "tools/ContextBarCombo.h"

ContextBarCombo::ContextBarCombo(std::vector<std::wstring> items, Current current, Choose choose)
    : m_items(std::move(items)), m_current(std::move(current)), m_choose(std::move(choose))
{
}

int ContextBarCombo::GetCurrent() const
{
    const int index = m_current ? m_current() : -1;
    return index >= 0 && index < int(m_items.size()) ? index : -1;
}

bool ContextBarCombo::Select(int index)
{
    if (index < 0 || index >= int(m_items.size()) || index == GetCurrent() || !m_choose)
        return false;
    // A choice may rebuild the bar and free this control: call a copy.
    const Choose choose = m_choose;
    return choose(index);
}

void ContextBarCombo::Disarm()
{
    m_current = nullptr;
    m_choose = nullptr;
}
