#pragma once
// The rows of the Site Manager's page Properties tab: for each page of the
// site whether navigation lists it, its alignment in the browser, its size
// in pixels and the colour its selected objects are drawn in. Edits stay in
// the rows until Apply turns each changed page into commands, all in one
// undo step.
#include "app/sitemanager/SitePageRow.h"

#include <cstdint>
#include <vector>

class KendrelDoc;

// One page's row.
struct WebPageManagerGeneralRow : SitePageRow {
    bool inNavigation = true;
    int alignment = 0; // 0 the site's setting, 1 left, 2 centred
    int32_t width = 0, height = 0;
    uint32_t selectionColour = 0x0000FF; // red as CRGBColour holds it
    // The masters the page shows front to back (MasterPageManager's ids),
    // as loaded and as edited, and the edited list's text.
    std::vector<int32_t> loadedMasters;
    std::vector<int32_t> editedMasters;
    std::wstring mastersText;
};

class WebPageManagerGeneralRows : public SitePageRows<WebPageManagerGeneralRow> {
public:
    using Row = WebPageManagerGeneralRow;
    enum Column {
        kPage = 0,
        kNavigation = 1,
        kAlignment = 2,
        kMasters = 3,
        kWidth = 4,
        kHeight = 5,
        kSelectionColour = 8
    };

    // Fills the rows; the first time ticks `startPages`, later keeps the
    // ticked pages.
    void Populate(KendrelDoc& document, const std::vector<int>& startPages, bool asFileNames);

    // False when refused (the home page always stays in navigation).
    bool SetNavigation(size_t row, bool on);
    void SetAlignment(size_t row, int alignment);
    // Typed in the row: false when refused; clamps into range.
    bool SetWidth(size_t row, const std::wstring& text) { return SetSize(row, text, true, kWidth, false); }
    bool SetHeight(size_t row, const std::wstring& text) { return SetSize(row, text, false, kHeight, false); }
    void SetSelectionColour(size_t row, uint32_t colour);
    // The page's masters front to back, its contents where they lie.
    void SetMasters(KendrelDoc& document, size_t row, const std::vector<int32_t>& masters);

    // The footer: the same change to every ticked row.
    void SetNavigationOfTicked(bool on);
    void SetAlignmentOfTicked(int alignment);
    bool SetWidthOfTicked(const std::wstring& text) { return SetSizeOfTicked(text, true, kWidth); }
    bool SetHeightOfTicked(const std::wstring& text) { return SetSizeOfTicked(text, false, kHeight); }
    void SetSelectionColourOfTicked(uint32_t colour);
    void SetMastersOfTicked(KendrelDoc& document, const std::vector<int32_t>& masters);

    // Writes the edited rows as commands in one transaction and clears the
    // marks; answers how many commands ran.
    int Apply(KendrelDoc& document);

    static constexpr const wchar_t* kUndoDescription = L"Set Site Manager - Page General";

private:
    static void Fill(KendrelDoc& document, Row& row);
};
