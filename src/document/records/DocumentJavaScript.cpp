#include "document/records/DocumentJavaScript.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(DocumentJavaScript, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

struct ScriptType {
    const wchar_t* name;
    const wchar_t* verb;
};
const ScriptType kScriptTypes[DocumentJavaScript::kTypeCount] = {
    {L"WillClose", L"WC"}, {L"WillSave", L"WS"}, {L"DidSave", L"DS"}, {L"WillPrint", L"WP"}, {L"DidPrint", L"DP"}};

bool ValidType(int type)
{
    return type >= 0 && type < DocumentJavaScript::kTypeCount;
}

} // namespace

const wchar_t* DocumentJavaScript::GetTypeVerb(int type)
{
    return ValidType(type) ? kScriptTypes[type].verb : L"";
}

const wchar_t* DocumentJavaScript::GetTypeName(int type)
{
    return ValidType(type) ? kScriptTypes[type].name : L"";
}

bool DocumentJavaScript::GetScript(int type, std::wstring& script) const
{
    script = ValidType(type) ? m_scripts[type] : std::wstring();
    return !script.empty();
}

bool DocumentJavaScript::SetScript(int type, std::wstring script)
{
    if (!ValidType(type))
        return false;
    m_scripts[type] = std::move(script);
    return true;
}

bool DocumentJavaScript::IsEmpty() const
{
    for (const std::wstring& script : m_scripts)
        if (!script.empty())
            return false;
    return true;
}

void DocumentJavaScript::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 1 || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    uint32_t count = kTypeCount;
    OCFF::SerializeAsDWord(ar, count);
    for (uint32_t i = 0; i < count; ++i) {
        std::wstring script = i < kTypeCount ? m_scripts[i] : std::wstring();
        OCFF::Serialize(ar, script);
        // Types a later program added are not kept.
        if (ar.IsLoading() && i < kTypeCount)
            m_scripts[i] = std::move(script);
    }
}

bool DocumentJavaScript::GetProperties(IClassProperty* bag) const
{
    for (int type = 0; type < kTypeCount; ++type)
        PropWriteString(bag, kScriptTypes[type].name, m_scripts[type]);
    return true;
}

bool DocumentJavaScript::SetProperties(IClassProperty* bag)
{
    for (int type = 0; type < kTypeCount; ++type)
        PropReadStringOrEmpty(bag, kScriptTypes[type].name, m_scripts[type]);
    return true;
}
