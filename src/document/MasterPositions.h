#pragma once
// The masters every layer of a spread shows under one page, kept so that a
// page change can be undone: each layer's settings record with its master
// there. Applying gives each layer still on the spread its recorded master.
#include <memory>
#include <vector>

class LayerInfo;
class Spread;

class MasterPositions {
public:
    MasterPositions() = default;
    MasterPositions(const MasterPositions&) = default;
    MasterPositions& operator=(const MasterPositions&) = default;

    void Capture(Spread* spread, int pagePosition);
    void Apply() const;
    Spread* GetSpread() const { return m_spread; }
    int GetPagePosition() const { return m_pagePosition; }
    int GetCount() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry {
        std::shared_ptr<LayerInfo> info;
        Spread* master = nullptr; // not owned
    };
    Spread* m_spread = nullptr; // not owned
    int m_pagePosition = -1;
    std::vector<Entry> m_entries;
};

// The master records of one page change, in the order they were taken;
// shared by the undo records that hand them on.
using MasterPosArray = std::vector<std::unique_ptr<MasterPositions>>;
