#pragma once
// The contents picker: a drop-down of the document's contents definitions
// by name (those marked not to upgrade left out), in list order, with
// "<New...>" last; each item carries its definition.
#include "platform/kernel/CRefCount.h"

#include <wx/choice.h>

#include <vector>

namespace Story {
class CTocAtts;
}
class TocDefinitions;

class TocAttCombo : public wxChoice {
public:
    static constexpr const wchar_t* kNewItem = L"<New...>";

    TocAttCombo(wxWindow* parent, wxWindowID id);

    void Fill(const TocDefinitions& definitions);
    // Selects the item of the definition; nothing for none or one not listed.
    void SelectDefinition(const Story::CTocAtts* atts);
    // The selected item's definition; null for none and for "<New...>".
    Story::CTocAtts* GetSelected() const;
    bool IsNewSelected() const;

private:
    std::vector<Kernel::CPtr<Story::CTocAtts>> m_items;
};
