#pragma once
// A text field of information about the site document (its file name,
// title, author and so on), which the document gives; layouts that show
// field descriptions show the information's label in braces instead.

#include "platform/story/CGlyphField.h"

#include <string>

class GlyphFieldDocInfo : public Story::CGlyphField {
public:
    static constexpr char kClassName[] = "GlyphFieldDocInfo";
    enum Kind { kFileName, kTitle, kAuthor, kPageCount, kLastEdit, kRevision, kBaseUrl, kSiteName, kKindCount };

    explicit GlyphFieldDocInfo(int kind = kFileName) : m_kind(kind) {}
    // Kinds outside the table read as the title.
    int GetKind() const { return m_kind >= 0 && m_kind < kKindCount ? m_kind : kTitle; }
    static std::wstring GetLabel(int kind);
    static const wchar_t* GetPropertyName(int kind);
    std::wstring GetDescription() const { return L"{" + GetLabel(GetKind()) + L"}"; }
    // The document's information, from the host of the root being composed.
    std::wstring Expand() const override;

    // "format" with the kind's property name, when not "FileName".
    std::string GetStoredClassName() const override { return kClassName; }
    bool WriteProperties(IClassProperty* node) const override;
    bool ReadProperties(IClassProperty* node) override;

private:
    int m_kind;
};
