#include "platform/story/CStory.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/story/CAnchorPos.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CGlyphPlaceHolder.h"
#include "platform/story/CParagraphCache.h"
#include "platform/story/CRoot.h"

#include <atomic>
#include <algorithm>

namespace Story {

VT_IMPLEMENT_SERIAL(CStory, CObject, VERSIONABLE_SCHEMA | 3)

namespace {

const wchar_t kTextKey[] = L"Text";
const wchar_t kRunKey[] = L"Run";
const wchar_t kStartKey[] = L"Start";
const wchar_t kParaKey[] = L"Para";
const wchar_t kDirectionKey[] = L"Direction";
const wchar_t kObjectKey[] = L"Object";
const wchar_t kAtKey[] = L"At";
const wchar_t kClassKey[] = L"Class";
constexpr int kFirstSchema = 1;  // before the direction
constexpr int kObjectsSchema = 3; // notes, index marks, anchors and fields stored too
const wchar_t kObjectFork[] = L"object";

// A text offset written with WriteCount. Unlike a count it is not bounded by
// the bytes left: a style change late in a long text is a large offset
// followed by a short record. The text's own checks bound it.
uint64_t ReadOffset(CArchive& ar)
{
    uint16_t small = 0;
    ar >> small;
    if (small != 0xFFFF)
        return small;
    uint32_t middle = 0;
    ar >> middle;
    if (middle != 0xFFFFFFFFu)
        return middle;
    uint64_t large = 0;
    ar >> large;
    return large;
}

// Whether an object read from a file may stand at `at` of the text.
bool IsObjectPlace(const std::wstring& text, int64_t at)
{
    return at >= 0 && size_t(at) < text.size() && text[size_t(at)] == CGlyphPlaceHolder::kCharacter;
}

// The object of a stored class with its settings read from `node`; null for a
// class this program does not know or settings that do not read.
Kernel::CPtr<CGlyphPlaceHolder> ReadObject(const std::string& name, IClassProperty* node)
{
    Kernel::CPtr<CGlyphPlaceHolder> object = CGlyphPlaceHolder::Create(name);
    if (object && node && object->ReadProperties(node))
        return object;
    return {};
}

std::wstring WithParagraphEnds(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\r') {
            out.push_back(text[i]);
            continue;
        }
        out.push_back(CStory::kParagraphEnd);
        if (i + 1 < text.size() && text[i + 1] == L'\n')
            ++i;
    }
    return out;
}

template <class T>
Kernel::CPtr<const T> Merged(const Kernel::CPtr<const T>& base, const T& change)
{
    Kernel::CPtr<T> merged(new T(*base));
    merged->Merge(change);
    return merged;
}

template <class T>
bool SameAtts(const Kernel::CPtr<const T>& a, const Kernel::CPtr<const T>& b)
{
    return a == b || *a == *b;
}

// The paragraph starts of a text, 0 first.
std::vector<size_t> ParagraphStarts(const std::wstring& text)
{
    std::vector<size_t> starts{0};
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == CStory::kParagraphEnd)
            starts.push_back(i + 1);
    return starts;
}

} // namespace

CStory::CStory()
{
    m_runs.push_back({0, Kernel::CPtr<const CGlyphAttsDelta>(new CGlyphAttsDelta)});
    m_paragraphs.push_back({0, ParaAtts(new CParaAttsDelta)});
}

CStory::~CStory()
{
    for (const auto& layout : m_layouts)
        layout->m_story = nullptr;
    for (CAnchorPos* anchor : m_anchors)
        anchor->m_story = nullptr;
}

CParagraphCache& CStory::GetParagraphCache() const
{
    if (!m_cache)
        m_cache = std::make_unique<CParagraphCache>();
    return *m_cache;
}

void CStory::Changed(size_t from, size_t toBefore, long delta)
{
    for (const auto& layout : m_layouts)
        layout->NoteEdit(from, toBefore, delta);
    // The layouts that place this note's body lay their text out again.
    if (!m_noteGlyph || !m_root)
        return;
    for (size_t i = 0; i < m_root->GetStoryCount(); ++i) {
        CStory* holder = m_root->GetStory(i);
        if (holder == this)
            continue;
        for (const auto& [offset, object] : holder->m_objects)
            if (object.get() == static_cast<const CGlyphPlaceHolder*>(m_noteGlyph)) {
                for (const auto& layout : holder->m_layouts)
                    if (layout->IsShowNotes())
                        layout->Invalidate();
                return;
            }
    }
}

int CStory::GetIndex() const
{
    return m_root ? m_root->IndexOf(this) : -1;
}

Kernel::CPtr<CStory> CStory::Clone() const
{
    // A class that cannot be made by name copies as an engine story.
    std::unique_ptr<CObject> made = GetRuntimeClass()->CreateObject();
    Kernel::CPtr<CStory> copy(made ? static_cast<CStory*>(made.release()) : new CStory);
    copy->m_text = m_text;
    copy->m_runs = m_runs;
    copy->m_paragraphs = m_paragraphs;
    copy->m_styleSheet = m_styleSheet;
    copy->m_direction = m_direction;
    // Objects of stored classes (fields) are copied through their settings;
    // those the host keeps itself are the host's to copy.
    for (const auto& [offset, object] : m_objects) {
        const std::string name = object->GetStoredClassName();
        if (name.empty())
            continue;
        auto session = OCClassPropertySession::Create();
        IClassProperty* node = session->GetFork(kObjectFork, true);
        if (node && object->WriteProperties(node))
            if (Kernel::CPtr<CGlyphPlaceHolder> field = ReadObject(name, node))
                copy->m_objects[offset] = field;
    }
    return copy;
}

uint64_t CStory::NextTextStamp()
{
    static std::atomic<uint64_t> next{1};
    return next++;
}

void CStory::SetText(std::wstring_view text)
{
    const Kernel::CPtr<const CGlyphAttsDelta> glyph = m_runs.front().atts;
    const ParaAtts para = m_paragraphs.front().atts;
    m_text = WithParagraphEnds(text);
    m_textStamp = NextTextStamp();
    m_objects.clear();
    m_runs.assign(1, {0, glyph});
    m_paragraphs.clear();
    for (size_t start : ParagraphStarts(m_text))
        m_paragraphs.push_back({start, para});
    for (CAnchorPos* anchor : m_anchors)
        anchor->m_offset = std::min(anchor->m_offset, m_text.size());
    Changed(0, SIZE_MAX, 0);
}

bool CStory::InsertText(size_t pos, std::wstring_view raw)
{
    if (pos > m_text.size())
        return false;
    const std::wstring text = WithParagraphEnds(raw);
    const size_t n = text.size();
    if (n == 0)
        return true;
    // The run holding the glyph before `pos` grows; so does the first run at 0.
    const size_t firstMoved = std::max<size_t>(pos, 1);
    for (GlyphRun& run : m_runs)
        if (run.start >= firstMoved)
            run.start += n;

    const size_t holder = ParagraphIndex(pos);
    for (size_t i = holder + 1; i < m_paragraphs.size(); ++i)
        m_paragraphs[i].start += n;
    std::vector<Paragraph> added;
    for (size_t i = 0; i < n; ++i)
        if (text[i] == kParagraphEnd)
            added.push_back({pos + i + 1, m_paragraphs[holder].atts});
    m_paragraphs.insert(m_paragraphs.begin() + holder + 1, added.begin(), added.end());
    m_text.insert(pos, text);
    m_textStamp = NextTextStamp();
    MoveObjects(pos, pos, n);
    // Anchors stay on their character.
    for (CAnchorPos* anchor : m_anchors)
        if (anchor->m_offset >= pos)
            anchor->m_offset += n;
    Changed(pos, pos, long(n));
    return true;
}

bool CStory::DeleteText(size_t from, size_t to)
{
    if (from > to || to > m_text.size())
        return false;
    if (from == to)
        return true;
    const size_t n = to - from;
    auto map = [&](size_t x) { return x <= from ? x : (x >= to ? x - n : from); };

    std::vector<GlyphRun> runs;
    for (size_t i = 0; i < m_runs.size(); ++i) {
        const size_t start = map(m_runs[i].start);
        const size_t end = map(i + 1 < m_runs.size() ? m_runs[i + 1].start : m_text.size());
        if (end <= start)
            continue;
        if (!runs.empty() && SameAtts(runs.back().atts, m_runs[i].atts))
            continue;
        runs.push_back({start, m_runs[i].atts});
    }
    // With every glyph gone, new text takes what the first removed one had.
    if (runs.empty())
        runs.push_back({0, GetGlyphAtts(from)});

    std::vector<Paragraph> paragraphs;
    for (const Paragraph& para : m_paragraphs) {
        if (para.start > from && para.start <= to)
            continue;  // its paragraph end was removed: joined to the one before
        paragraphs.push_back({para.start > to ? para.start - n : para.start, para.atts});
    }

    m_text.erase(from, n);
    m_textStamp = NextTextStamp();
    MoveObjects(from, to, 0);
    m_runs = std::move(runs);
    m_paragraphs = std::move(paragraphs);
    for (CAnchorPos* anchor : m_anchors)
        anchor->m_offset = map(anchor->m_offset);
    Changed(from, to, -long(n));
    return true;
}

bool CStory::ApplyDelta(size_t from, size_t to, const CGlyphAttsDelta& change)
{
    if (from > to || to > m_text.size())
        return false;
    if (from == to) {
        if (!m_text.empty())
            return false;
        m_runs.front().atts = Merged(m_runs.front().atts, change);
        Changed(0, 0, 0);
        return true;
    }
    SplitRunAt(from);
    SplitRunAt(to);
    for (size_t i = RunIndex(from); i < m_runs.size() && m_runs[i].start < to; ++i)
        m_runs[i].atts = Merged(m_runs[i].atts, change);
    JoinEqualRuns();
    Changed(from, to, 0);
    return true;
}

bool CStory::ApplyDelta(size_t from, size_t to, const CParaAttsDelta& change)
{
    if (from > to || to > m_text.size())
        return false;
    const size_t last = ParagraphIndex(to > from ? to - 1 : from);
    for (size_t i = ParagraphIndex(from); i <= last; ++i)
        m_paragraphs[i].atts = Merged(m_paragraphs[i].atts, change);
    Changed(m_paragraphs[ParagraphIndex(from)].start, last + 1 < m_paragraphs.size() ? m_paragraphs[last + 1].start : m_text.size(), 0);
    return true;
}

void CStory::MoveObjects(size_t from, size_t to, size_t inserted)
{
    std::map<size_t, Kernel::CPtr<CGlyphPlaceHolder>> moved;
    for (auto& [offset, object] : m_objects) {
        if (offset >= from && offset < to)
            continue;  // its character went
        moved.emplace(offset >= to ? offset - (to - from) + inserted : offset, std::move(object));
    }
    m_objects = std::move(moved);
}

bool CStory::InsertPlaceHolder(size_t pos, CGlyphPlaceHolder* object)
{
    if (!object || !InsertText(pos, std::wstring(1, CGlyphPlaceHolder::kCharacter)))
        return false;
    m_objects[pos].reset(object);
    return true;
}

CGlyphPlaceHolder* CStory::GetPlaceHolder(size_t offset) const
{
    auto it = m_objects.find(offset);
    return it == m_objects.end() ? nullptr : it->second.get();
}

CStory::Fragment CStory::Copy(size_t from, size_t to) const
{
    Fragment piece;
    if (from >= to || to > m_text.size())
        return piece;
    piece.text = m_text.substr(from, to - from);
    for (size_t i = RunIndex(from); i < m_runs.size() && m_runs[i].start < to; ++i)
        piece.runs.push_back({m_runs[i].start > from ? m_runs[i].start - from : 0, m_runs[i].atts});
    for (size_t i = ParagraphIndex(from) + 1; i < m_paragraphs.size() && m_paragraphs[i].start <= to; ++i)
        piece.paraAtts.push_back(m_paragraphs[i].atts);
    piece.firstParaAtts = m_paragraphs[ParagraphIndex(from)].atts;
    for (auto it = m_objects.lower_bound(from); it != m_objects.end() && it->first < to; ++it)
        piece.objects.emplace_back(it->first - from, it->second);
    return piece;
}

Kernel::CPtr<CStory> CStory::FromFragment(const Fragment& piece)
{
    Kernel::CPtr<CStory> story(new CStory);
    story->Insert(0, piece);
    if (piece.firstParaAtts)
        story->m_paragraphs.front().atts = piece.firstParaAtts;
    return story;
}

bool CStory::Insert(size_t pos, const Fragment& piece)
{
    if (pos > m_text.size())
        return false;
    const size_t n = piece.text.size();
    if (n == 0)
        return true;
    // The text alone first; the piece is already in paragraph-end form.
    InsertText(pos, piece.text);
    if (!piece.runs.empty()) {
        SplitRunAt(pos);
        SplitRunAt(pos + n);
        auto first = std::lower_bound(m_runs.begin(), m_runs.end(), pos,
                                      [](const GlyphRun& run, size_t p) { return run.start < p; });
        auto last = std::lower_bound(first, m_runs.end(), pos + n,
                                     [](const GlyphRun& run, size_t p) { return run.start < p; });
        std::vector<GlyphRun> shifted;
        for (const GlyphRun& run : piece.runs)
            if (run.start < n)
                shifted.push_back({pos + run.start, run.atts});
        if (!shifted.empty())
            shifted.front().start = pos;
        m_runs.insert(m_runs.erase(first, last), shifted.begin(), shifted.end());
        JoinEqualRuns();
    }
    const size_t holder = ParagraphIndex(pos);
    // Paragraphs that start inside the piece take its attributes; the one
    // right after it is the rest of the paragraph it landed in, and keeps its own.
    for (size_t k = 0; k < piece.paraAtts.size() && holder + 1 + k < m_paragraphs.size(); ++k)
        if (m_paragraphs[holder + 1 + k].start < pos + n)
            m_paragraphs[holder + 1 + k].atts = piece.paraAtts[k];
    for (const auto& [offset, object] : piece.objects)
        if (offset < n && m_text[pos + offset] == CGlyphPlaceHolder::kCharacter)
            m_objects[pos + offset] = object;
    // Whole paragraphs put in at a paragraph's start keep their own attributes.
    if (piece.firstParaAtts && m_paragraphs[holder].start == pos && piece.text.back() == kParagraphEnd)
        m_paragraphs[holder].atts = piece.firstParaAtts;
    Changed(pos, pos + n, 0);
    return true;
}

CStory::AttsState CStory::GetAttsState() const
{
    AttsState state;
    state.runs = m_runs;
    for (const Paragraph& para : m_paragraphs)
        state.paraAtts.push_back(para.atts);
    return state;
}

bool CStory::RestoreAttsState(const AttsState& state)
{
    if (state.paraAtts.size() != m_paragraphs.size() || state.runs.empty() || state.runs.front().start != 0
        || state.runs.back().start >= std::max<size_t>(m_text.size(), 1))
        return false;
    m_runs = state.runs;
    for (size_t i = 0; i < m_paragraphs.size(); ++i)
        m_paragraphs[i].atts = state.paraAtts[i];
    Changed(0, SIZE_MAX, 0);
    return true;
}

Kernel::CPtr<const CGlyphAttsDelta> CStory::GetGlyphAtts(size_t pos) const
{
    return m_runs[RunIndex(pos)].atts;
}

Kernel::CPtr<const CParaAttsDelta> CStory::GetParaAtts(size_t pos) const
{
    return m_paragraphs[ParagraphIndex(pos)].atts;
}

size_t CStory::RunIndex(size_t pos) const
{
    if (!m_text.empty())
        pos = std::min(pos, m_text.size() - 1);
    auto it = std::upper_bound(m_runs.begin(), m_runs.end(), pos,
                               [](size_t p, const GlyphRun& run) { return p < run.start; });
    return size_t(it - m_runs.begin()) - 1;
}

size_t CStory::ParagraphIndex(size_t pos) const
{
    auto it = std::upper_bound(m_paragraphs.begin(), m_paragraphs.end(), pos,
                               [](size_t p, const Paragraph& para) { return p < para.start; });
    return size_t(it - m_paragraphs.begin()) - 1;
}

void CStory::SplitRunAt(size_t pos)
{
    if (pos == 0 || pos >= m_text.size())
        return;
    const size_t i = RunIndex(pos);
    if (m_runs[i].start != pos)
        m_runs.insert(m_runs.begin() + i + 1, GlyphRun{pos, m_runs[i].atts});
}

void CStory::JoinEqualRuns()
{
    auto last = std::unique(m_runs.begin(), m_runs.end(),
                            [](const GlyphRun& a, const GlyphRun& b) { return SameAtts(a.atts, b.atts); });
    m_runs.erase(last, m_runs.end());
}

bool CStory::RemoveFromRoot()
{
    return m_root && m_root->Remove(this);
}

bool CStory::AppendLayout(CLayout* layout)
{
    if (!layout || layout->m_story)
        return false;
    layout->m_story = this;
    m_layouts.emplace_back(layout);
    return true;
}

bool CStory::RemoveLayout(CLayout* layout)
{
    auto it = std::find(m_layouts.begin(), m_layouts.end(), layout);
    if (it == m_layouts.end())
        return false;
    layout->m_story = nullptr;
    m_layouts.erase(it);
    return true;
}

bool CStory::IsEqual(const CStory& other) const
{
    if (m_text != other.m_text || m_direction != other.m_direction || m_runs.size() != other.m_runs.size() ||
        m_paragraphs.size() != other.m_paragraphs.size())
        return false;
    for (size_t i = 0; i < m_runs.size(); ++i)
        if (m_runs[i].start != other.m_runs[i].start || !SameAtts(m_runs[i].atts, other.m_runs[i].atts))
            return false;
    for (size_t i = 0; i < m_paragraphs.size(); ++i)
        if (!SameAtts(m_paragraphs[i].atts, other.m_paragraphs[i].atts))
            return false;
    return true;
}

bool CStory::Adopt(std::wstring text, std::vector<GlyphRun> runs, std::vector<ParaAtts> paraAtts)
{
    if (runs.empty() || runs.front().start != 0)
        return false;
    for (size_t i = 1; i < runs.size(); ++i)
        if (runs[i].start <= runs[i - 1].start || runs[i].start >= text.size())
            return false;
    const std::vector<size_t> starts = ParagraphStarts(text);
    if (paraAtts.size() != starts.size())
        return false;
    std::vector<Paragraph> paragraphs;
    paragraphs.reserve(starts.size());
    for (size_t i = 0; i < starts.size(); ++i)
        paragraphs.push_back({starts[i], std::move(paraAtts[i])});
    m_text = std::move(text);
    m_textStamp = NextTextStamp();
    m_objects.clear();
    m_runs = std::move(runs);
    m_paragraphs = std::move(paragraphs);
    JoinEqualRuns();
    for (CAnchorPos* anchor : m_anchors)
        anchor->m_offset = std::min(anchor->m_offset, m_text.size());
    Changed(0, SIZE_MAX, 0);
    return true;
}

void CStory::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar << m_text;
        ar.WriteCount(m_runs.size());
        for (const GlyphRun& run : m_runs) {
            ar.WriteCount(run.start);
            // Storing only reads the change.
            const_cast<CGlyphAttsDelta&>(*run.atts).Serialize(ar);
        }
        ar.WriteCount(m_paragraphs.size());
        for (const Paragraph& para : m_paragraphs)
            const_cast<CParaAttsDelta&>(*para.atts).Serialize(ar);
        ar << static_cast<uint8_t>(m_direction);
        // The archive carries the objects' settings as their property form.
        std::vector<std::pair<size_t, std::string>> objects;
        for (const auto& [offset, object] : m_objects) {
            const std::string name = object->GetStoredClassName();
            if (name.empty())
                continue;
            auto session = OCClassPropertySession::Create();
            IClassProperty* node = session->GetFork(kObjectFork, true);
            std::string xml;
            if (!node || !object->WriteProperties(node) || !WriteProperties(node, xml))
                throw CArchiveException(CArchiveException::genericException);
            objects.emplace_back(offset, name);
            objects.back().second.push_back('\0');
            objects.back().second += xml;
        }
        ar.WriteCount(objects.size());
        for (const auto& [offset, record] : objects) {
            const size_t split = record.find('\0');
            ar.WriteCount(offset);
            ar.WriteString(std::string_view(record).substr(0, split));
            ar.WriteString(std::string_view(record).substr(split + 1));
        }
        return;
    }
    if (schema < kFirstSchema || schema > kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    std::wstring text;
    ar >> text;
    // A run or paragraph takes at least a few bytes of its change.
    const uint64_t runCount = ar.ReadCount(2);
    std::vector<GlyphRun> runs;
    runs.reserve(runCount);
    for (uint64_t i = 0; i < runCount; ++i) {
        const uint64_t start = ReadOffset(ar);
        Kernel::CPtr<CGlyphAttsDelta> atts(new CGlyphAttsDelta);
        atts->Serialize(ar);
        runs.push_back({size_t(start), atts});
    }
    const uint64_t paraCount = ar.ReadCount(2);
    std::vector<ParaAtts> paraAtts;
    paraAtts.reserve(paraCount);
    for (uint64_t i = 0; i < paraCount; ++i) {
        Kernel::CPtr<CParaAttsDelta> atts(new CParaAttsDelta);
        atts->Serialize(ar);
        paraAtts.emplace_back(atts);
    }
    uint8_t direction = kLeftToRight;
    if (schema >= 2)
        ar >> direction;
    // Read whole before the story changes, so a bad record leaves it as it was.
    std::map<size_t, Kernel::CPtr<CGlyphPlaceHolder>> objects;
    if (schema >= kObjectsSchema) {
        const uint64_t objectCount = ar.ReadCount(3);
        for (uint64_t i = 0; i < objectCount; ++i) {
            const uint64_t at = ReadOffset(ar);
            std::string name, xml;
            ar.ReadString(name);
            ar.ReadString(xml);
            // As in the property form, objects of unknown classes or off their
            // character are left out.
            if (at > uint64_t(INT64_MAX) || !IsObjectPlace(text, int64_t(at)))
                continue;
            auto session = OCClassPropertySession::Create();
            IClassProperty* node = session->GetFork(kObjectFork, true);
            if (!node || !XMLReadProperties(node, xml))
                continue;
            if (Kernel::CPtr<CGlyphPlaceHolder> object = ReadObject(name, node))
                objects[size_t(at)] = object;
        }
    }
    if (direction > kRightToLeft || !Adopt(std::move(text), std::move(runs), std::move(paraAtts)))
        throw CArchiveException(CArchiveException::genericException);
    m_direction = static_cast<Direction>(direction);
    m_objects = std::move(objects);
}

bool CStory::GetProperties(IClassProperty* node) const
{
    node->AddProperty(kTextKey)->AddText(m_text);
    for (const GlyphRun& run : m_runs) {
        IClassProperty* item = node->AddProperty(kRunKey);
        item->AddAttribute(kStartKey, CVariant(static_cast<int64_t>(run.start)));
        run.atts->GetProperties(item);
    }
    for (const Paragraph& para : m_paragraphs)
        para.atts->GetProperties(node->AddProperty(kParaKey));
    if (m_direction != kLeftToRight)
        node->AddAttribute(kDirectionKey, CVariant(static_cast<int32_t>(m_direction)));
    for (const auto& [offset, object] : m_objects) {
        const std::string name = object->GetStoredClassName();
        if (name.empty())
            continue;
        IClassProperty* item = node->AddProperty(kObjectKey);
        item->AddAttribute(kAtKey, CVariant(static_cast<int64_t>(offset)));
        item->AddAttribute(kClassKey, CVariant(OCFromUtf8(name)));
        object->WriteProperties(item);
    }
    return true;
}

bool CStory::SetProperties(IClassProperty* node)
{
    std::wstring text;
    if (IClassProperty* item = node->GetChild(kTextKey))
        item->GetText(text);
    text = WithParagraphEnds(text);

    std::vector<GlyphRun> runs;
    for (IClassProperty* item : node->GetChildren(kRunKey)) {
        CVariant start;
        if (!item->GetAttribute(kStartKey, start) || !start.IsInteger() || start.ToInt64() < 0)
            return false;
        Kernel::CPtr<CGlyphAttsDelta> atts(new CGlyphAttsDelta);
        atts->SetProperties(item);
        runs.push_back({size_t(start.ToInt64()), atts});
    }
    if (runs.empty())
        runs.push_back({0, Kernel::CPtr<const CGlyphAttsDelta>(new CGlyphAttsDelta)});

    std::vector<ParaAtts> paraAtts;
    for (IClassProperty* item : node->GetChildren(kParaKey)) {
        Kernel::CPtr<CParaAttsDelta> atts(new CParaAttsDelta);
        atts->SetProperties(item);
        paraAtts.emplace_back(atts);
    }
    if (paraAtts.empty())
        paraAtts.assign(ParagraphStarts(text).size(), ParaAtts(new CParaAttsDelta));
    if (!Adopt(std::move(text), std::move(runs), std::move(paraAtts)))
        return false;
    m_direction = node->GetAttributeInt(kDirectionKey) == kRightToLeft ? kRightToLeft : kLeftToRight;
    // Objects of a class this program does not know, or that do not stand on
    // an object's character, are left out.
    for (IClassProperty* item : node->GetChildren(kObjectKey)) {
        CVariant at;
        if (!item->GetAttribute(kAtKey, at) || !at.IsInteger() || !IsObjectPlace(m_text, at.ToInt64()))
            continue;
        if (Kernel::CPtr<CGlyphPlaceHolder> object = ReadObject(OCToUtf8(item->GetAttributeStr(kClassKey)), item))
            m_objects[size_t(at.ToInt64())] = object;
    }
    return true;
}

} // namespace Story
