#pragma once
// A field in text: one character (U+FFFC) that shows text worked out when
// the paragraph is composed (a date, a variable's value, the user's name),
// drawn in the attributes of its character. Hosts derive their fields from
// it; when what a field shows changes, they invalidate the layouts.

#include "platform/story/CGlyphPlaceHolder.h"

#include <string>

namespace Story {

class CColumn;
class CLayout;

class CGlyphField : public CGlyphPlaceHolder {
public:
    // The layout whose composition asks for the field's text on this
    // thread (fields that show names instead of values in some layouts ask
    // it); null outside composition.
    static const CLayout* GetExpandingLayout();
    class ExpandingScope {
    public:
        explicit ExpandingScope(const CLayout& layout);
        ~ExpandingScope();
        ExpandingScope(const ExpandingScope&) = delete;
        ExpandingScope& operator=(const ExpandingScope&) = delete;

    private:
        const CLayout* m_previous;
    };

    // The column whose lines composition is filling when it asks (fields
    // that show the page or the frame of their text ask it); null outside.
    static const CColumn* GetExpandingColumn();
    class ColumnScope {
    public:
        explicit ColumnScope(const CColumn& column);
        ~ColumnScope();
        ColumnScope(const ColumnScope&) = delete;
        ColumnScope& operator=(const ColumnScope&) = delete;

    private:
        const CColumn* m_previous;
    };

    // The text the field shows now.
    virtual std::wstring Expand() const = 0;

    // A field's size is its text's.
    double GetWidth() const override { return 0; }
    double GetAscent() const override { return 0; }
};

} // namespace Story
