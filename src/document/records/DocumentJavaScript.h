#pragma once
// Scripts a PDF viewer runs on document events (before closing, before and
// after saving and printing): one script text per event type. The document
// keeps one set ("DocumentJavaScript"); the PDF publisher writes each
// script as a JavaScript action under its type's keyword.
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <array>
#include <string>

class DocumentJavaScript : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(DocumentJavaScript)

public:
    enum Type : int { kWillClose, kWillSave, kDidSave, kWillPrint, kDidPrint, kTypeCount };
    static constexpr int kSchema = 1;

    DocumentJavaScript() = default;
    DocumentJavaScript(const DocumentJavaScript& other) : IPropHandler(), CObject(), m_scripts(other.m_scripts) {}

    static int GetTypeCount() { return kTypeCount; }
    // The type's keyword in the PDF's additional actions ("WC", "WS", ...);
    // empty for a type out of range.
    static const wchar_t* GetTypeVerb(int type);
    // The type's name in the stored properties.
    static const wchar_t* GetTypeName(int type);
    // True when a script is stored for the type; the text is empty otherwise.
    bool GetScript(int type, std::wstring& script) const;
    // False for a type out of range.
    bool SetScript(int type, std::wstring script);
    bool IsEmpty() const;
    bool operator==(const DocumentJavaScript& other) const { return m_scripts == other.m_scripts; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "DocumentJavaScript"; }

private:
    std::array<std::wstring, kTypeCount> m_scripts;
};
