#include "platform/story/CIndexAtts.h"

#include "platform/story/CGlyphIndex.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <set>

namespace Story {

namespace {

icu::UnicodeString ToIcu(const std::wstring& text)
{
    icu::UnicodeString out;
    for (wchar_t c : text)
        if (c != 0x00AD)  // soft hyphens do not sort
            out.append(UChar32(c));
    return out;
}

std::unique_ptr<icu::Collator> MakeCollator(const std::wstring& language)
{
    std::string tag;
    for (wchar_t c : language)
        tag += char(c < 0x80 ? c : '_');
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::forLanguageTag(tag, status), status));
    if (U_FAILURE(status) || !collator) {
        status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    if (collator)
        collator->setStrength(icu::Collator::SECONDARY);  // case aside, accents kept
    return collator;
}

// The letter an entry is listed under: its first letter, upper case, without accents.
std::wstring HeadingOf(const std::wstring& key)
{
    if (key.empty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    UChar32 first = UChar32(key[0]);
    if (U_SUCCESS(status) && nfd) {
        icu::UnicodeString decomposed;
        if (nfd->getDecomposition(first, decomposed) && decomposed.length() > 0)
            first = decomposed.char32At(0);
    }
    return std::wstring(1, wchar_t(u_toupper(first)));
}

int Order(const icu::Collator* collator, const std::wstring& a, const std::wstring& b)
{
    if (!collator)
        return a.compare(b);
    UErrorCode status = U_ZERO_ERROR;
    return int(collator->compare(ToIcu(a), ToIcu(b), status));
}

} // namespace

int CIndexAtts::Compare(const std::wstring& a, const std::wstring& b, const std::wstring& language)
{
    const auto collator = MakeCollator(language);
    return Order(collator.get(), a, b);
}

Kernel::CPtr<CStory> CIndexAtts::Generate(CRoot& root, const CTocAtts::PageOf& pageOf) const
{
    const auto collator = MakeCollator(m_language);
    struct Sub {
        std::wstring text, key;
        std::set<int> pages;
    };
    struct Entry {
        std::wstring text, key;
        std::set<int> pages;
        std::vector<Sub> subs;
    };
    std::vector<Entry> entries;
    const auto findEntry = [&](const CGlyphIndex& mark) -> Entry& {
        for (Entry& e : entries)
            if (Order(collator.get(), e.key, mark.GetSortKey()) == 0)
                return e;
        entries.push_back({mark.GetEntry(), mark.GetSortKey(), {}, {}});
        return entries.back();
    };
    for (size_t s = 0; s < root.GetStoryCount(); ++s) {
        const CStory& story = *root.GetStory(s);
        for (const auto& [offset, object] : story.GetPlaceHolders()) {
            const auto* mark = dynamic_cast<const CGlyphIndex*>(object.get());
            if (!mark || mark->GetEntry().empty())
                continue;
            Entry& entry = findEntry(*mark);
            const int page = pageOf ? pageOf(story, offset) : 0;
            std::set<int>* pages = &entry.pages;
            if (!mark->GetSubEntry().empty()) {
                auto sub = std::find_if(entry.subs.begin(), entry.subs.end(), [&](const Sub& x) {
                    return Order(collator.get(), x.key, mark->GetSubSortKey()) == 0;
                });
                if (sub == entry.subs.end()) {
                    entry.subs.push_back({mark->GetSubEntry(), mark->GetSubSortKey(), {}});
                    sub = entry.subs.end() - 1;
                }
                pages = &sub->pages;
            }
            if (mark->HasRef() && page > 0)
                pages->insert(page);
        }
    }
    const auto before = [&](const std::wstring& a, const std::wstring& b) { return Order(collator.get(), a, b) < 0; };
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) { return before(a.key, b.key); });
    for (Entry& e : entries)
        std::stable_sort(e.subs.begin(), e.subs.end(), [&](const Sub& a, const Sub& b) { return before(a.key, b.key); });

    struct Line {
        std::wstring text;
        const wchar_t* style;
    };
    std::vector<Line> lines{{m_title, kTitleStyle}};
    const auto withPages = [&](std::wstring text, const std::set<int>& pages) {
        for (int page : pages)
            text += m_separator + std::to_wstring(page);
        return text;
    };
    std::wstring heading;
    for (const Entry& e : entries) {
        if (m_headings && !e.key.empty()) {
            const std::wstring letter = HeadingOf(e.key);
            if (letter != heading) {
                heading = letter;
                lines.push_back({letter, kHeadingStyle});
            }
        }
        lines.push_back({withPages(e.text, e.pages), kLevel1Style});
        for (const Sub& sub : e.subs)
            lines.push_back({withPages(sub.text, sub.pages), kLevel2Style});
    }

    CStyleSheet* sheet = root.GetStyleSheet();
    Kernel::CPtr<CStory> out(new CStory);
    out->SetStyleSheet(sheet);
    std::wstring all;
    for (const Line& line : lines)
        all += line.text + CStory::kParagraphEnd;
    out->SetText(all);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (sheet && sheet->GetKind(lines[i].style) == CStyleSheet::Kind::None)
            sheet->AddStyle(lines[i].style, CStyleSheet::Kind::Paragraph);
        CParaAttsDelta change;
        change.SetStyleName(lines[i].style);
        const size_t at = out->GetParagraphs()[i].start;
        out->ApplyDelta(at, at, change);
    }
    return out;
}

} // namespace Story
