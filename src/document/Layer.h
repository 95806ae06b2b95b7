#pragma once
// A layer of a spread: page objects are its children. It shares its settings
// (LayerInfo) with its sister layers, and holds one slot per page of its
// spread naming the master spread drawn under that page (a layer with a
// filled slot is a master layer).
#include "document/Guides.h"
#include "document/LayerInfo.h"
#include "objects/DrawObject.h"

#include <memory>
#include <vector>

class Spread;

class Layer : public DrawObject {
    VT_DECLARE_SERIAL(Layer)

public:
    Layer();
    // Shares the given settings; pageSlots empty master slots.
    explicit Layer(std::shared_ptr<LayerInfo> info, int pageSlots = 0);
    Layer(const Layer& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Layer>(*this); }
    void CopyFrom(const DrawObject& source) override;
    DrawObject* GetLayer() override { return this; }
    bool IsSpreadOrLayer() const override { return true; }
    int Accept(VisitorObject* visitor) override;
    // Equal settings and, slot by slot, the same masters (or equal ones).
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;

    // Schema 2 adds the ruler guides and the masters of the pages.
    static constexpr int kSchema = 2;
    // The draw-object part, then the settings as an object (sister layers
    // written to one archive share one record again when read back), the two
    // guide lists and the master of each page. A master is written only as a
    // reference to one the archive holds already (the document writes its
    // masters first); any other is stored as none.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;

    const std::shared_ptr<LayerInfo>& GetInfo() const { return m_info; }
    void SetInfo(std::shared_ptr<LayerInfo> info) { m_info = std::move(info); }
    bool IsLocked() const { return m_info && m_info->IsLocked(); }
    // Shown and not locked, so that objects may be placed, picked or moved
    // on it; a layer without settings is.
    bool IsEditable() const { return !m_info || (m_info->IsVisible() && !m_info->IsLocked()); }
    // The document's index of the master in the first slot; without one, the
    // index set here (0 by default).
    int GetMasterPageIndex() override;
    void SetMasterPageIndex(int index) { m_masterPageIndex = index; }

    // Per-page master slots. A slot out of range reads as null and is not set.
    int GetPageSlotCount() const { return static_cast<int>(m_pageItems.size()); }
    Spread* GetPageItem(int slot) const;
    // Also records the master in the page at that position of the spread.
    void SetPageItem(int slot, Spread* master);
    bool HasPageItems() const;
    // position -1 appends.
    void InsertPageSlot(int position);
    void RemovePageSlot(int position);

    // --- Ruler guides: the vertical list (x positions) or the horizontal
    // one (y positions) ---
    Guides& GetGuides(bool vertical) { return vertical ? m_verticalGuides : m_horizontalGuides; }
    const Guides& GetGuides(bool vertical) const { return vertical ? m_verticalGuides : m_horizontalGuides; }
    int GetGuideCount(bool vertical) const { return GetGuides(vertical).GetCount(); }
    bool GetGuide(bool vertical, int index, int32_t& position) const { return GetGuides(vertical).GetGuide(index, position); }
    bool FindGuide(bool vertical, int32_t position, int& index) const { return GetGuides(vertical).FindGuide(position, index); }
    bool AddGuide(bool vertical, int32_t position) { return GetGuides(vertical).AddGuide(position); }
    bool RemoveGuide(bool vertical, int index) { return GetGuides(vertical).RemoveGuide(index); }
    bool RemoveGuideAtPosition(bool vertical, int32_t position) { return GetGuides(vertical).RemoveGuideAtPosition(position); }
    bool MoveGuide(bool vertical, int index, int32_t position) { return GetGuides(vertical).MoveGuide(index, position); }
    bool SetGuideVisible(bool vertical, int32_t position, bool visible) { return GetGuides(vertical).SetGuideVisible(position, visible); }
    bool IsGuideVisible(bool vertical, int32_t position) const { return GetGuides(vertical).IsGuideVisible(position); }
    void SetGuideMargin(int32_t margin);
    void RemoveAllGuides();
    void InvalidateAllGuides();
    // The guides lying on one page along the direction (all of them on a
    // one-page spread), as a run of the list: false when none.
    bool GetGuidesOnPage(int pageIndex, bool vertical, int& first, int& count) const;

private:
    void InitGuides();

    std::shared_ptr<LayerInfo> m_info;
    Guides m_horizontalGuides;
    Guides m_verticalGuides;
    int m_masterPageIndex = 0;
    std::vector<Spread*> m_pageItems; // masters, not owned
};
