#pragma once
// A named place in text that links jump to: a character of no width,
// shown only where the layout shows field descriptions (as its name in
// brackets).

#include "platform/story/CGlyphField.h"

#include <string>

namespace Story {

class CGlyphAnchor : public CGlyphField {
public:
    static constexpr char kClassName[] = "Story::CGlyphAnchor";

    explicit CGlyphAnchor(std::wstring name = {}) : m_name(std::move(name)) {}
    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    std::wstring Expand() const override;

    // "Name".
    std::string GetStoredClassName() const override { return kClassName; }
    bool WriteProperties(IClassProperty* node) const override;
    bool ReadProperties(IClassProperty* node) override;

private:
    std::wstring m_name;
};

} // namespace Story
