#include "text/commands/TextClipboard.h"

#include <mutex>

namespace {

// Stands for an object in the text; an object is never pasted as text.
constexpr wchar_t kObjectCharacter = 0xFFFC;

struct State {
    TextClipboard::Put put;
    TextClipboard::Get get;
    std::optional<Story::CStory::Fragment> copied;
    std::wstring memory;
    bool hasMemory = false;
};

State& Shared()
{
    static State state;
    return state;
}

} // namespace

void TextClipboard::SetSystem(Put put, Get get)
{
    Shared().put = std::move(put);
    Shared().get = std::move(get);
}

bool TextClipboard::Copy(const Story::CStory::Fragment& piece)
{
    State& s = Shared();
    // Other programs read paragraph ends as line ends.
    std::wstring text = piece.text;
    for (wchar_t& c : text)
        if (c == Story::CStory::kParagraphEnd)
            c = L'\n';
    if (s.put) {
        if (!s.put(text))
            return false;
    } else {
        s.memory = text;
        s.hasMemory = true;
    }
    // Objects in the text are not copied: the piece would share them.
    if (piece.objects.empty())
        s.copied = piece;
    else
        s.copied.reset();
    return true;
}

std::optional<Story::CStory::Fragment> TextClipboard::Paste()
{
    State& s = Shared();
    std::optional<std::wstring> text;
    if (s.get)
        text = s.get();
    else if (s.hasMemory)
        text = s.memory;
    if (!text || text->empty())
        return std::nullopt;
    if (s.copied && s.copied->text == *text)
        return s.copied;
    Story::CStory::Fragment piece;
    piece.text = ToStoryText(*text);
    if (piece.text.empty())
        return std::nullopt;
    return piece;
}

std::wstring TextClipboard::ToStoryText(const std::wstring& text)
{
    std::wstring out;
    // Line ends of any kind end paragraphs; a CR-LF pair is one end.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r') {
            out.push_back(Story::CStory::kParagraphEnd);
            if (i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
        } else if (c == L'\n') {
            out.push_back(Story::CStory::kParagraphEnd);
        } else if ((c >= 0x20 && c != kObjectCharacter) || c == L'\t') {
            out.push_back(c);
        }
    }
    return out;
}

void TextClipboard::Reset()
{
    State& s = Shared();
    s.copied.reset();
    s.memory.clear();
    s.hasMemory = false;
}
