#pragma once
// The model of documents of ordinary pages: one page per spread, or two side
// by side (or stacked) when facing; optional left start, double master
// spreads and right-to-left binding. A change of layout re-paginates: every
// page's content is captured and put back onto the page of the same index.
#include "document/DocModel.h"

class DocModelMultiple : public DocModel {
    VT_DECLARE_SERIAL(DocModelMultiple)

public:
    static constexpr int kSchema = 0;

    DocModelMultiple() = default;
    DocModelMultiple(const DocModelMultiple& other) = default;
    std::unique_ptr<DocModel> Clone() const override { return std::make_unique<DocModelMultiple>(*this); }

    bool IsFacing() const override { return m_facing; }
    bool IsLeftStart() const override { return m_leftStart; }
    bool IsVertical() const override { return m_vertical; }
    bool IsDoubleMasterPage() const override { return IsFacing() && m_doubleMasterPage; }
    bool CanAddPages() const override { return true; }
    bool HasFixedPageSet() const override { return false; }
    int GetPagesPerSpread() const override { return IsFacing() ? 2 : 1; }
    // Print slots: the page index, one later with a left start.
    int GetDisplayPageCount() const override;
    int GetDisplayPagePosition(int pageIndex) const override;
    int GetSpreadIndexOfPage(int pageIndex, bool masters) const override;
    int GetFirstPageOfSpreadIndex(int spreadIndex, bool masters) const override;
    CRect GetPageRect(bool second) const override;
    // Mirrored margins and grid guides on left-hand pages when facing.
    void GetPageLayout(Layout& out, const Layout& source, int pageIndex, bool masters) const override;
    // Labels of spreads: "2,3 of 9" and the like.
    std::wstring GetPageLabel(int spreadIndex, bool numbered, bool word) const override;
    O2DLtGeneral GetSpreadTranslate(bool ignore) const override;
    int GetPagePlacements(std::vector<Placement>& placements, int side, bool bleed) const override;
    int GetPagePlacementsOf(std::vector<Placement>& placements, int pageIndex, bool bleed) const override;

    // Each re-paginates on a change (left start and vertical only when facing).
    void SetFacing(bool on) override;
    void SetLeftStart(bool on) override;
    void SetVertical(bool on) override;
    void SetBinding(int binding) override;
    void SetDoubleMasterPage(bool on) override;

    // Master spread 0 and the first page.
    void CreateDefaultPages() override;
    void AddDefaultPage() override;
    void AddDefaultMasterPage() override;
    // Pages are always added at the end; inserting before the end moves the
    // content of the later pages one page on.
    PagePosition InsertPages(int pageIndex, ObjectPosArray* objects, Spread* master) override;
    PagePosition InsertPagesSimpleImpl(int spreadIndex, Spread* master) override;
    // The page's content leaves with it; the later pages' content moves one
    // page back and the last page goes.
    PagePosition RemovePages(int pageIndex, ObjectPosArray* objects) override;
    PagePosition RemovePagesSimpleImpl(int spreadIndex) override;
    PagePosition InsertMasterPages(int masterIndex, const std::wstring& name, bool twoPages) override;
    PagePosition RemoveMasterPage(int masterIndex) override;
    std::unique_ptr<ObjectPositions> ArrangePages(int from, int to, MasterPositions* masters) override;

    // The base record, then the four flags.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;

protected:
    // The stored flags, whatever the single-page model answers.
    bool m_facing = false;
    bool m_leftStart = false;
    bool m_vertical = false;
    bool m_doubleMasterPage = false;

private:
    // Captures the kinds asked, changes a flag, restores masters then pages.
    template <class Change>
    void Repaginate(bool pages, bool masters, Change change);
    std::unique_ptr<ObjectPositions> TakeObjectsOfPage(int pageIndex, std::vector<DrawObject*>& taken);
    Spread* NewSpread() const;
};
