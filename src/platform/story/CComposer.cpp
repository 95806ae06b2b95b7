#include "platform/story/CComposer.h"

#include "platform/story/CFactory.h"
#include "platform/story/CFont.h"
#include "platform/story/CGlyphBreak.h"
#include "platform/story/CGlyphField.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CGlyphPlaceHolder.h"
#include "platform/story/CLayout.h"
#include "platform/story/CListCounter.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"

#include <unicode/ubidi.h>

#include <algorithm>
#include <cmath>

namespace Story {

namespace {

constexpr double kEpsilon = 1e-6;
constexpr wchar_t kTab = L'\t';
constexpr wchar_t kColumnBreak = CGlyphBreak::kColumnCharacter;
constexpr wchar_t kLineBreak = CGlyphBreak::kLineCharacter;
// How far down a line moves when no stretch beside a wrap shape is wide enough.
constexpr double kStepFraction = 0.25;
// How many characters ahead the height of a line is guessed from.
constexpr size_t kMetricsLookahead = 64;
// The height a note's body is laid out in: more than any page.
constexpr int32_t kNoteBodyHeight = 1 << 28;

// Moves composed lines down by dy.
void MoveLinesDown(std::vector<CLine>& lines, double dy)
{
    for (CLine& line : lines) {
        line.top += dy;
        line.baseline += dy;
        line.bottom += dy;
        for (CLineRun& run : line.runs)
            if (run.floating)
                run.floatTop += dy;
    }
}

} // namespace

CComposer::CComposer(CLayout& layout)
    : m_layout(layout), m_story(*layout.GetStory()),
      m_unitsPerInch(layout.GetRoot() ? layout.GetRoot()->GetUnitsPerInch() : 72000),
      m_cache(m_story.GetParagraphCache()), m_showNotes(layout.IsShowNotes()), m_noteGap(m_unitsPerInch / 8.0)
{
}

void CComposer::Run()
{
    m_cache.BeginPass();
    Flow(0, SIZE_MAX, 0, 0);
    m_cache.EndPass();
}

void CComposer::RunFrom(size_t from, size_t toBefore, long delta, long paragraphDelta)
{
    m_cache.BeginPass();
    const auto& paragraphs = m_story.GetParagraphs();
    const size_t paragraphStart = paragraphs[m_story.ParagraphIndex(std::min(from, m_story.GetLength()))].start;
    // Columns whose lines all end before the edited paragraph keep them (an
    // empty paragraph's line starts and ends at the paragraph's start).
    auto before = [&](const CColumn& column) {
        const auto& lines = column.GetLines();
        return !lines.empty() && lines.back().end <= paragraphStart && lines.back().start < paragraphStart;
    };
    size_t first = 0;
    while (first + 1 < m_layout.GetColumnCount() && before(*m_layout.GetColumn(first)))
        ++first;
    Flow(first, toBefore, delta, paragraphDelta);
}

void CComposer::Flow(size_t first, size_t toBefore, long delta, long paragraphDelta)
{
    const auto& paragraphs = m_story.GetParagraphs();
    const size_t count = paragraphs.size();
    const size_t columns = m_layout.GetColumnCount();
    const size_t start = first == 0 ? 0 : m_layout.GetColumn(first - 1)->GetEnd();
    m_at.paragraph = m_story.ParagraphIndex(start);
    m_at.offset = start - paragraphs[m_at.paragraph].start;
    auto position = [&] { return m_at.paragraph < count ? paragraphs[m_at.paragraph].start + m_at.offset : m_story.GetLength(); };
    m_markers = CListCounter::Markers(m_story, m_cache);
    // Notes renumber and move between columns with edits anywhere before
    // them: no column is kept as it was.
    if (NumberNotes())
        toBefore = SIZE_MAX;
    m_endnotes.clear();
    if (m_showNotes)
        for (const auto& [offset, object] : m_story.GetPlaceHolders())
            if (const auto* note = dynamic_cast<const CGlyphNote*>(object.get());
                note && note->GetNoteType() == CNoteAtts::kEndnote)
                m_endnotes.push_back(note);
    std::vector<std::wstring> oldMarkers = std::move(m_layout.m_listMarkers);
    m_layout.m_listMarkers = m_markers;
    // Paragraphs from `from` on show the markers they showed before the edit.
    auto markersKept = [&](size_t from) {
        for (size_t p = from; p < m_markers.size(); ++p) {
            const long old = long(p) - paragraphDelta;
            if (old < 0 || size_t(old) >= oldMarkers.size() || oldMarkers[size_t(old)] != m_markers[p])
                return false;
        }
        return true;
    };

    for (size_t i = first; i < columns; ++i) {
        CColumn& column = *m_layout.GetColumn(i);
        const size_t oldEnd = column.GetEnd();
        m_columns.push_back(&column);
        m_layout.OnStartColumn(column);
        const size_t columnStart = position();
        std::vector<CLine> lines;
        m_footnotes.clear();
        if (m_at.paragraph < count) {
            const CGlyphField::ColumnScope fieldColumn(column);
            FillColumn(column, lines);
        }
        column.SetNotePlacer(nullptr);
        if (m_showNotes)
            PlaceNotes(column, lines, m_at.paragraph >= count);
        column.SetLines(std::move(lines), columnStart, position());
        m_layout.OnFinishColumn(column);
        if (CRoot* root = m_layout.GetRoot(); root && root->GetEventRouter().GetHandlerCount() > 0)
            root->GetEventRouter().Fire({CEventRouter::kColumnChanged, &column, column.GetArea(), &m_story});
        // Past the change, a column that ends where it did (moved) leaves the
        // rest as it was: only their offsets move.
        const bool pastChange = toBefore != SIZE_MAX && oldEnd >= toBefore && i + 1 < columns;
        if (pastChange && long(column.GetEnd()) == long(oldEnd) + delta
            && m_layout.GetColumn(i + 1)->GetStart() == oldEnd && markersKept(m_at.paragraph)) {
            for (size_t j = i + 1; j < columns; ++j)
                m_layout.GetColumn(j)->ShiftOffsets(delta, paragraphDelta);
            m_layout.m_composedEnd = size_t(long(m_layout.m_composedEnd) + delta);
            m_layout.OnComposed(m_columns);
            return;
        }
    }
    m_layout.m_overflow = m_at.paragraph < count || !m_endnotes.empty();
    m_layout.m_composedEnd = position();
    m_layout.OnComposed(m_columns);
}

bool CComposer::FillColumn(CColumn& column, std::vector<CLine>& lines)
{
    const CRect& area = column.GetArea();
    const double colLeft = area.left;
    const double colRight = area.right;
    // Footnotes placed so far take their room at the column's foot.
    double bottom = area.bottom;
    std::vector<Kernel::CPtr<const CWrapShape>> wraps;
    for (const auto& shape : column.GetWrapShapes())
        if (auto converted = m_layout.GetConvertedWrapShape(column, column, *shape))
            wraps.push_back(converted);
    // Floating objects placed in this column, each once: the shapes they
    // add narrow the lines from their own band on.
    std::map<const CGlyphPlaceHolder*, CGlyphPlaceHolder::Floating> floated;

    const size_t count = m_story.GetParagraphs().size();
    double y = area.top;
    while (m_at.paragraph < count) {
        const CParagraphCache::Entry entry = m_cache.Get(m_story, m_at.paragraph, m_unitsPerInch);
        const CParaAtts& para = *entry.para;
        const CShapedParagraph& shaped = *entry.shaped;
        // A rule above takes its room even at the column's top.
        const double before = (m_at.offset == 0 && !lines.empty() ? para.spaceBefore : 0)
                              + (m_at.offset == 0 ? para.RuleAboveExtent() : 0);
        double ascent = 0;
        double descent = 0;
        Metrics(shaped, m_at.offset, std::min(entry.length, m_at.offset + kMetricsLookahead), ascent, descent);
        const double height = std::max((ascent + descent) * para.lineSpacingPercent / 100.0, 1.0);
        const double bandTop = y + before;
        if (bandTop + height > bottom + kEpsilon)
            return false;

        const bool first = m_at.offset == 0;
        const bool rtl = shaped.GetBaseLevel() & 1;
        const double listOffset = para.ListOffset(m_unitsPerInch);
        double left = colLeft + para.leftIndent + (first ? para.firstIndent : 0) + (rtl ? 0 : listOffset);
        double right = colRight - para.rightIndent - (rtl ? listOffset : 0);
        // A list marker hangs one list step before the first line's text,
        // pushing the text on when it is wider than the step.
        Kernel::CPtr<const CShapedParagraph> marker;
        double markerWidth = 0;
        double markerRoom = 0;
        if (first && m_at.paragraph < m_markers.size() && !m_markers[m_at.paragraph].empty() && entry.firstAtts) {
            marker = m_cache.GetMarker(m_markers[m_at.paragraph], entry.firstAtts, para, m_unitsPerInch);
            if (marker->GetItems().empty()) {
                marker.reset();
            } else {
                for (double advance : marker->GetAdvances())
                    markerWidth += advance;
                const double step = para.ListStep(m_unitsPerInch);
                markerRoom = std::max(step, markerWidth + marker->GetItems().front().size / 4);
                if (rtl)
                    right += step;
                else
                    left -= step;
            }
        }
        std::vector<std::pair<double, double>> free;
        if (right > left)
            free.emplace_back(left, right);
        for (const auto& wrap : wraps)
            free = wrap->Narrow(free, bandTop, bandTop + height);
        // A stretch narrower than the line is high holds no useful text.
        std::erase_if(free, [&](const auto& s) { return s.second - s.first < std::min(height, right - left); });
        if (free.empty()) {
            if (wraps.empty())
                return false;  // the indents leave no room at all: nothing below would fit either
            y += height * kStepFraction;
            continue;
        }

        const size_t bandFirst = lines.size();
        const Cursor bandStart = m_at;
        double bandBottom = bandTop;
        bool paragraphDone = false;
        bool columnBreak = false;
        bool rebuild = false;
        bool noFit = false;
        for (auto [segLeft, segRight] : free) {
            double markerLeft = 0;
            if (marker) {
                markerLeft = rtl ? segRight - markerWidth : segLeft;
                if (rtl)
                    segRight -= markerRoom;
                else
                    segLeft += markerRoom;
            }
            std::vector<double> tabs;
            std::vector<wchar_t> tabLeaders;
            const size_t end = Fit(entry, m_at.offset, segLeft, segRight - segLeft, colLeft, tabs, tabLeaders);
            std::vector<double> perChar(end - m_at.offset, 0.0);
            std::vector<wchar_t> leaders(end - m_at.offset, 0);
            size_t t = 0;
            for (size_t i = m_at.offset; i < end; ++i)
                if (m_story.GetText()[entry.start + i] == kTab && t < tabs.size()) {
                    perChar[i - m_at.offset] = tabs[t];
                    leaders[i - m_at.offset] = tabLeaders[t++];
                }
            CLine line = Build(entry, m_at.offset, end, segLeft, segRight, bandTop, perChar);
            line.paragraph = m_at.paragraph;
            line.para = entry.para;
            if (marker) {
                line.markRuns = MarkerRuns(*marker, markerLeft, line.start, m_unitsPerInch);
                for (CLineRun& run : line.markRuns)
                    run.marker = true;
                marker.reset();
            }
            AddMarks(line, entry, m_at.offset, end, leaders);
            bandBottom = std::max(bandBottom, line.bottom);
            columnBreak = line.columnBreak;
            for (CLineRun& run : line.runs)
                if (run.object) {
                    run.object->OnPlaced(column, run.left, line.baseline);
                    const FloatOutcome outcome = Float(column, line, run, floated, wraps);
                    rebuild = rebuild || outcome == kFloatNarrows;
                    noFit = noFit || outcome == kFloatNoFit;
                }
            lines.push_back(std::move(line));
            m_at.offset = end;
            if (end >= entry.length) {
                paragraphDone = true;
                break;
            }
            if (columnBreak)
                break;
        }
        // An object floated here that reaches into the band: the band is
        // fitted again around it.
        if (rebuild && !noFit) {
            lines.resize(bandFirst);
            m_at = bandStart;
            continue;
        }
        // The footnotes of the band's references come to the column with it.
        const size_t footnotesBefore = m_footnotes.size();
        if (m_showNotes) {
            AddFootnotes(column, lines, bandFirst);
            bottom = area.bottom - FootnoteRoom();
        }
        // The guess of the height may fall short; a band that then runs past
        // the column (or holds a floating object that does not fit it) goes to
        // the next one, unless it is the column's first.
        if ((bandBottom > bottom + kEpsilon || noFit) && bandFirst > 0) {
            lines.resize(bandFirst);
            m_footnotes.resize(footnotesBefore);
            m_at = bandStart;
            return false;
        }
        y = bandBottom;
        if (paragraphDone) {
            y += para.spaceAfter + para.RuleBelowExtent();
            ++m_at.paragraph;
            m_at.offset = 0;
        }
        if (columnBreak)
            return true;
    }
    return false;
}

CComposer::FloatOutcome CComposer::Float(const CColumn& column, const CLine& line, CLineRun& run,
                                         std::map<const CGlyphPlaceHolder*, CGlyphPlaceHolder::Floating>& floated,
                                         std::vector<Kernel::CPtr<const CWrapShape>>& wraps) const
{
    FloatOutcome outcome = kFloatKept;
    auto found = floated.find(run.object.get());
    if (found == floated.end()) {
        CGlyphPlaceHolder::Floating placed;
        placed.others = &wraps;
        const auto result = run.object->PlaceFloating(m_layout, column, line, run, placed);
        placed.others = nullptr;
        if (result == CGlyphPlaceHolder::kInLine)
            return kFloatNone;
        found = floated.emplace(run.object.get(), placed).first;
        double left = 0, right = 0;
        if (result == CGlyphPlaceHolder::kNoFit)
            outcome = kFloatNoFit;
        else if (placed.shape && placed.shape->Extent(line.top, line.bottom, left, right))
            outcome = kFloatNarrows;
        if (placed.shape)
            wraps.push_back(placed.shape);
    }
    run.floating = true;
    run.floatLeft = found->second.left;
    run.floatTop = found->second.top;
    run.floatWidth = found->second.width;
    run.floatHeight = found->second.height;
    return outcome;
}

bool CComposer::NumberNotes()
{
    std::map<int, int> counts;
    for (const auto& [offset, object] : m_story.GetPlaceHolders())
        if (auto* note = dynamic_cast<CGlyphNote*>(object.get())) {
            note->SetNumber(++counts[note->GetNoteType()]);
            note->SetNumberStyle(NoteAtts(note->GetNoteType()).GetNumberStyle());
        }
    return !counts.empty();
}

const CNoteAtts& CComposer::NoteAtts(int type)
{
    auto& atts = m_noteAtts[type];
    if (!atts) {
        const CStyleSheet* sheet = m_story.GetStyleSheet();
        atts.reset(sheet ? sheet->GetNoteAtts(type) : nullptr);
        if (!atts) {
            CRoot* root = m_layout.GetRoot();
            atts = root && root->GetFactory() ? root->GetFactory()->NewNoteAtts(type)
                                              : Kernel::CPtr<CNoteAtts>(new CNoteAtts(type));
        }
    }
    return *atts;
}

CNotePlacer::Note CComposer::ComposeNote(const CGlyphNote& note, double left, double right) const
{
    CNotePlacer::Note placed;
    placed.note.reset(&note);
    CStory* body = note.GetBody();
    // A body outside the root has no styles to lay it out with.
    if (!body || !body->GetRoot() || !body->GetStyleSheet())
        return placed;
    placed.body = body;
    // The mark hangs before the body's first line, in the look of its first character.
    CParagraphCache& cache = body->GetParagraphCache();
    const CParagraphCache::Entry first = cache.Get(*body, 0, m_unitsPerInch);
    Kernel::CPtr<const CShapedParagraph> mark;
    double markWidth = 0;
    double markRoom = 0;
    if (first.firstAtts) {
        mark = cache.GetMarker(note.GetExpandText(), first.firstAtts, *first.para, m_unitsPerInch);
        for (double advance : mark->GetAdvances())
            markWidth += advance;
        if (!mark->GetItems().empty())
            markRoom = markWidth + mark->GetItems().front().size / 4;
    }
    // The body is laid out by a layout of its own that lives for this
    // composition only (it shows no notes, so notes in notes stop here).
    Kernel::CPtr<CLayout> layout(new CLayout);
    layout->SetComposeTarget(m_layout.GetComposeTarget());
    for (int option : {CLayout::kShowFieldDescription, CLayout::kShowIndex, CLayout::kShowVariable, CLayout::kShowMarks})
        layout->Set(option, m_layout.Get(option));
    Kernel::CPtr<CColumn> column(new CColumn);
    column->SetArea(CRect(int32_t(std::lround(left + markRoom)), 0, int32_t(std::lround(right)), kNoteBodyHeight));
    layout->AppendColumn(column.get());
    placed.bodyLeft = column->GetArea().left;
    placed.bodyRight = column->GetArea().right;
    body->AppendLayout(layout.get());
    CComposer(*layout).Run();
    body->RemoveLayout(layout.get());
    placed.lines = column->GetLines();
    if (!placed.lines.empty()) {
        if (mark)
            for (CLineRun& run : MarkerRuns(*mark, left, placed.lines.front().start, m_unitsPerInch)) {
                run.marker = true;
                placed.lines.front().markRuns.push_back(std::move(run));
            }
        placed.bottom = placed.lines.back().bottom;
    }
    return placed;
}

void CComposer::AddFootnotes(const CColumn& column, const std::vector<CLine>& lines, size_t from)
{
    const CRect& area = column.GetArea();
    for (size_t i = from; i < lines.size(); ++i)
        for (auto it = m_story.GetPlaceHolders().lower_bound(lines[i].start);
             it != m_story.GetPlaceHolders().end() && it->first < lines[i].end; ++it)
            if (const auto* note = dynamic_cast<const CGlyphNote*>(it->second.get());
                note && note->GetNoteType() == CNoteAtts::kFootnote)
                m_footnotes.push_back(ComposeNote(*note, area.left, area.right));
}

double CComposer::FootnoteRoom() const
{
    if (m_footnotes.empty())
        return 0;
    double height = m_noteGap;
    for (const CNotePlacer::Note& note : m_footnotes)
        height += note.bottom - note.top;
    return height;
}

void CComposer::PlaceNotes(CColumn& column, const std::vector<CLine>& lines, bool textEnded)
{
    const CRect& area = column.GetArea();
    Kernel::CPtr<CNotePlacer> placer(new CNotePlacer);
    // Footnotes stack up from the column's foot.
    double footTop = area.bottom;
    if (!m_footnotes.empty()) {
        footTop = area.bottom - FootnoteRoom() + m_noteGap;
        placer->AddSeparator(NoteAtts(CNoteAtts::kFootnote).GetInitialLine(), footTop - m_noteGap / 2);
        double y = footTop;
        for (CNotePlacer::Note& note : m_footnotes) {
            const double height = note.bottom - note.top;
            MoveLinesDown(note.lines, y);
            note.top = y;
            note.bottom = y += height;
            placer->AddNote(std::move(note));
        }
        footTop -= m_noteGap;
    }
    m_footnotes.clear();
    // Endnotes follow the text, each whole where it fits; the first one in
    // an empty column is placed whatever its height, so that they move on.
    if (textEnded && !m_endnotes.empty()) {
        double y = lines.empty() ? area.top : lines.back().bottom + m_noteGap;
        bool placed = false;
        while (!m_endnotes.empty()) {
            CNotePlacer::Note note = ComposeNote(*m_endnotes.front(), area.left, area.right);
            const double height = note.bottom - note.top;
            if (y + height > footTop + kEpsilon && (placed || !lines.empty() || !placer->GetNotes().empty()))
                break;
            // A rule parts them from the text above them.
            if (!placed && !lines.empty())
                placer->AddSeparator(NoteAtts(CNoteAtts::kEndnote).GetInitialLine(), y - m_noteGap / 2);
            MoveLinesDown(note.lines, y);
            note.top = y;
            note.bottom = y += height;
            placer->AddNote(std::move(note));
            m_endnotes.pop_front();
            placed = true;
        }
    }
    if (!placer->GetNotes().empty())
        column.SetNotePlacer(placer.get());
}

size_t CComposer::Fit(const CParagraphCache::Entry& entry, size_t from, double left, double width, double columnLeft,
                      std::vector<double>& tabAdvances, std::vector<wchar_t>& tabLeaders) const
{
    const CShapedParagraph& shaped = *entry.shaped;
    const std::vector<double>& advances = shaped.GetAdvances();
    const wchar_t* text = m_story.GetText().data() + entry.start;
    const size_t length = entry.length;
    tabAdvances.clear();
    tabLeaders.clear();
    double used = 0;
    size_t lastBreak = from;
    size_t tabsAtBreak = 0;
    for (size_t i = from; i < length; ++i) {
        if (i > from) {
            const auto kind = shaped.BreakBefore(i);
            if (kind == CShapedParagraph::kHardBreak)
                return i;
            if (kind == CShapedParagraph::kSoftBreak) {
                lastBreak = i;
                tabsAtBreak = tabAdvances.size();
            }
        }
        double advance = advances[i];
        if (text[i] == kTab) {
            const double x = left + used - columnLeft;
            const CParaAtts::Tab stop = entry.para->NextTab(x, m_unitsPerInch);
            double following = 0;
            for (size_t j = i + 1; j < length && text[j] != kTab && shaped.BreakBefore(j) != CShapedParagraph::kHardBreak;
                 ++j)
                following += advances[j];
            const double shift = stop.kind == 'R' ? following : stop.kind == 'C' ? following / 2 : 0;
            advance = std::max(0.0, stop.position - x - shift);
            tabAdvances.push_back(advance);
            tabLeaders.push_back(stop.leader);
        }
        if (!shaped.IsSpace(i) && used + advance > width + kEpsilon && i > from) {
            if (lastBreak > from) {
                tabAdvances.resize(tabsAtBreak);
                tabLeaders.resize(tabsAtBreak);
                return lastBreak;
            }
            // No break opportunity on the line: break the word, between clusters.
            size_t end = i;
            while (end > from + 1 && advances[end] == 0 && text[end] != kTab)
                --end;
            return end;  // tabs past the end are not read
        }
        used += advance;
    }
    return length;
}

void CComposer::Metrics(const CShapedParagraph& shaped, size_t from, size_t to, double& ascent, double& descent) const
{
    ascent = descent = 0;
    bool any = false;
    const auto& items = shaped.GetItems();
    for (size_t k = from < to ? shaped.ItemAt(from) : items.size(); k < items.size() && items[k].start < to; ++k) {
        const auto& item = items[k];
        const double shift = item.atts->BaselineShiftIn(m_unitsPerInch);
        ascent = std::max(ascent, item.ascent + std::max(0.0, shift));
        descent = std::max(descent, item.descent + std::max(0.0, -shift));
        any = true;
    }
    if (!any) {
        ascent = shaped.GetEmptyAscent();
        descent = shaped.GetEmptyDescent();
    }
}

void CComposer::AddMark(CLine& line, const std::wstring& text, const Kernel::CPtr<const CGlyphAtts>& atts,
                        const CParaAtts& para, double x, size_t at)
{
    if (text.empty() || !atts)
        return;
    const auto shaped = m_cache.GetMarker(text, atts, para, m_unitsPerInch);
    for (CLineRun& run : MarkerRuns(*shaped, x, at, m_unitsPerInch))
        line.markRuns.push_back(std::move(run));
}

void CComposer::AddMarks(CLine& line, const CParagraphCache::Entry& entry, size_t from, size_t end,
                         const std::vector<wchar_t>& leaders)
{
    const CShapedParagraph& shaped = *entry.shaped;
    const wchar_t* text = m_story.GetText().data() + entry.start;
    const bool marks = m_layout.IsShowMarks();
    auto attsAt = [&](size_t i) {
        const auto& items = shaped.GetItems();
        return items.empty() ? entry.firstAtts : items[std::min(shaped.ItemAt(i), items.size() - 1)].atts;
    };
    // The width of a mark's text in the attributes.
    auto widthOf = [&](const std::wstring& mark, const Kernel::CPtr<const CGlyphAtts>& atts) {
        double width = 0;
        for (double advance : m_cache.GetMarker(mark, atts, *entry.para, m_unitsPerInch)->GetAdvances())
            width += advance;
        return width;
    };
    for (size_t i = from; i < end; ++i) {
        const size_t at = entry.start + i;
        const double left = line.charLeft[at - line.start];
        const double right = line.charRight[at - line.start];
        if (text[i] == kTab && leaders[i - from] && entry.firstAtts) {
            // As many leader characters as fill the gap, ending at the stop.
            const auto atts = attsAt(i);
            const std::wstring one(1, leaders[i - from]);
            const double each = widthOf(one, atts);
            const double gap = std::abs(right - left);
            if (each > kEpsilon && gap >= each) {
                const size_t count = std::min<size_t>(size_t(gap / each), 4096);
                AddMark(line, std::wstring(count, leaders[i - from]), atts, *entry.para,
                        std::max(left, right) - double(count) * each, at);
            }
        }
        if (!marks)
            continue;
        const wchar_t* mark = text[i] == kTab         ? L"\u2192"
                              : text[i] == kLineBreak ? L"\u21B5"
                              : shaped.IsSpace(i)     ? L"\u00B7"
                                                      : nullptr;
        if (mark) {
            const auto atts = attsAt(i);
            const double width = widthOf(mark, atts);
            // A space's dot stands in its middle; the others at the start.
            AddMark(line, mark, atts, *entry.para, text[i] == kTab || text[i] == kLineBreak ? std::min(left, right)
                                                                                             : (left + right - width) / 2,
                    at);
        }
    }
    if (marks && line.endsWithMark)
        AddMark(line, L"\u00B6", entry.length > 0 ? attsAt(entry.length - 1) : entry.firstAtts, *entry.para,
                line.charLeft.back(), line.end - 1);
}

std::vector<CLineRun> CComposer::MarkerRuns(const CShapedParagraph& marker, double left, size_t at, int unitsPerInch)
{
    std::vector<CLineRun> runs;
    double x = left;
    for (const auto& item : marker.GetItems()) {
        CLineRun run;
        run.font = item.font;
        run.atts = item.atts;
        run.size = item.size;
        run.level = item.level;
        run.start = run.end = at;
        run.left = x;
        const double shift = item.atts->BaselineShiftIn(unitsPerInch);
        for (const auto& glyph : item.glyphs) {
            run.glyphs.push_back(glyph.id);
            run.x.push_back(x + glyph.dx);
            run.y.push_back(glyph.dy + shift);
            x += glyph.advance;
        }
        run.width = x - run.left;
        runs.push_back(std::move(run));
    }
    return runs;
}

CLine CComposer::Build(const CParagraphCache::Entry& entry, size_t from, size_t end, double left, double right,
                       double top, const std::vector<double>& tabAdvances) const
{
    const CShapedParagraph& shaped = *entry.shaped;
    const CParaAtts& para = *entry.para;
    const std::vector<double>& advances = shaped.GetAdvances();
    const wchar_t* text = m_story.GetText().data() + entry.start;

    CLine line;
    line.paragraphStart = from == 0;
    line.paragraphEnd = end >= entry.length;
    line.endsWithMark = line.paragraphEnd && entry.hasMark;
    line.start = entry.start + from;
    line.end = entry.start + end + (line.endsWithMark ? 1 : 0);
    line.baseLevel = shaped.GetBaseLevel();
    line.left = left;
    line.right = right;
    line.top = top;
    line.columnBreak = end > from && text[end - 1] == kColumnBreak;
    const bool rtl = line.baseLevel & 1;

    // Trailing white space and break characters hang past the line's end.
    size_t trail = end;
    while (trail > from && (shaped.IsSpace(trail - 1) || text[trail - 1] == kLineBreak || text[trail - 1] == kColumnBreak))
        --trail;
    std::vector<double> widths(end - from);
    double textWidth = 0;
    double trailWidth = 0;
    size_t spaces = 0;
    for (size_t i = from; i < end; ++i) {
        widths[i - from] = text[i] == kTab ? tabAdvances[i - from] : advances[i];
        if (i < trail) {
            textWidth += widths[i - from];
            spaces += shaped.IsSpace(i);
        } else {
            trailWidth += widths[i - from];
        }
    }
    const double extra = (right - left) - textWidth;
    const bool lastOfParagraph = line.paragraphEnd || shaped.BreakBefore(end) == CShapedParagraph::kHardBreak;
    double offset = 0;
    switch (para.alignment) {
    case CParaAtts::kJustify:
        if (!lastOfParagraph && spaces > 0 && extra > 0) {
            for (size_t i = from; i < trail; ++i)
                if (shaped.IsSpace(i))
                    widths[i - from] += extra / double(spaces);
        } else if (rtl) {
            offset = extra;
        }
        break;
    case CParaAtts::kCentre:
        offset = extra / 2;
        break;
    case CParaAtts::kEnd:
        offset = rtl ? 0 : extra;
        break;
    case CParaAtts::kStart:
        offset = rtl ? extra : 0;
        break;
    }

    // Pieces of items, split where trailing space starts (it takes the
    // paragraph's level), then put in visual order.
    struct Slice {
        size_t from;
        size_t to;
        size_t item;
    };
    std::vector<Slice> slices;
    std::vector<UBiDiLevel> levels;
    const auto& items = shaped.GetItems();
    for (size_t k = from < end ? shaped.ItemAt(from) : items.size(); k < items.size() && items[k].start < end; ++k) {
        const size_t s = std::max(items[k].start, from);
        const size_t e = std::min(items[k].end, end);
        if (s < std::min(e, trail)) {
            slices.push_back({s, std::min(e, trail), k});
            levels.push_back(items[k].level);
        }
        if (std::max(s, trail) < e) {
            slices.push_back({std::max(s, trail), e, k});
            levels.push_back(line.baseLevel);
        }
    }
    std::vector<int32_t> order(slices.size());
    if (!slices.empty())
        ubidi_reorderVisual(levels.data(), int32_t(levels.size()), order.data());

    const size_t count = line.end - line.start;
    line.charLeft.assign(count, 0);
    line.charRight.assign(count, 0);
    line.charLevel.assign(count, line.baseLevel);
    // Hanging space sits past the text's end: on the left of a right-to-left line.
    double x = left + offset - (rtl ? trailWidth : 0);
    const double textLeft = left + offset;
    for (int32_t v : order) {
        const Slice& slice = slices[size_t(v)];
        const auto& item = items[slice.item];
        const uint8_t level = levels[size_t(v)];
        CLineRun run;
        run.font = item.font;
        run.atts = item.atts;
        run.size = item.size;
        run.level = level;
        run.start = entry.start + slice.from;
        run.end = entry.start + slice.to;
        run.left = x;
        run.object = item.object;
        for (size_t n = 0; n < slice.to - slice.from; ++n) {
            const size_t i = (level & 1) ? slice.to - 1 - n : slice.from + n;
            line.charLeft[i - from] = x;
            x += widths[i - from];
            line.charRight[i - from] = x;
            line.charLevel[i - from] = level;
        }
        run.width = x - run.left;
        const double shift = item.atts->BaselineShiftIn(m_unitsPerInch);
        size_t cluster = SIZE_MAX;
        double pen = 0;
        // Clusters rise along a left-to-right item's glyphs and fall along a
        // right-to-left one's: the slice's glyphs are one stretch of them.
        const auto& glyphs = item.glyphs;
        const bool falling = item.level & 1;
        auto firstIn = std::partition_point(glyphs.begin(), glyphs.end(), [&](const CShapedParagraph::Glyph& g) {
            return falling ? g.cluster >= slice.to : g.cluster < slice.from;
        });
        run.glyphs.reserve(size_t(glyphs.end() - firstIn));
        for (auto it = firstIn; it != glyphs.end(); ++it) {
            const auto& glyph = *it;
            if (glyph.cluster < slice.from || glyph.cluster >= slice.to)
                break;
            if (glyph.cluster != cluster) {
                cluster = glyph.cluster;
                pen = line.charLeft[cluster - from];
            }
            run.glyphs.push_back(glyph.id);
            run.x.push_back(pen + glyph.dx);
            run.y.push_back(glyph.dy + shift);
            pen += glyph.advance;
        }
        line.runs.push_back(std::move(run));
    }
    // Hanging space takes no room past the line's edges: its carets stay in the column.
    for (size_t i = trail; i < end; ++i) {
        line.charLeft[i - from] = std::clamp(line.charLeft[i - from], left, std::max(left, right));
        line.charRight[i - from] = std::clamp(line.charRight[i - from], left, std::max(left, right));
    }
    if (line.endsWithMark) {
        const double at = std::clamp(rtl ? textLeft : x, left, std::max(left, right));
        line.charLeft.back() = line.charRight.back() = at;
    }

    double ascent = 0;
    double descent = 0;
    Metrics(shaped, from, end, ascent, descent);
    const double height = std::max((ascent + descent) * para.lineSpacingPercent / 100.0, 1.0);
    line.ascent = ascent;
    line.descent = descent;
    line.baseline = top + height - descent;
    line.bottom = top + height;
    return line;
}

} // namespace Story
