#pragma once
// A text field of one of the user's details (name, address, phone...). It
// shows the value it stored when last refreshed, so a document looks the
// same until its fields are updated from the current sets.

#include "platform/story/CGlyphField.h"

#include <string>

namespace Story {
class CLayout;
}

class GlyphFieldUserDetails : public Story::CGlyphField {
public:
    static constexpr char kClassName[] = "GlyphFieldUserDetails";
    // Compared without the stored value.
    static constexpr int kIgnoreValue = 0x20;

    GlyphFieldUserDetails() = default;
    // Stores the field's current value.
    explicit GlyphFieldUserDetails(int field);

    int GetField() const { return m_field; }
    const std::wstring& GetStoredValue() const { return m_value; }
    const std::wstring& GetPrefix() const { return m_prefix; }
    const std::wstring& GetPostfix() const { return m_postfix; }
    void SetPrefix(std::wstring prefix) { m_prefix = std::move(prefix); }
    void SetPostfix(std::wstring postfix) { m_postfix = std::move(postfix); }
    void SetValue(std::wstring value) { m_value = std::move(value); }
    // The current value of the field, not the stored one.
    std::wstring GetValue() const;
    void UpdateFromCurrent() { SetValue(GetValue()); }

    std::wstring GetDescription() const;
    // The description where the layout shows descriptions or variables;
    // else prefix, stored value and postfix, nothing while the value is empty.
    std::wstring Expand() const override;
    // An empty address line takes its line break out of the text.
    bool IsHideTrailingBreak(const Story::CLayout& layout) const;
    bool IsEqual(const GlyphFieldUserDetails& other, int flags = 0) const;
    size_t GetHash() const { return size_t(m_field); }

    // "format" (the field's name, when not 0), "details", "prefix", "postfix".
    std::string GetStoredClassName() const override { return kClassName; }
    bool WriteProperties(IClassProperty* node) const override;
    bool ReadProperties(IClassProperty* node) override;

private:
    int m_field = 0;
    std::wstring m_value;
    std::wstring m_prefix;
    std::wstring m_postfix;
};
