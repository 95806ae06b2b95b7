#pragma once
// A field that shows a text variable: the value it had when last refreshed,
// between its prefix and postfix (nothing at all while the value is empty).
// Layouts that show variables or field descriptions show its name instead,
// as "{Global: name}" or "{Site: name}". Global variables come from the
// application's store, site variables from the document's.

#include "platform/story/CGlyphField.h"

#include <string>

class IStoryRootHost;

class GlyphFieldVariable : public Story::CGlyphField {
public:
    static constexpr char kClassName[] = "GlyphFieldVariable";

    enum Scope { kGlobal = 0, kSite = 1 };

    GlyphFieldVariable() = default;
    // The cached value starts as the current one.
    GlyphFieldVariable(IStoryRootHost* document, std::wstring name, int scope);

    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    int GetScope() const { return m_scope; }
    const std::wstring& GetPrefix() const { return m_prefix; }
    const std::wstring& GetPostfix() const { return m_postfix; }
    void SetPrefix(std::wstring prefix) { m_prefix = std::move(prefix); }
    void SetPostfix(std::wstring postfix) { m_postfix = std::move(postfix); }
    IStoryRootHost* GetDocument() const { return m_document; }
    void SetDocument(IStoryRootHost* document) { m_document = document; }

    // The store's value of the name now: empty when missing, for a site
    // variable without a document, or for an unknown scope.
    std::wstring GetCurrentValue() const;
    std::wstring GetValue() const { return GetCurrentValue(); }
    void RefreshValue() { m_cached = GetCurrentValue(); }
    const std::wstring& GetCachedValue() const { return m_cached; }
    // "{Global: name}", "{Site: name}", or empty for another scope.
    std::wstring GetDescription() const;
    // Prefix, cached value and postfix; empty when the cached value is.
    std::wstring ExpandResult() const;
    // The description in layouts that show variables or field
    // descriptions, else the result.
    std::wstring Expand() const override;
    // Its line break hides with it where the value is empty and no
    // description shows.
    bool IsHideTrailingBreak(const Story::CLayout& layout) const;
    bool IsEqual(const GlyphFieldVariable& other) const;

    // "tag", "type" (when not site), "details", "prefix" and "postfix" (when
    // not empty). The document is not stored: the host gives it again.
    std::string GetStoredClassName() const override { return kClassName; }
    bool WriteProperties(IClassProperty* node) const override;
    bool ReadProperties(IClassProperty* node) override;

private:
    IStoryRootHost* m_document = nullptr;
    std::wstring m_name;
    int m_scope = kSite;
    std::wstring m_cached;
    std::wstring m_prefix;
    std::wstring m_postfix;
};
