#pragma once
// The rows of the Site Manager's two Background tabs: where each page's (or
// master page's) background comes from, its two colours and the titles of
// its pictures. Each row edits its own copy of the background; Apply writes
// one command per changed row, all in one undo step. Colours and pictures
// can change only while the row's background is its own.
#include "app/sitemanager/SitePageRow.h"
#include "document/records/WebBackgroundInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class KendrelDoc;

struct WebManagerBackgroundRow : SitePageRow {
    WebBackgroundInfo background;
    bool hasMaster = false; // the page shows a master page (never for masters)
    std::wstring imageTitles; // the pictures' file names, joined by ";"
};

class WebManagerBackgroundRows : public SitePageRows<WebManagerBackgroundRow> {
public:
    using Row = WebManagerBackgroundRow;
    enum Column { kPage = 0, kType = 1, kColour = 2, kPageColour = 3, kImages = 4 };

    // Rows of the site's pages, or of its master pages.
    explicit WebManagerBackgroundRows(bool masters = false) : m_masters(masters) {}
    bool ForMasters() const { return m_masters; }

    void Populate(KendrelDoc& document, const std::vector<int>& startPages, bool asFileNames);

    // The type column's choices for a row, and a row's type as one of them.
    std::vector<std::wstring> TypeChoices(size_t row) const;
    std::wstring TypeText(size_t row) const;
    // A choice by its place in TypeChoices; false when there is no such place.
    bool SetType(size_t row, int choice);
    bool ColoursEnabled(size_t row) const;
    // Null takes the colour away; false while the row's colours are fixed.
    bool SetColour(size_t row, bool pageArea, std::optional<uint32_t> colour);
    bool SetTypeOfTicked(int choice);
    void SetColourOfTicked(bool pageArea, std::optional<uint32_t> colour);

    int Apply(KendrelDoc& document);

private:
    bool m_masters;
};
