#pragma once
// The rows of the Site Manager's Master Page Properties tab: for each
// master page its size in pixels and the colour its selected objects are
// drawn in. Edits stay in the rows until Apply turns each changed master
// into commands, all in one undo step.
#include "app/sitemanager/SitePageRow.h"

#include <cstdint>
#include <string>
#include <vector>

class KendrelDoc;

// One master's row: its page index is the master's index, it has no node.
struct WebMasterManagerGeneralRow : SitePageRow {
    int32_t width = 0, height = 0;
    uint32_t selectionColour = 0x0000FF; // red as CRGBColour holds it
};

class WebMasterManagerGeneralRows : public SitePageRows<WebMasterManagerGeneralRow> {
public:
    using Row = WebMasterManagerGeneralRow;
    enum Column { kPage = 0, kWidth = 1, kHeight = 2, kSelectionColour = 3 };

    // One row per master page; refilling keeps the ticked masters (by index).
    void Populate(KendrelDoc& document, const std::vector<int>& startMasters, bool asFileNames);

    // Typed in the row: false when refused; clamps into range.
    bool SetWidth(size_t row, const std::wstring& text) { return SetSize(row, text, true, kWidth, false); }
    bool SetHeight(size_t row, const std::wstring& text) { return SetSize(row, text, false, kHeight, false); }
    void SetSelectionColour(size_t row, uint32_t colour);
    // The footer: refuses what is out of range instead of clamping.
    bool SetWidthOfTicked(const std::wstring& text) { return SetSizeOfTicked(text, true, kWidth); }
    bool SetHeightOfTicked(const std::wstring& text) { return SetSizeOfTicked(text, false, kHeight); }
    void SetSelectionColourOfTicked(uint32_t colour);

    // Writes the edited rows of masters that still exist; the commands run.
    int Apply(KendrelDoc& document);

    static constexpr const wchar_t* kUndoDescription = L"Set Site Manager - Master Page General";
};
