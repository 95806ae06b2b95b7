#pragma once
// An object's web-form state: copied by value and compared as a whole.
#include <cstdint>

class CArchive;
class IClassProperty;

struct WebFormObjectInfo {
    bool active = false;           // the tab-order badge shows in its active colours
    bool pendingConversion = false; // an old click script waits to become a web action
    int32_t conversionGuard = 0;   // the conversion runs only while this is zero
    int32_t kind = 0;              // 16: a control that submits through an e-commerce link

    static constexpr int32_t kKindECommerceSubmit = 16;

    bool operator==(const WebFormObjectInfo&) const = default;
    void Serialize(CArchive& ar);
    void GetProperties(IClassProperty* node) const;
    void SetProperties(IClassProperty* node);
};
