#pragma once
// What the master page manager's Properties (and Add) edit for one or
// several master pages: the name, the page size in pixels, the colour
// selected objects are drawn in, and whether the background is the site's
// or the master's own. A value the masters do not share shows as mixed and
// is left alone unless set. Apply writes the changes as one undo step; with
// no master given it makes a new one first.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class KendrelDoc;

class MasterProperties {
public:
    // `masters` are master indexes; none: a new master, sized as the site's pages.
    MasterProperties(KendrelDoc& document, std::vector<int> masters);

    bool IsNew() const { return m_masters.empty(); }
    // The letters of the master edited last ("B"; the new master's for a new one).
    std::wstring GetLabel() const;
    // The name (or another typed) and the label, as the "ID:" line shows them.
    std::wstring GetIdText() const { return GetIdText(name); }
    std::wstring GetIdText(const std::wstring& typedName) const;

    std::wstring name;
    std::optional<int32_t> width, height; // pixels; empty while the masters differ
    uint32_t selectionColour = 0x0000FF; // red, as the layers hold colours
    std::optional<bool> ownBackground; // empty while the masters differ
    // Set by the dialog's pages when the user changed them.
    bool nameChanged = false;
    bool settingsChanged = false;
    bool backgroundChanged = false;

    static constexpr const wchar_t* kUndoDescription = L"Change Master Page Settings";

    // Writes what changed; false when nothing did. A new master is made
    // whatever the values; its index is then GetMasters().back().
    bool Apply();
    const std::vector<int>& GetMasters() const { return m_masters; }

private:
    KendrelDoc& m_document;
    std::vector<int> m_masters;
};
