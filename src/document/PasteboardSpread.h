#pragma once
// The spread of objects lying off the pages: the document's pasteboards of
// normal editing and of the two studios. It is never numbered.
#include "document/Spread.h"

class PasteboardSpread : public Spread {
    VT_DECLARE_SERIAL(PasteboardSpread)

public:
    PasteboardSpread() = default;
    PasteboardSpread(const PasteboardSpread& other) = default;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<PasteboardSpread>(*this); }
    int GetIndex() const override { return -1; }
};
