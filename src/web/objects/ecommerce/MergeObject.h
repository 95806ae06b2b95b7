#pragma once
// What a repeating area carries for a data merge and for the shopping-cart
// forms repeated in it: the merge's own settings record, the cart provider
// and its currency and display options.
#include "platform/classlib/CObject.h"

#include <memory>
#include <string>

class CArchive;
class IClassProperty;

class MergeObject {
public:
    static constexpr int kSchema = 2;

    MergeObject() = default;
    MergeObject(const MergeObject& other);
    MergeObject& operator=(const MergeObject& other);
    virtual ~MergeObject();

    void CopyMergeObjectFrom(const MergeObject& other) { *this = other; }
    bool IsSameMergeObject(const MergeObject& other) const;

    int GetProvider() const { return m_provider; }
    void SetProvider(int provider) { m_provider = provider; }
    const std::wstring& GetCurrency() const { return m_currency; }
    void SetCurrency(std::wstring currency) { m_currency = std::move(currency); }
    bool GetRomanClearBasket() const { return m_romanClearBasket; }
    void SetRomanClearBasket(bool on) { m_romanClearBasket = on; }
    bool GetRomanDisplayCart() const { return m_romanDisplayCart; }
    void SetRomanDisplayCart(bool on) { m_romanDisplayCart = on; }
    const std::wstring& GetMalsCurrencySymbol() const { return m_malsCurrencySymbol; }
    void SetMalsCurrencySymbol(std::wstring s) { m_malsCurrencySymbol = std::move(s); }
    const std::wstring& GetMalsContinue() const { return m_malsContinue; }
    void SetMalsContinue(std::wstring s) { m_malsContinue = std::move(s); }
    const std::wstring& GetMalsLanguage() const { return m_malsLanguage; }
    void SetMalsLanguage(std::wstring s) { m_malsLanguage = std::move(s); }
    // The merge's settings record (none by default).
    const CObject* GetMergeParameters() const { return m_parameters.get(); }
    void SetMergeParameters(std::unique_ptr<CObject> parameters) { m_parameters = std::move(parameters); }
    // Hands the record over (an edit that is undone puts it back).
    std::unique_ptr<CObject> TakeMergeParameters() { return std::move(m_parameters); }

    void SerializeMergeObject(CArchive& ar);
    void GetMergeObjectProperties(IClassProperty* bag) const;
    void SetMergeObjectProperties(IClassProperty* bag);

private:
    std::unique_ptr<CObject> m_parameters;
    int m_provider = 0;
    std::wstring m_currency;
    bool m_romanClearBasket = false;
    bool m_romanDisplayCart = true;
    std::wstring m_malsCurrencySymbol;
    std::wstring m_malsContinue;
    std::wstring m_malsLanguage;
};
