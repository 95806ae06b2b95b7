#pragma once
// A root with one story flowing through columns, for the composition,
// hit-test and drawing tests. Measures are in points (72 units per inch)
// so that sizes read naturally.

#include "platform/story/AttNumbers.h"
#include "platform/story/CFactory.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace story_test {

constexpr int kUnitsPerInch = 72;

struct Flow {
    Story::CFactory factory;
    Story::CRoot root{&factory, kUnitsPerInch};
    Kernel::CPtr<Story::CStory> story = factory.NewStory();
    Kernel::CPtr<Story::CLayout> layout = factory.NewLayout();

    // Columns as left, top, right, bottom.
    explicit Flow(std::wstring_view text, const std::vector<CRect>& columns = {CRect(0, 0, 200, 1000)})
    {
        root.Append(story.get());
        story->AppendLayout(layout.get());
        story->SetText(text);
        for (const CRect& area : columns) {
            Kernel::CPtr<Story::CColumn> column = factory.NewColumn();
            column->SetArea(area);
            layout->AppendColumn(column.get());
        }
    }
    Story::CColumn& Column(size_t i) const { return *layout->GetColumn(i); }
    const std::vector<Story::CLine>& Lines(size_t column = 0) const { return Column(column).GetLines(); }
    void Compose() { root.FastUpdate(); }

    void SetGlyph(size_t from, size_t to, int number, const CVariant& value)
    {
        Story::CGlyphAttsDelta change;
        change.Add(number, value);
        story->ApplyDelta(from, to, change);
    }
    void SetPara(size_t from, size_t to, int number, const CVariant& value)
    {
        Story::CParaAttsDelta change;
        change.Add(number, value);
        story->ApplyDelta(from, to, change);
    }
    // The text a line shows, without its paragraph end.
    std::wstring LineText(const Story::CLine& line) const
    {
        return story->GetText().substr(line.start, line.end - line.start - (line.endsWithMark ? 1 : 0));
    }
};

// The right edge of the line's last character before trailing spaces.
inline double InkRight(const Flow& flow, const Story::CLine& line)
{
    double right = line.left;
    for (size_t o = line.start; o < line.end; ++o)
        if (flow.story->GetText()[o] != L' ' && flow.story->GetText()[o] != L'\n')
            right = std::max(right, line.charRight[o - line.start]);
    return right;
}

} // namespace story_test
