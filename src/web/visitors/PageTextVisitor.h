#pragma once
// The texts of a site's pages, for the site search and the page lists: for
// every page spread in page order, the text of every story on it (each
// once, in the order met, each followed by a space). A page the search
// engines are told not to index is left out unless all pages are asked for.
#include "visitors/Visitor.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Story {
class CStory;
}

class PageTextVisitor : public Visitor {
public:
    static constexpr size_t kExcerptLength = 200;

    PageTextVisitor() : Visitor(0, true) {}

    // One joined text per page.
    static std::vector<std::wstring> CollectPageTexts(KendrelDoc& document, bool allPages);
    // Per page: its distinct words, apostrophes removed, lower case, in one
    // string that starts with a space and has a space after every word.
    static std::vector<std::wstring> GetPageSearchWords(KendrelDoc& document, bool allPages);
    // Per page: its first 200 characters, normalised.
    static std::vector<std::wstring> GetPageExcerpts(KendrelDoc& document, bool allPages);
    // Line, paragraph and other control characters become spaces, runs of
    // spaces one, and the ends are trimmed.
    static std::wstring NormaliseText(std::wstring_view text);

    int VisitTextObject(Visited<TextObject> text) override;

private:
    std::wstring m_text;
    std::set<const Story::CStory*> m_seen;
};
