#pragma once
// One direction of a layer's ruler guides: x positions for the vertical list,
// y positions for the horizontal one, in insertion order. A change tells the
// views to redraw the strip of the spread it covers (update hint 10).
#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <vector>

class Layer;
class Spread;
namespace OrvelGDI {
class CRenderContext;
}

class Guides : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(Guides)

public:
    static constexpr uint32_t kDefaultColour = 255; // pure red, 0x00BBGGRR
    static constexpr int kSchema = 0;

    struct Entry {
        int32_t position = 0;
        bool visible = true;
        bool operator==(const Entry&) const = default;
    };

    Guides() = default;
    // Copies the entries only: no owner, margin 0, horizontal.
    Guides(const Guides& other);
    Guides& operator=(const Guides&) = delete;

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    bool GetGuide(int index, int32_t& position) const;
    bool FindGuide(int32_t position, int& index) const;
    // Always true; a position already held adds nothing.
    bool AddGuide(int32_t position);
    bool RemoveGuide(int index);
    void RemoveAll();
    bool RemoveGuideAtPosition(int32_t position);
    bool MoveGuide(int index, int32_t position);
    bool SetGuideVisible(int32_t position, bool visible);
    bool IsGuideVisible(int32_t position) const;
    void InvalidateAll();
    void Assign(const Guides& other);
    bool Equals(const Guides& other) const;
    const std::vector<Entry>& GetEntries() const { return m_entries; }

    // A line across the clip for every visible guide, in "Guide Colour";
    // nothing without an owner.
    void Draw(OrvelGDI::CRenderContext& rc, const CRect& clip) const;
    // The strip of the spread's extent from `from` to `to` across the
    // direction, without the invalidation margin (the guide tool's area).
    static CRect GetGuideRectOnSpread(const Spread* spread, int32_t from, int32_t to, bool vertical);
    // "Guide Colour" of the application settings.
    static uint32_t GetGuideColour();

    void SetOwner(Layer* owner) { m_owner = owner; }
    Layer* GetOwner() const { return m_owner; }
    void SetVertical(bool vertical) { m_vertical = vertical; }
    bool IsVertical() const { return m_vertical; }
    void SetMargin(int32_t margin) { m_margin = margin; }
    int32_t GetMargin() const { return m_margin; }

    // The vertical flag, the count, then each position and visible flag.
    // Reading appends.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    // Appends the entries read to those held.
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "Guides"; }

private:
    void Invalidate(int32_t a, int32_t b) const;

    int32_t m_margin = 0;
    bool m_vertical = false;
    std::vector<Entry> m_entries;
    Layer* m_owner = nullptr; // not owned
};
