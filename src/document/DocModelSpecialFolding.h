#pragma once
// Leaflets and cards of one sheet folded into three or four panels: Z, tri,
// quarter and menu folds with vertical (Side) or horizontal (Top) fold
// lines. Every page is a panel; the pages are grouped into faces (front,
// inside, back), one spread each, and the fold type fixes the page set.
#include "document/DocModel.h"

#include <vector>

class DocModelSpecialFolding : public DocModel {
    VT_DECLARE_SERIAL(DocModelSpecialFolding)

public:
    enum FoldType : int {
        kSideZFold = 0,
        kTopZFold = 1,
        kSideTriFold = 2,
        kTopTriFold = 3,
        kSideQuarterFold = 4,
        kTopQuarterFold = 5,
        kSideMenuFold = 6,
        kTopMenuFold = 7,
    };
    static constexpr int kSchema = 0;

    explicit DocModelSpecialFolding(int foldType = kSideZFold) : m_foldType(foldType) {}
    DocModelSpecialFolding(const DocModelSpecialFolding& other) = default;
    std::unique_ptr<DocModel> Clone() const override { return std::make_unique<DocModelSpecialFolding>(*this); }

    int GetFoldType() const { return m_foldType; }
    void SetSubKind(int foldType) override { m_foldType = foldType; }
    bool IsKnownType() const { return m_foldType >= kSideZFold && m_foldType <= kTopMenuFold; }
    bool IsTopType() const { return m_foldType % 2 == 1; }
    CSize GetPanelSize() const;
    void GetSpreadSize(CSize& size) const override { size = GetPanelSize(); }
    int GetPagesPerSpread() const override;
    bool IsVertical() const override { return IsTopType(); }
    bool CanAddPages() const override { return false; }
    // The face (spread) a page belongs to; -1 beyond the last page.
    int GetFaceOfPage(int pageIndex) const;
    std::wstring GetPageLabel(int spreadIndex, bool numbered, bool word) const override;
    std::wstring GetPageName(int pageIndex, bool numbered) const override;
    int GetDisplayPageCount() const override;
    int GetDisplayPagePosition(int pageIndex) const override;
    O2DLtGeneral GetSpreadTranslate(bool ignore) const override;
    // The panels of one printed side, in their places on the open sheet.
    int GetPagePlacements(std::vector<Placement>& placements, int side, bool bleed) const override;
    int GetPagePlacementsOf(std::vector<Placement>& placements, int pageIndex, bool bleed) const override;
    void GetPageLayout(Layout& out, const Layout& source, int, bool) const override { out.Assign(source); }
    void SetBinding(int binding) override;
    void CreateDefaultPages() override;
    // One sheet's faces.
    void AddDefaultPage() override;
    PagePosition InsertMasterPages(int masterIndex, const std::wstring& name, bool twoPages) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;

private:
    struct SheetPanel {
        int page;    // within the sheet
        bool turned; // half a turn
    };
    // The panels of side 0 or 1 of a sheet, along the sheet (quarter folds:
    // top row, then bottom row).
    std::vector<SheetPanel> SidePanels(int side) const;
    // The pages of each face of one sheet.
    std::vector<std::vector<int>> Faces() const;
    bool PlacePanel(std::vector<Placement>& placements, int page, int slot, bool turned, bool bleed) const;

    int m_foldType;
};
