#include "platform/common/props/OCXmlDirectReader.h"

#include "platform/common/props/OCClassProperty.h"
#include "platform/common/props/OCPropTextStore.h"
#include "platform/common/props/OCPropertyXml.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

enum : uint8_t {
    kSpace = 1,
    kNameStart = 2,
    kName = 4,
    kValueStop = 8, // needs a look inside an attribute value
    kTextStop = 16, // needs a look inside text
};

constexpr std::array<uint8_t, 256> MakeClasses()
{
    std::array<uint8_t, 256> cls{};
    for (int c = 0; c < 256; ++c) {
        const bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
        if (start)
            cls[c] |= kNameStart | kName;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.')
            cls[c] |= kName;
    }
    for (unsigned char c : {' ', '\t', '\n', '\r'})
        cls[c] |= kSpace;
    // Raw white space other than blanks is normalised in attribute values,
    // carriage returns everywhere: such text goes the general way, as do
    // other control characters in values (the writer gives references).
    for (unsigned char c : {'"', '\'', '&', '<'})
        cls[c] |= kValueStop;
    for (int c = 0; c < 0x20; ++c)
        cls[c] |= kValueStop;
    for (unsigned char c : {'<', '&', '\r', '\0'})
        cls[c] |= kTextStop;
    return cls;
}

constexpr std::array<uint8_t, 256> kClasses = MakeClasses();

inline uint8_t ClassOf(char c)
{
    return kClasses[static_cast<unsigned char>(c)];
}

// The scans need no bound: the text ends in a NUL (as every std::string
// does), which no class but the stops holds.
const char* SkipSpace(const char* p)
{
    while (ClassOf(*p) & kSpace)
        ++p;
    return p;
}

const char* SkipName(const char* p)
{
    while (ClassOf(*p) & kName)
        ++p;
    return p;
}

// The first byte from p on that needs a look inside an attribute value.
inline const char* ScanValue(const char* p, const char* end)
{
#if defined(__SSE2__)
    // Sixteen bytes a step: values are mostly short, but type lists and
    // texts are not.
    const __m128i quote = _mm_set1_epi8('"'), apostrophe = _mm_set1_epi8('\''), amp = _mm_set1_epi8('&'),
                  lt = _mm_set1_epi8('<'), control = _mm_set1_epi8(0x1F);
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, apostrophe)),
                         _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, amp), _mm_cmpeq_epi8(v, lt)),
                                      _mm_cmpeq_epi8(_mm_max_epu8(v, control), control)));
        if (const int mask = _mm_movemask_epi8(hit))
            return p + __builtin_ctz(static_cast<unsigned>(mask));
    }
#else
    (void)end;
#endif
    while (!(ClassOf(*p) & kValueStop))
        ++p;
    return p;
}

void PutUtf8(char*& out, uint32_t cp)
{
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes the reference at p ('&', ending before `end`) to out and moves both
// past it; false for anything but the predefined entities and references of
// characters other than NUL. A reference never decodes to more bytes than
// it takes.
bool DecodeReference(const char*& p, const char* end, char*& out)
{
    const char* q = p + 1;
    // The entities the writer gives, compared as one word.
    if (end - q >= 4) {
        uint32_t word;
        std::memcpy(&word, q, 4);
        const auto is = [](uint32_t w, const char (&name)[5], uint32_t mask) {
            uint32_t n;
            std::memcpy(&n, name, 4);
            return (w & mask) == (n & mask);
        };
        constexpr uint32_t three = std::endian::native == std::endian::little ? 0x00FFFFFF : 0xFFFFFF00;
        char c = 0;
        int length = 0;
        if (is(word, "lt;_", three))
            c = '<', length = 3;
        else if (is(word, "gt;_", three))
            c = '>', length = 3;
        else if (is(word, "amp;", ~0u))
            c = '&', length = 4;
        if (length) {
            *out++ = c;
            p = q + length;
            return true;
        }
    }
    const auto entity = [&](std::string_view name, char c) {
        if (static_cast<size_t>(end - q) < name.size() || std::memcmp(q, name.data(), name.size()) != 0)
            return false;
        *out++ = c;
        p = q + name.size();
        return true;
    };
    switch (q == end ? '\0' : *q) {
    case 'l': return entity("lt;", '<');
    case 'g': return entity("gt;", '>');
    case 'a': return entity("amp;", '&') || entity("apos;", '\'');
    case 'q': return entity("quot;", '"');
    case '#': break;
    default: return false;
    }
    ++q;
    uint32_t base = 10;
    if (q != end && *q == 'x') {
        base = 16;
        ++q;
    }
    uint32_t cp = 0;
    int digits = 0;
    for (; q != end && *q != ';'; ++q) {
        const char c = *q;
        uint32_t d = c >= '0' && c <= '9' ? c - '0' : (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10 : 99;
        if (d >= base || ++digits > 8)
            return false;
        cp = cp * base + d;
    }
    if (q == end || digits == 0 || cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    PutUtf8(out, cp);
    p = q + 1;
    return true;
}

} // namespace

OCXmlDirectReader::OCXmlDirectReader(std::shared_ptr<OCPropTextStore> store, OCClassPropertySession* session)
    : m_store(std::move(store)), m_session(session), m_builder(m_error, m_store)
{
}

bool OCXmlDirectReader::ReadDecodedValue(char quote, const char* start, const char*& p, const char* end,
                                         std::string_view& value)
{
    // The value's end first: decoding only shrinks the text, so it can go
    // straight into the store.
    const char* close = p;
    bool references = false;
    while (*close != quote) {
        if (*close == '&')
            references = true;
        else if (*close != '"' && *close != '\'')
            return false;
        close = ScanValue(close + 1, end);
    }
    p = close + 1;
    const size_t size = static_cast<size_t>(close - start);
    if (!references) {
        value = {start, size};
        return true;
    }
#if defined(__SSE2__)
    // Copied sixteen bytes a step, reading on past the value within the text
    // (which a NUL ends) and writing into slack that is given back after.
    constexpr size_t kSlack = 16;
#else
    constexpr size_t kSlack = 0;
#endif
    char* const decoded = static_cast<char*>(m_store->Allocate(size + kSlack, 1));
    char* out = decoded;
    for (const char* q = start; q != close;) {
        if (*q == '&') {
            if (!DecodeReference(q, close, out))
                return false;
            continue;
        }
#if defined(__SSE2__)
        if (end - q >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
            unsigned stops = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('&'))));
            if (const size_t left = static_cast<size_t>(close - q); left < 16)
                stops |= 1u << left;
            const size_t n = stops ? static_cast<size_t>(__builtin_ctz(stops)) : 16;
            q += n;
            out += n;
            continue;
        }
#endif
        while (q != close && *q != '&')
            *out++ = *q++;
    }
    m_store->Shrink(decoded, size + kSlack, static_cast<size_t>(out - decoded));
    value = {decoded, static_cast<size_t>(out - decoded)};
    return true;
}

bool OCXmlDirectReader::ReadText(const char*& p, const char* end, std::string& text, bool& hasText)
{
    const char* run = p;
    for (;;) {
        while (!(ClassOf(*p) & kTextStop))
            ++p;
        const char c = *p;
        if (p != run) {
            text.append(run, p);
            hasText = true;
        }
        if (c == '<')
            return true;
        char decoded[4];
        char* out = decoded;
        if (c != '&' || !DecodeReference(p, end, out))
            return false;
        text.append(decoded, out);
        hasText = true;
        run = p;
    }
}

// p is at the '<' of a start tag; moves past the tag, opening a frame unless
// the element is empty.
bool OCXmlDirectReader::ReadStartTag(const char*& p, const char* end, std::unique_ptr<OCClassProperty>& root)
{
    ++p;
    const char* nameStart = p;
    if (p == end || !(ClassOf(*p) & kNameStart))
        return false;
    p = SkipName(p);
    const std::string_view name(nameStart, static_cast<size_t>(p - nameStart));
    m_builder.Start();
    for (size_t index = 0;; ++index) {
        std::string_view key;
        char quote = '"';
        // Siblings mostly repeat the previous element's names in the
        // writer's form ( name="): taken whole when they do.
        if (index < m_keys.size()) {
            const std::string_view expected = m_keys[index]; // name="
            const size_t n = expected.size();
            if (n != 0 && static_cast<size_t>(end - p) > n && p[0] == ' ' && OCXmlNodeBuilder::SameBytes(p + 1, expected.data(), n)) {
                key = {p + 1, n - 2};
                p += n;
            }
        }
        if (key.empty()) {
            const char* before = p;
            p = SkipSpace(p);
            if (p == end)
                return false;
            if (*p == '>' || *p == '/')
                break;
            if (p == before || !(ClassOf(*p) & kNameStart))
                return false; // attributes are set apart by white space
            const char* keyStart = p;
            p = SkipName(p);
            key = {keyStart, static_cast<size_t>(p - keyStart)};
            p = SkipSpace(p);
            if (p == end || *p != '=')
                return false;
            p = SkipSpace(p + 1);
            quote = *p;
            if (quote != '"' && quote != '\'')
                return false;
            // Only the writer's form is looked for next time.
            const std::string_view written =
                key.data() + key.size() + 1 == p && p[-1] == '=' && quote == '"'
                    ? std::string_view(key.data(), key.size() + 2)
                    : std::string_view();
            if (index < m_keys.size())
                m_keys[index] = written;
            else
                m_keys.push_back(written);
        }
        // Most values hold nothing to decode: they stay in the text.
        const char* start = p + 1;
        p = ScanValue(start, end);
        std::string_view value;
        if (*p == quote)
            value = {start, static_cast<size_t>(p++ - start)};
        else if (!ReadDecodedValue(quote, start, p, end, value))
            return false;
        m_builder.AddAttribute(key, value, true);
    }
    const bool empty = *p == '/';
    if (empty && (end - p < 2 || p[1] != '>'))
        return false;
    p += empty ? 2 : 1;

    if (!m_frames.empty() && OCXmlNodeBuilder::IsOddAttributeElement(name))
        return empty && m_builder.ApplyOddAttribute(*m_frames.back().node);

    const size_t depth = m_frames.size();
    if (depth > static_cast<size_t>(OCPropertyXml::kMaxDepth))
        return false;
    OCClassProperty* node;
    // Nodes live in the store with the text.
    std::unique_ptr<OCClassProperty> made = OCClassProperty::CreateIn(*m_store, m_store, m_session);
    if (depth == 0) {
        root = std::move(made);
        node = root.get();
    } else {
        node = m_frames.back().node->AppendChild(std::move(made));
    }
    if (!m_builder.Apply(name, *node))
        return false;
    if (!node->IsPopulated())
        return empty; // a fork placeholder has no content
    if (empty) // no text, which matters only with a text mode
        return m_builder.TextMode().empty() || m_builder.ApplyText(*node, m_builder.TextMode(), {}, false);
    m_frames.push_back({node, name, m_builder.TextMode(), false});
    if (m_texts.size() <= depth)
        m_texts.resize(depth + 1);
    m_texts[depth].clear();
    return true;
}

std::unique_ptr<OCClassProperty> OCXmlDirectReader::Read()
{
    std::unique_ptr<OCClassProperty> root = ReadTree();
    m_store->Seal();
    return root;
}

std::unique_ptr<OCClassProperty> OCXmlDirectReader::ReadTree()
{
    const std::string_view text = m_store->Text();
    const char* p = text.data();
    const char* const end = p + text.size();
    // The declaration, only as the very first thing.
    constexpr std::string_view kDeclaration = "<?xml";
    if (text.size() > kDeclaration.size() && text.starts_with(kDeclaration) &&
        (ClassOf(text[kDeclaration.size()]) & kSpace)) {
        const char* q = p + kDeclaration.size();
        for (; end - q >= 2 && !(q[0] == '?' && q[1] == '>'); ++q)
            if (*q == '<' || *q == '>' || *q == '\0')
                return nullptr;
        if (end - q < 2)
            return nullptr;
        p = q + 2;
    }
    p = SkipSpace(p);
    if (p == end || *p != '<')
        return nullptr;

    std::unique_ptr<OCClassProperty> root;
    m_frames.clear();
    do {
        if (!ReadStartTag(p, end, root))
            return nullptr;
        // Text and end tags up to the next start tag.
        while (!m_frames.empty()) {
            Frame& frame = m_frames.back();
            std::string& frameText = m_texts[m_frames.size() - 1];
            if (!ReadText(p, end, frameText, frame.hasText) || end - p < 2)
                return nullptr;
            if (p[1] != '/') {
                if (p[1] == '!' || p[1] == '?')
                    return nullptr;
                break;
            }
            p += 2;
            const std::string_view name = frame.name;
            if (static_cast<size_t>(end - p) < name.size() || std::memcmp(p, name.data(), name.size()) != 0)
                return nullptr;
            p = SkipSpace(p + name.size());
            if (p == end || *p != '>')
                return nullptr;
            ++p;
            if (!m_builder.ApplyText(*frame.node, frame.textMode, frameText, frame.hasText))
                return nullptr;
            m_frames.pop_back();
        }
    } while (!m_frames.empty());
    return SkipSpace(p) == end ? std::move(root) : nullptr;
}
