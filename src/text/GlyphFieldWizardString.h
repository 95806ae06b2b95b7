#pragma once
// A named placeholder in text whose shown text is set from outside: design
// templates carry them and the program fills every field of a name with one
// text (the calendar year, the owner's name).

#include "platform/story/CGlyphField.h"

#include <string>

class GlyphFieldWizardString : public Story::CGlyphField {
public:
    static constexpr char kClassName[] = "GlyphFieldWizardString";

    GlyphFieldWizardString() = default;
    GlyphFieldWizardString(std::wstring name, std::wstring text) : m_name(std::move(name)), m_text(std::move(text)) {}

    const std::wstring& GetName() const { return m_name; }
    const std::wstring& GetText() const { return m_text; }
    const std::wstring& GetPrefix() const { return m_prefix; }
    const std::wstring& GetPostfix() const { return m_postfix; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    void SetText(std::wstring text) { m_text = std::move(text); }
    void SetPrefix(std::wstring prefix) { m_prefix = std::move(prefix); }
    void SetPostfix(std::wstring postfix) { m_postfix = std::move(postfix); }
    // A name that begins with "[e]" (any case) marks a mail address.
    bool IsEmailField() const;

    std::wstring GetDescription() const { return L"{" + m_name + L"}"; }
    // Prefix, text and postfix; nothing at all while the text is empty.
    std::wstring GetValue() const;
    std::wstring Expand() const override;
    bool IsEqual(const GlyphFieldWizardString& other) const;
    size_t GetHash() const;

    // "name", "wizard", "prefix", "postfix", each when not empty.
    std::string GetStoredClassName() const override { return kClassName; }
    bool WriteProperties(IClassProperty* node) const override;
    bool ReadProperties(IClassProperty* node) override;

private:
    std::wstring m_name;
    std::wstring m_text;
    std::wstring m_prefix;
    std::wstring m_postfix;
};
