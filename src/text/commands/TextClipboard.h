#pragma once
// Where copied text goes and pasted text comes from. The window layer puts
// in the system clipboard; without it the text stays in the process. The
// copied piece keeps its attributes for a paste in this process while the
// clipboard still holds its text.
#include "platform/story/CStory.h"

#include <functional>
#include <optional>
#include <string>

class TextClipboard {
public:
    using Put = std::function<bool(const std::wstring&)>;
    using Get = std::function<std::optional<std::wstring>()>;

    // Both null go back to the in-process clipboard.
    static void SetSystem(Put put, Get get);

    // False when the clipboard could not take it.
    static bool Copy(const Story::CStory::Fragment& piece);
    // The piece to paste: the copied one while the clipboard holds its text,
    // else the clipboard's plain text; none when it holds no text.
    static std::optional<Story::CStory::Fragment> Paste();
    // For tests: forgets what was copied.
    static void Reset();
    // Text from outside (another program, a text control) as story text:
    // line ends of any kind become paragraph ends; control characters
    // other than tabs and the object character are dropped.
    static std::wstring ToStoryText(const std::wstring& text);
};
