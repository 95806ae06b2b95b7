// Imports arbitrary bytes as Rich Text Format or as a Word 2007 document
// (the first byte chooses), and checks what an import promises: refused
// data leaves the piece alone, and a piece read fits its text (runs in
// order inside it, one paragraph change per paragraph end) and stands as a
// story of its own.

#include "platform/story/CStyleSheet.h"
#include "platform/story/CTextImport.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    Kernel::CPtr<Story::CStyleSheet> sheet(new Story::CStyleSheet);
    Story::CStory::Fragment piece;
    piece.text = L"untouched";
    std::wstring error;
    const bool read = data[0] % 2 == 0 ? Story::TextImport::ImportRtf(bytes, piece, sheet.get(), &error)
                                       : Story::TextImport::ImportDocx(bytes, piece, sheet.get(), &error);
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
