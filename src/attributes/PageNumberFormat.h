#pragma once
// The numbering a page starts: number style, first number, whether it
// continues the numbers of the pages before, and leading zeros.
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <memory>

class PageNumberFormat : public virtual IPropHandler {
public:
    PageNumberFormat() = default;
    PageNumberFormat(int32_t format, int32_t first, bool cont, bool pad, int32_t padDigits)
        : Format(format), First(first), Continue(cont), Pad(pad), PadDigits(padDigits)
    {
    }
    PageNumberFormat(const PageNumberFormat& other) : IPropHandler() { *this = other; }
    PageNumberFormat& operator=(const PageNumberFormat& other)
    {
        Format = other.Format;
        First = other.First;
        Continue = other.Continue;
        Pad = other.Pad;
        PadDigits = other.PadDigits;
        return *this;
    }
    bool operator==(const PageNumberFormat& o) const
    {
        return Format == o.Format && First == o.First && Continue == o.Continue && Pad == o.Pad &&
               PadDigits == o.PadDigits;
    }
    std::unique_ptr<PageNumberFormat> Clone() const { return std::make_unique<PageNumberFormat>(*this); }

    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "PageNumberFormat"; }
    const char* GetOutputRuntimeClassName() const override { return nullptr; }

    int32_t Format = 0; // Story::NumberFormat::Type
    int32_t First = 1;
    bool Continue = true;
    bool Pad = false;
    int32_t PadDigits = 1;
};
