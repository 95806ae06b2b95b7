#pragma once
// The checks a browser makes on a form control before the form is sent: not
// empty, a number (optionally within a range), an e-mail address, each with
// the message shown when it fails (empty: the check's own message).
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <string>

class WebFormValidationInfo : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(WebFormValidationInfo)

public:
    static constexpr int kSchema = 1;

    WebFormValidationInfo() = default;
    WebFormValidationInfo(const WebFormValidationInfo& other) : IPropHandler(), CObject() { CopyFrom(other); }
    WebFormValidationInfo& operator=(const WebFormValidationInfo& other) { return CopyFrom(other); }
    WebFormValidationInfo& CopyFrom(const WebFormValidationInfo& other);
    bool operator==(const WebFormValidationInfo& other) const;

    // The range alone is no check: it only narrows the numeric one.
    bool HasChecks() const { return nonEmpty || numeric || email; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "WebFormValidationInfo"; }

    bool nonEmpty = false;
    std::wstring nonEmptyMsg;
    bool numeric = false;
    bool numericRange = false;
    int32_t rangeFrom = 0;
    int32_t rangeTo = 0;
    std::wstring numericMsg;
    bool email = false;
    std::wstring emailMsg;
};
