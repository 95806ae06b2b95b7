// Composes arbitrary text (UTF-8 after four setting bytes: column width,
// alignment, direction and where an edit falls) through three columns, then
// edits it and composes again, and checks what composition promises: the
// columns take the text in order without gap or overlap, every line's
// characters have boxes, every composed position has a caret that hit
// testing maps back into its line, and composing after the edit gives what
// composing afresh gives.

#include "platform/common/OCStringConv.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CFactory.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/CVHitTest.h"
#include "platform/story/CWrapShape.h"

#include <cstdlib>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

Kernel::CPtr<Story::CLayout> MakeLayout(Story::CFactory& factory, int width)
{
    Kernel::CPtr<Story::CLayout> layout = factory.NewLayout();
    for (int c = 0; c < 3; ++c) {
        Kernel::CPtr<Story::CColumn> column = factory.NewColumn();
        column->SetArea(CRect(c * 300, 0, c * 300 + width, 120));
        if (c == 1)
            column->AddWrapShape(new Story::CWrapShape({{{300.0 + width / 3.0, 20}, {300.0 + width / 2.0, 20},
                                                         {300.0 + width / 2.0, 60}}},
                                                       Story::CWrapShape::kBothSides, 2));
        layout->AppendColumn(column.get());
    }
    return layout;
}

void CheckLayout(Story::CLayout& layout)
{
    const Story::CStory& story = *layout.GetStory();
    size_t at = 0;
    for (size_t c = 0; c < layout.GetColumnCount(); ++c) {
        Story::CColumn& column = *layout.GetColumn(c);
        Check(column.GetStart() == at);
        for (size_t i = 0; i < column.GetLines().size(); ++i) {
            const Story::CLine& line = column.GetLines()[i];
            Check(line.start == at && line.end >= line.start && line.end <= story.GetLength());
            Check(line.charLeft.size() == line.end - line.start);
            for (size_t k = 0; k < line.charLeft.size(); ++k)
                Check(line.charLeft[k] <= line.charRight[k] + 1e-9);
            at = line.end;
        }
        Check(column.GetEnd() == at);
    }
    // An empty last paragraph that finds no room overflows without text.
    Check(layout.GetComposedEnd() == at);
    Check(layout.IsOverflowing() || at == story.GetLength());
    for (size_t offset = 0; offset < at; ++offset) {
        const Story::CLayPos pos = Story::CVHitTest::Locate(layout, offset);
        Check(pos.IsValid());
        const Story::CLine& line = pos.column->GetLines()[pos.line];
        Story::CVHitTest hit;
        Check(hit.HitTest(layout, {pos.x, pos.y}));
        const size_t found = hit.GetResult().GetOffset();
        Check(found >= line.start && found <= line.end);
    }
}

} // namespace

// Fontconfig, the font catalog and ICU keep what they load for the process:
// loaded once here, it is not taken for a leak of the first input that needs it.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Story::CFactory factory;
    Story::CRoot root(&factory, 72);
    Kernel::CPtr<Story::CStory> story = factory.NewStory();
    root.Append(story.get());
    story->SetText(L"Latin \u0645\u0631\u062D\u0628\u0627 \u6F22\u5B57 \u05E9\u05DC\u05D5\u05DD \u0928\u092E\u0938\u094D\u0924\u0947\tx");
    Kernel::CPtr<Story::CLayout> layout = MakeLayout(factory, 100);
    story->AppendLayout(layout.get());
    root.FullUpdate();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4 || size > 4096)
        return 0;
    const int width = 20 + data[0];
    const int alignment = data[1] % 4;
    const int direction = data[2] % 3;
    const size_t editAt = data[3];
    std::wstring text = OCFromUtf8(std::string_view(reinterpret_cast<const char*>(data) + 4, size - 4));
    for (wchar_t& c : text)
        if (c == 0)
            c = L' ';

    Story::CFactory factory;
    Story::CRoot root(&factory, 72);
    Kernel::CPtr<Story::CStory> story = factory.NewStory();
    root.Append(story.get());
    story->SetText(text);
    Story::CParaAttsDelta para;
    para.Add(Story::ParaAttNo::kAlignment, CVariant(int32_t(alignment)));
    para.Add(Story::ParaAttNo::kDirection, CVariant(int32_t(direction)));
    story->ApplyDelta(0, story->GetLength(), para);
    Kernel::CPtr<Story::CLayout> layout = MakeLayout(factory, width);
    story->AppendLayout(layout.get());
    root.FullUpdate();
    CheckLayout(*layout);

    // An edit, composed from where it falls, against the same text composed afresh.
    const size_t from = std::min<size_t>(editAt, story->GetLength());
    story->DeleteText(from, std::min(from + 3, story->GetLength()));
    story->InsertText(from / 2, L"inserted \u0645\u0631\u062D\u0628\u0627 ");
    root.FastUpdate();
    CheckLayout(*layout);
    Kernel::CPtr<Story::CLayout> fresh = MakeLayout(factory, width);
    story->AppendLayout(fresh.get());
    fresh->Compose();
    for (size_t c = 0; c < 3; ++c)
        Check(fresh->GetColumn(c)->GetEnd() == layout->GetColumn(c)->GetEnd());
    return 0;
}
