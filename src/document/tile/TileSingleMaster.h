#pragma once
// The master pages, one master spread at a time.
#include "document/tile/TileSingle.h"

class TileSingleMaster : public TileSingle {
public:
    using TileSingle::TileSingle;

    Spread* GetSpreadAt(int index) const override;
    int GetSpreadCount() const override;
    int IndexOfSpread(const Spread* spread) const override;
    std::wstring GetPageLabel(int pageIndex) const override;
    bool IsAtHomePage() const override { return false; }
};
