#pragma once
// The document's logo spread (typed spread 3). Only the logo tools work on
// it: whole-document walks pass it to their logo-spread operation, which by
// default walks nothing.
#include "document/Spread.h"

class LogoSpread : public Spread {
    VT_DECLARE_SERIAL(LogoSpread)

public:
    LogoSpread() = default;
    LogoSpread(const LogoSpread& other) = default;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<LogoSpread>(*this); }
};
