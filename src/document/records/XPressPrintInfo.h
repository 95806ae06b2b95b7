#pragma once
// Settings for sending a document to a commercial print service. Nothing in
// the program reads them; the document keeps and stores them unchanged.
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <string>

class KendrelDoc;

class XPressPrintInfo : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(XPressPrintInfo)

public:
    static constexpr int kSchema = 1;

    XPressPrintInfo() = default;
    XPressPrintInfo(const XPressPrintInfo& other) : IPropHandler(), CObject() { *this = other; }
    XPressPrintInfo& operator=(const XPressPrintInfo& other);
    bool operator==(const XPressPrintInfo& other) const;

    // The document's settings, or null when it has none yet; Ensure gives
    // it the defaults first.
    static XPressPrintInfo* Of(const KendrelDoc& document);
    static XPressPrintInfo& Ensure(KendrelDoc& document);

    std::wstring productId;
    int32_t maxPages = 1;
    bool blackBack = false;
    bool imposePages = false;
    std::wstring outputType = L"PDF";
    int32_t outputResolution = 300;
    std::wstring profileName = L"PressProof Euroscale";
    int32_t minResolutionWarning = 225;
    bool aspectRatioWarnings = false;
    bool bleedWarnings = false;

    // The integers travel as 16-bit words in the archive.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "XPressPrintInfo"; }
};
