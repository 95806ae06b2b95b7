#include "platform/story/CShapedParagraph.h"

#include "platform/story/CFont.h"
#include "platform/story/CFontCatalog.h"
#include "platform/story/CGlyphField.h"
#include "platform/story/FontSubstitute.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <map>
#include <memory>

namespace Story {

// UTF-16 for ICU, with the character each code unit belongs to.
struct CShapedParagraph::Utf16 {
    std::u16string units;
    std::vector<size_t> charOf;  // per unit, plus one entry for the end
};

namespace {

using Utf16 = CShapedParagraph::Utf16;

struct BidiCloser {
    void operator()(UBiDi* b) const { ubidi_close(b); }
};
struct BreakIteratorCloser {
    void operator()(UBreakIterator* b) const { ubrk_close(b); }
};

Utf16 ToUtf16(std::u32string_view text)
{
    Utf16 out;
    out.units.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c >= 0x10000) {
            out.units.push_back(char16_t(0xD7C0 + (c >> 10)));
            out.units.push_back(char16_t(0xDC00 | (c & 0x3FF)));
            out.charOf.push_back(i);
            out.charOf.push_back(i);
        } else {
            out.units.push_back(char16_t(c));
            out.charOf.push_back(i);
        }
    }
    out.charOf.push_back(text.size());
    return out;
}

// Characters that end a line or a column where they stand: shaped as nothing.
bool IsBreakCharacter(char32_t c)
{
    return c == 0x2028 || c == 0x0C || c == 0x0B;
}

// Below the Hebrew block no character is strongly right to left, nor
// does any need the bidi algorithm in a left-to-right paragraph.
bool MayHoldRightToLeft(std::u32string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char32_t c) { return c >= 0x0590; });
}

bool IsMark(char32_t c)
{
    const int type = u_charType(UChar32(c));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK
           || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

std::vector<UScriptCode> Scripts(std::u32string_view text)
{
    std::vector<UScriptCode> scripts(text.size(), USCRIPT_COMMON);
    UScriptCode last = USCRIPT_COMMON;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        UErrorCode err = U_ZERO_ERROR;
        // ASCII letters are Latin and the rest of ASCII common, without asking ICU.
        UScriptCode s = c < 0x80 ? ((c | 0x20) >= U'a' && (c | 0x20) <= U'z' ? USCRIPT_LATIN : USCRIPT_COMMON)
                                 : uscript_getScript(UChar32(c), &err);
        if (U_FAILURE(err) || s == USCRIPT_COMMON || s == USCRIPT_INHERITED)
            s = last;
        scripts[i] = last = s;
    }
    // Leading neutral characters take the first real script.
    size_t first = 0;
    while (first < text.size() && scripts[first] == USCRIPT_COMMON)
        ++first;
    for (size_t i = 0; i < first && first < text.size(); ++i)
        scripts[i] = scripts[first];
    return scripts;
}

} // namespace

CShapedParagraph::CShapedParagraph(std::wstring_view wide, const std::vector<AttsRun>& runs, const CParaAtts& para,
                                   int unitsPerInch, const Objects& objects, const OCFontMap* fontMap)
{
    std::u32string text(wide.begin(), wide.end());
    // Capitals are shaped in place of the letters typed (one for one, so
    // offsets stay the story's); small capitals also get a smaller size.
    m_smallCaps.assign(text.size(), 0);
    for (size_t r = 0; r < runs.size(); ++r) {
        if (runs[r].atts->caps == CGlyphAtts::kAsTyped)
            continue;
        const size_t end = std::min(text.size(), r + 1 < runs.size() ? runs[r + 1].start : text.size());
        for (size_t i = std::min(runs[r].start, end); i < end; ++i) {
            const UChar32 upper = u_toupper(UChar32(text[i]));
            if (upper == UChar32(text[i]))
                continue;
            m_smallCaps[i] = runs[r].atts->caps == CGlyphAtts::kSmallCaps;
            text[i] = char32_t(upper);
        }
    }
    const Utf16 utf16 = ToUtf16(text);

    UBiDiLevel paraLevel = UBIDI_DEFAULT_LTR;
    if (para.direction == CParaAtts::kLeftToRight)
        paraLevel = 0;
    else if (para.direction == CParaAtts::kRightToLeft)
        paraLevel = 1;
    std::vector<uint8_t> levels(text.size(), paraLevel == 1 ? 1 : 0);
    m_baseLevel = paraLevel == 1 ? 1 : 0;
    if (!text.empty() && (paraLevel == 1 || MayHoldRightToLeft(text))) {
        UErrorCode err = U_ZERO_ERROR;
        thread_local std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_open());
        ubidi_setPara(bidi.get(), utf16.units.data(), int32_t(utf16.units.size()), paraLevel, nullptr, &err);
        if (U_SUCCESS(err)) {
            m_baseLevel = ubidi_getParaLevel(bidi.get()) & 1;
            const UBiDiLevel* unitLevels = ubidi_getLevels(bidi.get(), &err);
            if (U_SUCCESS(err) && unitLevels)
                for (size_t u = 0; u < utf16.units.size(); ++u)
                    levels[utf16.charOf[u]] = unitLevels[u];
        }
    }

    Itemize(text, runs, levels, fontMap, unitsPerInch, objects);
    m_advances.assign(text.size(), 0.0);
    for (Item& item : m_items) {
        if (const auto* field = dynamic_cast<const CGlyphField*>(item.object.get())) {
            // A field's glyphs all belong to its one character.
            if (item.font) {
                const std::wstring shown = field->Expand();
                Shape(std::u32string(shown.begin(), shown.end()), item, 0, shown.size());
                for (auto& glyph : item.glyphs)
                    glyph.cluster = item.start;
            }
        } else if (item.object) {
            m_advances[item.start] = item.object->GetWidth();
            continue;
        } else if (!item.isTab && item.font) {
            Shape(text, item, item.start, item.end - item.start);
        }
        const double tracking = item.atts->trackingThousandths * item.size / 1000.0;
        for (const Glyph& g : item.glyphs)
            m_advances[g.cluster] += g.advance;
        if (tracking != 0)
            for (size_t i = item.start; i < item.end; ++i)
                if (m_advances[i] != 0)
                    m_advances[i] += tracking;
    }
    m_space.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        m_space[i] = text[i] == U' ' || text[i] == 0x3000;
    FindBreaks(text, utf16);
}

void CShapedParagraph::Itemize(std::u32string_view text, const std::vector<AttsRun>& runs,
                               const std::vector<uint8_t>& levels, const OCFontMap* fontMap, int unitsPerInch, const Objects& objects)
{
    size_t nextObject = 0;
    CFontCatalog& catalog = CFontCatalog::Shared();
    const std::vector<UScriptCode> scripts = Scripts(text);
    auto primaryOf = [&](const CGlyphAtts& atts) {
        const FontChoice font = SubstituteFont(fontMap, atts.fontName, atts.bold, atts.italic, atts.underline);
        return catalog.Get(font.family, font.bold, font.italic);
    };
    auto metrics = [&](Item& item) {
        const CFont* f = item.font ? item.font : primaryOf(*item.atts);
        if (f) {
            item.ascent = f->GetAscent() * item.size / f->GetUnitsPerEm();
            item.descent = f->GetDescent() * item.size / f->GetUnitsPerEm();
            item.lineGap = f->GetLineGap() * item.size / f->GetUnitsPerEm();
        } else {
            item.ascent = item.size * 0.8;
            item.descent = item.size * 0.2;
            item.lineGap = 0;
        }
    };

    const Kernel::CPtr<const CGlyphAtts> emptyAtts = runs.front().atts;
    {
        Item probe{0, 0, nullptr, emptyAtts, emptyAtts->SizeIn(unitsPerInch), 0, false, {}, 0, 0, 0, {}};
        metrics(probe);
        m_emptyAscent = probe.ascent;
        m_emptyDescent = probe.descent;
    }

    size_t run = 0;
    const CFont* primary = text.empty() ? nullptr : primaryOf(*runs.front().atts);
    for (size_t i = 0; i < text.size(); ++i) {
        bool newRun = false;
        while (run + 1 < runs.size() && runs[run + 1].start <= i) {
            ++run;
            newRun = true;
        }
        if (newRun)
            primary = primaryOf(*runs[run].atts);
        const char32_t c = text[i];
        while (nextObject < objects.size() && objects[nextObject].first < i)
            ++nextObject;
        if (nextObject < objects.size() && objects[nextObject].first == i) {
            // An object takes its own room, as one item.
            const auto& object = objects[nextObject].second;
            {
                Item font{i, i + 1, nullptr, runs[run].atts, runs[run].atts->SizeIn(unitsPerInch), 0, false, {}, 0, 0, 0, {}};
                metrics(font);
                object->SetRunMetrics(font.size, font.ascent, font.descent);
                object->SetRunAtts(*runs[run].atts);
            }
            Item item{i, i + 1, nullptr, runs[run].atts, runs[run].atts->SizeIn(unitsPerInch), levels[i], true, {},
                      object->GetAscent(), object->GetDescent(), 0, object};
            if (const auto* field = dynamic_cast<const CGlyphField*>(object.get())) {
                // Shown as text in its character's font (or the font that has its first character).
                const std::wstring shown = field->Expand();
                item.font = shown.empty() ? primary : catalog.ForCharacter(primary, char32_t(shown.front()));
                metrics(item);
            }
            m_items.push_back(std::move(item));
            continue;
        }
        const bool special = c == U'\t' || IsBreakCharacter(c);
        const CFont* font = nullptr;
        Item* last = m_items.empty() ? nullptr : &m_items.back();
        if (!special) {
            // Marks and neutral characters stay in the font of what they follow.
            const bool follows = last && !last->isTab && last->font && !newRun && last->level == levels[i]
                                 && last->atts == runs[run].atts;
            if (follows && (IsMark(c) || u_isUWhiteSpace(UChar32(c))) && last->font->Covers(c))
                font = last->font;
            else
                font = catalog.ForCharacter(primary, c);
        }
        const bool extend = last && !special && !last->isTab && last->font == font && last->atts == runs[run].atts
                            && last->level == levels[i] && scripts[last->start] == scripts[i]
                            && m_smallCaps[last->start] == m_smallCaps[i];
        if (extend) {
            last->end = i + 1;
            continue;
        }
        const double size = runs[run].atts->SizeIn(unitsPerInch) * (m_smallCaps[i] ? CGlyphAtts::kSmallCapsScale : 1.0);
        Item item{i, i + 1, font, runs[run].atts, size, levels[i], special, {}, 0, 0, 0, {}};
        metrics(item);
        m_items.push_back(std::move(item));
    }
    // Scripts are kept per item for shaping.
    for (Item& item : m_items)
        item.glyphs.reserve(item.end - item.start);
    m_scripts.assign(m_items.size(), 0);
    for (size_t k = 0; k < m_items.size(); ++k)
        m_scripts[k] = scripts[m_items[k].start];
}

void CShapedParagraph::Shape(std::u32string_view text, Item& item, size_t start, size_t length) const
{
    // One buffer per thread, emptied for each item.
    thread_local std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owned(hb_buffer_create(),
                                                                                  &hb_buffer_destroy);
    hb_buffer_t* buffer = owned.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), unsigned(start),
                        int(length));
    hb_buffer_set_direction(buffer, (item.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    const size_t index = size_t(&item - m_items.data());
    hb_buffer_set_script(buffer, hb_script_from_string(uscript_getShortName(UScriptCode(m_scripts[index])), -1));
    if (!item.atts->language.empty())
        hb_buffer_set_language(buffer, hb_language_from_string(item.atts->language.c_str(), -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(item.font->GetHbFont(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    const double scale = item.size / item.font->GetUnitsPerEm();
    item.glyphs.resize(count);
    for (unsigned g = 0; g < count; ++g)
        item.glyphs[g] = {info[g].codepoint, pos[g].x_advance * scale, pos[g].x_offset * scale,
                          pos[g].y_offset * scale, info[g].cluster};
}

void CShapedParagraph::FindBreaks(std::u32string_view text, const Utf16& utf16)
{
    m_breaks.assign(text.size() + 1, kNoBreak);
    m_breaks[text.size()] = kHardBreak;
    if (text.empty())
        return;
    std::string locale;
    if (!m_items.empty())
        locale = m_items.front().atts->language;
    // Making an iterator costs more than breaking a paragraph: one per
    // language and thread is kept and given each paragraph in turn.
    thread_local std::map<std::string, std::unique_ptr<UBreakIterator, BreakIteratorCloser>> iterators;
    auto& it = iterators[locale];
    UErrorCode err = U_ZERO_ERROR;
    if (!it)
        it.reset(ubrk_open(UBRK_LINE, locale.c_str(), nullptr, 0, &err));
    if (U_FAILURE(err) || !it)
        return;
    ubrk_setText(it.get(), utf16.units.data(), int32_t(utf16.units.size()), &err);
    if (U_FAILURE(err))
        return;
    for (int32_t b = ubrk_following(it.get(), 0); b != UBRK_DONE; b = ubrk_next(it.get())) {
        const size_t at = utf16.charOf[size_t(b)];
        if (at == 0 || at >= text.size())
            continue;
        m_breaks[at] = ubrk_getRuleStatus(it.get()) >= UBRK_LINE_HARD ? kHardBreak : kSoftBreak;
    }
    // The iterator must not keep pointing at this paragraph's text.
    ubrk_setText(it.get(), nullptr, 0, &err);
}

size_t CShapedParagraph::ItemAt(size_t i) const
{
    auto it = std::upper_bound(m_items.begin(), m_items.end(), i,
                               [](size_t at, const Item& item) { return at < item.start; });
    return it == m_items.begin() ? 0 : size_t(it - m_items.begin()) - 1;
}

} // namespace Story
