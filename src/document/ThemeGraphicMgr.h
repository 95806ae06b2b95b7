#pragma once
// The spread that holds a document's theme graphics outside its pages. The
// document keeps at most one and stores it with itself; whole-document walks
// pass it to their theme-graphic operation, which by default walks nothing.
#include "document/Spread.h"

class ThemeGraphicMgr : public Spread {
    VT_DECLARE_SERIAL(ThemeGraphicMgr)

public:
    ThemeGraphicMgr() = default;
    ThemeGraphicMgr(const ThemeGraphicMgr& other) = default;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<ThemeGraphicMgr>(*this); }
};
