#include "text/gui/TocAttCombo.h"

#include "platform/story/CTocAtts.h"
#include "text/TocDefinitions.h"

#include <algorithm>

TocAttCombo::TocAttCombo(wxWindow* parent, wxWindowID id)
    : wxChoice(parent, id, wxDefaultPosition, wxSize(80, -1))
{
}

void TocAttCombo::Fill(const TocDefinitions& definitions)
{
    Clear();
    m_items.clear();
    for (const auto& atts : definitions.GetAll())
        if (atts && !atts->IsNoUpgrade()) {
            Append(wxString(atts->GetName()));
            m_items.push_back(atts);
        }
    Append(wxString(kNewItem));
}

void TocAttCombo::SelectDefinition(const Story::CTocAtts* atts)
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const auto& item) { return item.get() == atts; });
    SetSelection(atts && found != m_items.end() ? int(found - m_items.begin()) : wxNOT_FOUND);
}

Story::CTocAtts* TocAttCombo::GetSelected() const
{
    const int selected = GetSelection();
    return selected >= 0 && size_t(selected) < m_items.size() ? m_items[size_t(selected)].get() : nullptr;
}

bool TocAttCombo::IsNewSelected() const
{
    return GetSelection() >= 0 && size_t(GetSelection()) == m_items.size();
}
