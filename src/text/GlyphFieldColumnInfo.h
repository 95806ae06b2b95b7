#pragma once
// Base of the fields whose text depends on where the text lands: the page
// number, and information about the object or the page that shows the text.
// Composition asks the layout about the column the field lands in; where
// there is no column, the column cannot tell (text on no page, a page with
// no next page) or the layout shows field descriptions, the field shows its
// description. Outside composition it reads as it was last placed in a
// column (a paragraph over two pages is composed in each: the field keeps
// the text of the column that shows it).

#include "platform/story/CGlyphField.h"
#include "platform/story/CLayout.h"

#include <string>

class GlyphFieldColumnInfo : public Story::CGlyphField {
public:
    int GetKind() const { return m_kind; }
    virtual std::wstring GetDescription() const = 0;
    std::wstring Expand() const override;
    void OnPlaced(const Story::CColumn& column, double x, double baseline) override;

    // "Type" with the kind's stored name when not the first kind; reading a
    // missing or unknown name leaves the kind (stored documents keep it).
    bool WriteProperties(IClassProperty* node) const override;
    bool ReadProperties(IClassProperty* node) override;

protected:
    // The kinds' stored names are names[0..count).
    GlyphFieldColumnInfo(Story::CLayout::ColumnInfo what, int kind, const wchar_t* const* names = nullptr, int count = 0)
        : m_what(what), m_kind(kind), m_names(names), m_count(count)
    {
    }

private:
    Story::CLayout::ColumnInfo m_what;
    int m_kind;
    const wchar_t* const* m_names;
    int m_count;
    mutable std::wstring m_expanded;  // for the column being composed
    std::wstring m_placed;
    bool m_wasPlaced = false;
};
