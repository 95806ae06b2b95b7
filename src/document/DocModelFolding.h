#pragma once
// Documents printed on one sheet folded once: leaflets, cards and booklets.
// The model's page size is the whole sheet and each page one panel of it;
// the model decides where the two panels of a spread sit, which pages print
// together on each side of each sheet and how they are turned.
#include "document/DocModelMultiple.h"

class DocModelFolding : public DocModelMultiple {
    VT_DECLARE_SERIAL(DocModelFolding)

public:
    enum FoldType : int {
        kSideFold = 0,
        kTopFold = 1,
        kTopFoldCard = 2,
        kSideFoldBooklet = 3,
        kTopFoldBooklet = 4,
        kSideFoldCard = 5,
    };
    static constexpr int kSchema = 1;

    explicit DocModelFolding(int foldType = kSideFold) : m_foldType(foldType) {}
    DocModelFolding(const DocModelFolding& other) = default;
    std::unique_ptr<DocModel> Clone() const override { return std::make_unique<DocModelFolding>(*this); }

    int GetFoldType() const { return m_foldType; }
    // A new folding model is double-sided.
    void SetSubKind(int foldType) override
    {
        m_foldType = foldType;
        m_doubleSided = true;
    }
    bool IsDoubleSided() const { return m_doubleSided; }
    bool IsCard() const { return m_foldType == kTopFoldCard || m_foldType == kSideFoldCard; }
    bool IsBooklet() const { return m_foldType == kSideFoldBooklet || m_foldType == kTopFoldBooklet; }
    bool IsTopFold() const { return m_foldType == kTopFold || m_foldType == kTopFoldCard || m_foldType == kTopFoldBooklet; }

    // One panel: half the sheet across the fold.
    CSize GetPanelSize() const;
    void GetSpreadSize(CSize& size) const override { size = GetPanelSize(); }
    CRect GetPageRect(bool second) const override;
    bool IsFacing() const override { return IsCard() || m_facing; }
    bool CanAddPages() const override { return !IsCard(); }
    // A card keeps its faces: extra captured pages fold onto them.
    bool HasFixedPageSet() const override { return IsCard(); }
    bool IsVertical() const override { return IsTopFold(); }
    int GetPagesPerSpread() const override { return m_doubleSided ? 4 : 2; }
    bool GetFoldFlag() const override { return m_doubleSided; }
    // Printed sides of the sheets and the side each page prints on.
    int GetDisplayPageCount() const override;
    int GetDisplayPagePosition(int pageIndex) const override;
    int GetPagePlacements(std::vector<Placement>& placements, int side, bool bleed) const override;
    int GetPagePlacementsOf(std::vector<Placement>& placements, int pageIndex, bool bleed) const override;
    // Cards name their faces: "Front", "Inside", "Back".
    std::wstring GetPageLabel(int spreadIndex, bool numbered, bool word) const override;
    // Double-sided on adds the two inside pages at page 1; off removes them.
    void SetFoldFlag(bool doubleSided) override;
    void SetVertical(bool) override {}
    // A sheet's pages.
    void AddDefaultPage() override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;

private:
    // Moves a page of its spread to the sheet's origin, turned a quarter when
    // its spread is oriented against the model.
    bool PlacePage(std::vector<Placement>& placements, int pageIndex, bool second, int bleedEdges, int32_t bleed,
                   bool turnHalf, CSize halfTurnShift) const;
    CSize SheetSize() const;

    int m_foldType;
    bool m_doubleSided = true;
};
