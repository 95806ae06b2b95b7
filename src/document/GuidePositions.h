#pragma once
// The ruler guides of every layer of one spread, kept for undo. Layers are
// counted from the top layer down, so a record put back onto a spread with
// fewer layers drops the guides of the missing ones.
#include "document/GuidePosition.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <vector>

class Spread;

class GuidePositions : public virtual IPropHandler {
public:
    GuidePositions() = default;
    GuidePositions(const GuidePositions& other) { Assign(other); }
    GuidePositions& operator=(const GuidePositions& other)
    {
        Assign(other);
        return *this;
    }

    int GetSize() const { return static_cast<int>(m_entries.size()); }
    const GuidePosition* GetAt(int index) const
    {
        return index >= 0 && index < GetSize() ? m_entries[index].get() : nullptr;
    }

    // Each layer from the top: its horizontal guides, then its vertical ones.
    void Capture(const Spread& spread);
    void CaptureAndClear(Spread& spread);
    // Adds each guide to its layer (positions held already are not doubled).
    void Restore(Spread& spread) const;
    void ClearAndRestore(Spread& spread) const;
    void Assign(const GuidePositions& other);
    bool Equals(const GuidePositions& other) const;

    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "GuidePositions"; }
    const char* GetOutputRuntimeClassName() const override { return nullptr; }

private:
    std::vector<std::unique_ptr<GuidePosition>> m_entries;
};
