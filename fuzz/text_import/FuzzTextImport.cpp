// Imports arbitrary bytes as Rich Text Format or as a Word 2007 document
// (the first byte chooses), and checks what an import promises: refused
// data leaves the piece alone, and a piece read fits its text (runs in
// order inside it, one paragraph change per paragraph end) and stands as a
// story of its own. A host factory takes the pictures, shapes, text boxes
// and tables the text holds, so that their reading is fuzzed too.

#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "platform/story/CTextImport.h"
#include "platform/story/ObjectFactory.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

class Mark : public Story::CGlyphPlaceHolder {
public:
    double GetWidth() const override { return 0; }
    double GetAscent() const override { return 0; }
};

// Every object becomes a mark; text boxes and cells get stories of their own.
class HostFactory : public Story::ObjectFactory {
public:
    Kernel::CPtr<Story::CGlyphPlaceHolder> CreatePictureFromData(const std::string&, const std::wstring&,
                                                                 const Story::ObjectDescription&) override
    {
        return new Mark;
    }
    Kernel::CPtr<Story::CGlyphPlaceHolder> CreatePictureFromFile(const std::filesystem::path&,
                                                                 const Story::ObjectDescription&) override
    {
        return new Mark;
    }
    Kernel::CPtr<Story::ObjectFactory> Clone() const override { return new HostFactory; }
    Kernel::CPtr<Story::CGlyphPlaceHolder> CreateShape(const Story::ObjectDescription&) override { return new Mark; }
    Kernel::CPtr<Story::CGlyphPlaceHolder> CreateTextFrame(const Story::ObjectDescription&, Story::CStory*& story) override
    {
        story = Make();
        return new Mark;
    }
    Kernel::CPtr<Story::CGlyphPlaceHolder> CreateTable(const Story::ObjectDescription& description,
                                                       std::vector<Story::CStory*>& cells) override
    {
        const auto& grid = description.table;
        Check(grid.columns > 0 && grid.rows > 0 && grid.columns <= 63 && grid.rows <= 4096);
        for (const auto& merge : grid.merges)
            Check(merge.firstColumn < merge.endColumn && merge.endColumn <= grid.columns && merge.firstRow < merge.endRow
                  && merge.endRow <= grid.rows);
        Check(grid.cellWidths.size() == size_t(grid.columns) * size_t(grid.rows));
        for (const auto& [cell, colour] : grid.cellFills)
            Check(cell < size_t(grid.columns) * size_t(grid.rows));
        cells.clear();
        for (int i = 0; i < grid.columns * grid.rows; ++i)
            cells.push_back(Make());
        return new Mark;
    }

private:
    Story::CStory* Make()
    {
        m_stories.emplace_back(new Story::CStory);
        return m_stories.back().get();
    }
    std::vector<Kernel::CPtr<Story::CStory>> m_stories;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    Kernel::CPtr<HostFactory> factory(new HostFactory);
    Story::ObjectFactory::SetDefault(factory.get());
    Kernel::CPtr<Story::CStyleSheet> sheet(new Story::CStyleSheet);
    Story::CStory::Fragment piece;
    piece.text = L"untouched";
    std::wstring error;
    const bool read = data[0] % 2 == 0 ? Story::TextImport::ImportRtf(bytes, piece, sheet.get(), &error)
                                       : Story::TextImport::ImportDocx(bytes, piece, sheet.get(), &error);
    Story::ObjectFactory::SetDefault(nullptr);
    if (!read) {
        Check(!error.empty() && piece.text == L"untouched");
        return 0;
    }
    size_t previous = 0;
    for (size_t i = 0; i < piece.runs.size(); ++i) {
        Check(piece.runs[i].start < piece.text.size() && piece.runs[i].atts);
        Check(i == 0 ? piece.runs[i].start == 0 : piece.runs[i].start > previous);
        previous = piece.runs[i].start;
    }
    size_t ends = 0;
    for (wchar_t c : piece.text)
        ends += c == Story::CStory::kParagraphEnd;
    Check(piece.firstParaAtts && (ends == 0 ? piece.paraAtts.empty() : piece.paraAtts.size() == ends - 1));
    const Kernel::CPtr<Story::CStory> story = Story::CStory::FromFragment(piece);
    Check(story->GetText() == piece.text);
    return 0;
}
