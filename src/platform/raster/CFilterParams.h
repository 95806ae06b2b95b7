#pragma once
// Parameters of one picture adjustment, and the adjustment itself applied to
// a bitmap. Kinds are told apart by their filter type.

#include "platform/classlib/CObject.h"

#include <memory>

namespace Kernel {
class CBaseBitmap;
}

class CFilterParams : public CObject {
    VT_DECLARE_DYNAMIC(CFilterParams)

public:
    enum FilterType {
        kComposite = 0,
        kBrightnessContrast = 4,
        kHueSaturation = 14,
        kLevels = 16,
        kRedEye = 24,
    };

    virtual int GetType() const = 0;
    virtual std::unique_ptr<CFilterParams> Clone() const = 0;
    // Pixel-by-pixel colour changes can be applied while a picture is drawn;
    // others need an adjusted copy made beforehand.
    virtual bool CanApplyAtDrawTime() const { return true; }
    // True when applying changes nothing.
    virtual bool IsIdentity() const = 0;
    // Adjusts the bitmap in place. Bitmaps of other layouts than the
    // working format are converted to it first; false when that fails.
    virtual bool Apply(Kernel::CBaseBitmap& bitmap) const = 0;

    // Registers the adjustment classes (once, at start-up).
    static void RegisterClasses();
};
