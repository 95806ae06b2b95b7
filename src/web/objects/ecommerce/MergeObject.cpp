#include "web/objects/ecommerce/MergeObject.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/CRuntimeClass.h"
#include "platform/classlib/OCFF.h"

namespace {

// A copy of the settings record through its own archive record.
std::unique_ptr<CObject> CloneRecord(const CObject* record)
{
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> copy = record->GetRuntimeClass()->CreateObject();
    if (!copy)
        return nullptr;
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        const_cast<CObject*>(record)->Serialize(out);
        out.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    copy->Serialize(ar);
    return copy;
}

} // namespace

MergeObject::MergeObject(const MergeObject& other)
{
    *this = other;
}

MergeObject& MergeObject::operator=(const MergeObject& other)
{
    if (this == &other)
        return *this;
    m_parameters = CloneRecord(other.m_parameters.get());
    m_provider = other.m_provider;
    m_currency = other.m_currency;
    m_romanClearBasket = other.m_romanClearBasket;
    m_romanDisplayCart = other.m_romanDisplayCart;
    m_malsCurrencySymbol = other.m_malsCurrencySymbol;
    m_malsContinue = other.m_malsContinue;
    m_malsLanguage = other.m_malsLanguage;
    return *this;
}

MergeObject::~MergeObject() = default;

bool MergeObject::IsSameMergeObject(const MergeObject& o) const
{
    const bool sameRecord = bool(m_parameters) == bool(o.m_parameters)
                            && (!m_parameters || m_parameters->GetRuntimeClass() == o.m_parameters->GetRuntimeClass());
    return sameRecord && m_provider == o.m_provider && m_currency == o.m_currency
           && m_romanClearBasket == o.m_romanClearBasket && m_romanDisplayCart == o.m_romanDisplayCart
           && m_malsCurrencySymbol == o.m_malsCurrencySymbol && m_malsContinue == o.m_malsContinue
           && m_malsLanguage == o.m_malsLanguage;
}

void MergeObject::SerializeMergeObject(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    if (ar.IsStoring()) {
        ar.WriteObject(m_parameters.get());
        ar << int32_t(m_provider) << m_currency << m_romanClearBasket << m_romanDisplayCart << m_malsCurrencySymbol
           << m_malsContinue << m_malsLanguage;
        return;
    }
    std::unique_ptr<CObject> parameters(ar.ReadNewObject());
    int32_t provider = 0;
    std::wstring currency;
    ar >> provider >> currency;
    bool clearBasket = false, displayCart = true;
    std::wstring symbol, cont, language;
    if (schema >= 2)
        ar >> clearBasket >> displayCart >> symbol >> cont >> language;
    m_parameters = std::move(parameters);
    m_provider = provider;
    m_currency = std::move(currency);
    m_romanClearBasket = clearBasket;
    m_romanDisplayCart = displayCart;
    m_malsCurrencySymbol = std::move(symbol);
    m_malsContinue = std::move(cont);
    m_malsLanguage = std::move(language);
}

void MergeObject::GetMergeObjectProperties(IClassProperty* bag) const
{
    if (const auto* handler = dynamic_cast<const IPropHandler*>(m_parameters.get()))
        WritePropertyObject(bag, L"MMP", handler);
    PropWriteInt(bag, L"Provider", m_provider, 0);
    PropWriteString(bag, L"Currency", m_currency);
    PropWriteBool(bag, L"RomanClearBasket", m_romanClearBasket, false);
    PropWriteBool(bag, L"RomanDisplayCart", m_romanDisplayCart, true);
    PropWriteString(bag, L"MalsCurrencySymbol", m_malsCurrencySymbol);
    PropWriteString(bag, L"MalsContinue", m_malsContinue);
    PropWriteString(bag, L"MalsLanguage", m_malsLanguage);
}

void MergeObject::SetMergeObjectProperties(IClassProperty* bag)
{
    CObject* parameters = nullptr;
    int error = 0;
    if (ReadPropertyObject(bag, L"MMP", parameters, nullptr, error))
        m_parameters.reset(parameters);
    PropReadInt(bag, L"Provider", m_provider, 0);
    PropReadStringOrEmpty(bag, L"Currency", m_currency);
    PropReadBool(bag, L"RomanClearBasket", m_romanClearBasket, false);
    PropReadBool(bag, L"RomanDisplayCart", m_romanDisplayCart, true);
    PropReadStringOrEmpty(bag, L"MalsCurrencySymbol", m_malsCurrencySymbol);
    PropReadStringOrEmpty(bag, L"MalsContinue", m_malsContinue);
    PropReadStringOrEmpty(bag, L"MalsLanguage", m_malsLanguage);
}
