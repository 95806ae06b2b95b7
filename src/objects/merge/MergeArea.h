#pragma once
// A repeating area: a rectangle of a page whose contents are repeated once
// for every record of a data source when a merge runs. It is a small page of
// its own (an inner spread with its own layers) carrying the merge settings,
// and its layout manager says how many copies fit on the page and where each
// goes.
#include "objects/merge/MergeAreaLayoutManager.h"
#include "web/objects/ecommerce/MergeObject.h"
#include "web/objects/forms/InnerSpread.h"

class MergeArea : public InnerSpread, public MergeObject {
    VT_DECLARE_SERIAL(MergeArea)

public:
    static constexpr int kAreaSchema = 2;

    MergeArea();
    // The contents are copied by the tree (Clone); the copy lays itself out
    // with its own manager.
    MergeArea(const MergeArea& other);
    ~MergeArea() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<MergeArea>(*this); }
    int Accept(VisitorObject* visitor) override;
    DrawObject* GetMergeArea() override { return this; }
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    const wchar_t* GetPopupMenuName() const override { return L"MergeAreaPopupMenu"; }
    const char* GetEditToolName() const override { return "MergeObjectTool"; }
    std::wstring GetTypeName() const override;
    std::wstring GetNameBase() const override;

    bool SupportsIrregularCrop() const override { return false; }
    bool CanMakeThreeD() const override { return false; }
    bool CanMeshWarp() const override { return false; }
    bool CanHaveEffects() const override { return false; }
    bool IsGraphicExportSafe() const override { return false; }
    bool PassesGroupCheck() const override { return false; }

    MergeAreaLayoutManager& GetLayoutManager() { return m_layout; }
    const MergeAreaLayoutManager& GetLayoutManager() const { return m_layout; }
    // Measures the area and the pages of its spread again and fits the tiles.
    void UpdateLayout();

    // Sized and placed on the rectangle; no defaults are applied.
    void InitialiseInRect(const CRect& rect);
    // Mirrors and turns beyond a quarter are refused without a message.
    void Transform(const O2DLtBase& t, bool flag = false) override;
    // The information box (tile counts) over the contents while hints show.
    int Render(OrvelGDI::CRenderContext& rc) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

private:
    void DrawInfoBox(OrvelGDI::CRenderContext& rc);

    MergeAreaLayoutManager m_layout;
};
