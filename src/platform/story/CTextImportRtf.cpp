#include "platform/story/CTextImport.h"

#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphBreak.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CStyleSheet.h"
#include "platform/story/CTextBuilder.h"
#include "platform/story/ObjectFactory.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

namespace Story::TextImport {

namespace {

// Windows-1252 where it differs from ISO 8859-1.
const wchar_t kCp1252[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                             0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                             0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

wchar_t FromCp1252(unsigned char c)
{
    return c >= 0x80 && c < 0xA0 ? kCp1252[c - 0x80] : wchar_t(c);
}

// What a group carries and hands to the groups inside it.
struct State {
    CGlyphAttsDelta glyph;
    CParaAttsDelta para;
    int skipAfterUnicode = 1;
    enum Destination { kText, kSkip, kFontTable, kStyleSheet, kFieldInstruction, kPicture } destination = kText;
};

// A picture of the text as its group gives it: PNG or JPEG bytes in hex.
struct PictureData {
    enum Kind { kOther, kPng, kJpeg } kind = kOther;
    std::string hex;
    bool tooLarge = false;
    long widthTwips = 0;
    long heightTwips = 0;
};

// Pictures beyond this many bytes are left out.
constexpr size_t kMaxPictureBytes = 32u << 20;

struct StyleDef {
    std::wstring name;
    bool character = false;
    CGlyphAttsDelta glyph;
    CParaAttsDelta para;
};

class RtfReader {
public:
    RtfReader(const std::string& data, CStyleSheet* sheet) : m_data(data), m_sheet(sheet), m_out(kMaxCharacters) {}

    bool Read(CStory::Fragment& piece, std::wstring* error)
    {
        if (m_data.compare(0, 5, "{\\rtf") != 0)
            return Fail(error, L"The file is not a Rich Text Format document.");
        m_states.push_back(State());
        while (m_at < m_data.size()) {
            const char c = m_data[m_at];
            if (c == '{') {
                if (m_states.size() >= kMaxDepth)
                    return Fail(error, L"The document nests its groups too deeply.");
                m_states.push_back(m_states.back());
                ++m_at;
            } else if (c == '}') {
                if (m_states.size() == 1)
                    return Fail(error, L"The document is damaged: it closes a group it never opened.");
                CloseGroup();
                ++m_at;
                if (m_states.size() == 1)
                    break;  // the document's own group has ended
            } else if (c == '\\') {
                ControlWord();
            } else if (c == '\r' || c == '\n') {
                ++m_at;
            } else {
                Text(FromCp1252(static_cast<unsigned char>(c)));
                ++m_at;
            }
            if (m_out.IsFull())
                return Fail(error, L"The document holds more text than can be imported.");
        }
        if (m_states.size() != 1)
            return Fail(error, L"The document is damaged: it ends before its last group is closed.");
        piece = m_out.Take();
        if (m_sheet)
            for (const auto& [number, style] : m_styles) {
                if (style.name.empty())
                    continue;
                m_sheet->AddStyle(style.name, style.character ? CStyleSheet::Kind::Character
                                                              : CStyleSheet::Kind::Paragraph);
                m_sheet->SetStyleAtts(style.name, style.glyph, style.para);
            }
        return true;
    }

private:
    bool Fail(std::wstring* error, const wchar_t* text)
    {
        if (error)
            *error = text;
        return false;
    }

    State& Top() { return m_states.back(); }

    void CloseGroup()
    {
        const State closing = m_states.back();
        m_states.pop_back();
        if (closing.destination == State::kPicture && m_states.back().destination == State::kText)
            FinishPicture();
        if (closing.destination == State::kFontTable && m_fontNumber >= 0) {
            m_fonts[m_fontNumber] = Trimmed(m_name);
            m_fontNumber = -1;
        }
        if (closing.destination == State::kStyleSheet && m_styleNumber >= 0) {
            StyleDef& style = m_styles[m_styleNumber];
            style.name = Trimmed(m_name);
            style.glyph = closing.glyph;
            style.para = closing.para;
            style.para.SetStyleName({});
            m_styleNumber = -1;
        }
        m_name.clear();
    }

    static std::wstring Trimmed(std::wstring name)
    {
        while (!name.empty() && (name.back() == L';' || name.back() == L' '))
            name.pop_back();
        while (!name.empty() && name.front() == L' ')
            name.erase(name.begin());
        return name;
    }

    void Text(wchar_t c)
    {
        switch (Top().destination) {
        case State::kText:
            m_out.Glyph() = Top().glyph;
            m_out.Add(std::wstring_view(&c, 1));
            break;
        case State::kFontTable:
        case State::kStyleSheet:
            m_name += c;
            break;
        case State::kPicture:
            if (c < 0x80 && std::isxdigit(static_cast<unsigned char>(c))) {
                if (m_picture.hex.size() < 2 * kMaxPictureBytes)
                    m_picture.hex += char(c);
                else
                    m_picture.tooLarge = true;
            }
            break;
        default:
            break;
        }
    }

    // A picture group ended in the text: the host's object for it stands there.
    void FinishPicture()
    {
        PictureData picture = std::move(m_picture);
        m_picture = {};
        ObjectFactory* factory = ObjectFactory::GetDefault();
        if (!factory || picture.kind == PictureData::kOther || picture.tooLarge || picture.hex.size() < 2)
            return;
        std::string bytes;
        bytes.reserve(picture.hex.size() / 2);
        for (size_t i = 0; i + 1 < picture.hex.size(); i += 2)
            bytes += char(std::strtol(picture.hex.substr(i, 2).c_str(), nullptr, 16));
        // Twips are 50 document units.
        ObjectDescription description;
        if (picture.widthTwips > 0 && picture.heightTwips > 0 && picture.widthTwips < (1L << 24)
            && picture.heightTwips < (1L << 24)) {
            description.width = int32_t(picture.widthTwips * 50);
            description.height = int32_t(picture.heightTwips * 50);
        }
        const wchar_t* name = picture.kind == PictureData::kPng ? L"picture.png" : L"picture.jpg";
        Kernel::CPtr<CGlyphPlaceHolder> object = factory->CreatePictureFromData(bytes, name, description);
        if (object) {
            m_out.Glyph() = Top().glyph;
            m_out.AddObject(object);
        }
    }

    void Break(wchar_t c)
    {
        if (Top().destination == State::kText) {
            m_out.Glyph() = Top().glyph;
            m_out.Add(std::wstring_view(&c, 1));
        }
    }

    void ControlWord()
    {
        ++m_at;  // the backslash
        if (m_at >= m_data.size())
            return;
        const char c = m_data[m_at];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_at;
            switch (c) {
            case '\\':
            case '{':
            case '}': Text(wchar_t(c)); break;
            case '~': Text(0x00A0); break;
            case '-': Text(0x00AD); break;
            case '_': Text(0x2011); break;
            case '*':
                // An extension readers may pass over; character styles come this way too.
                // A picture's own form is read; its older stand-in (nonshppict) is not.
                if (m_data.compare(m_at, 3, "\\cs") != 0 && m_data.compare(m_at, 8, "\\shppict") != 0)
                    Top().destination = State::kSkip;
                break;
            case '\'': {
                if (m_at + 2 <= m_data.size() && std::isxdigit(static_cast<unsigned char>(m_data[m_at]))
                    && std::isxdigit(static_cast<unsigned char>(m_data[m_at + 1]))) {
                    const long value = std::strtol(m_data.substr(m_at, 2).c_str(), nullptr, 16);
                    m_at += 2;
                    Text(FromCp1252(static_cast<unsigned char>(value)));
                }
                break;
            }
            case '\r':
            case '\n':
                if (Top().destination == State::kText)
                    EndParagraph();
                break;
            default: break;
            }
            return;
        }
        std::string word;
        while (m_at < m_data.size() && std::isalpha(static_cast<unsigned char>(m_data[m_at])) && word.size() < 32)
            word += m_data[m_at++];
        bool hasValue = false;
        long value = 0;
        bool negative = false;
        if (m_at < m_data.size() && m_data[m_at] == '-') {
            negative = true;
            ++m_at;
        }
        int digits = 0;
        while (m_at < m_data.size() && std::isdigit(static_cast<unsigned char>(m_data[m_at]))) {
            if (digits++ < 9)
                value = value * 10 + (m_data[m_at] - '0');
            hasValue = true;
            ++m_at;
        }
        if (negative)
            value = -value;
        if (m_at < m_data.size() && m_data[m_at] == ' ')
            ++m_at;  // the delimiter belongs to the word
        Apply(word, hasValue, value);
    }

    void EndParagraph()
    {
        m_out.Para() = Top().para;
        m_out.EndParagraph();
    }

    void SetStyle(CAttsDelta& delta, long number, bool character)
    {
        auto it = m_styles.find(number);
        if (Top().destination == State::kStyleSheet) {
            m_styleNumber = number;
            m_styles[number].character = character;
            return;
        }
        if (it != m_styles.end() && !it->second.name.empty())
            delta.SetStyleName(it->second.name);
    }

    void Apply(const std::string& word, bool hasValue, long value)
    {
        State& s = Top();
        const bool on = !hasValue || value != 0;
        if (word == "pict" && s.destination == State::kText) {
            s.destination = State::kPicture;
            m_picture = {};
            return;
        }
        if (s.destination == State::kPicture) {
            if (word == "pngblip")
                m_picture.kind = PictureData::kPng;
            else if (word == "jpegblip")
                m_picture.kind = PictureData::kJpeg;
            else if (word == "picwgoal" && hasValue)
                m_picture.widthTwips = value;
            else if (word == "pichgoal" && hasValue)
                m_picture.heightTwips = value;
            else if (word == "bin")
                m_picture.kind = PictureData::kOther;  // raw bytes: not read
            return;
        }
        // Destinations that hold no text of the document.
        static const char* const skipped[] = {"info", "pict", "object", "objdata", "header", "footer", "headerl",
                                              "headerr", "footerl", "footerr", "footnote", "xe", "tc", "colortbl",
                                              "listtable", "listoverridetable", "revtbl", "themedata", "datastore",
                                              "latentstyles", "generator", "nonshppict", "shp", "bkmkstart", "bkmkend"};
        for (const char* name : skipped)
            if (word == name) {
                s.destination = State::kSkip;
                return;
            }
        if (word == "fonttbl") {
            s.destination = State::kFontTable;
        } else if (word == "stylesheet") {
            s.destination = State::kStyleSheet;
        } else if (word == "fldinst") {
            // A field's instruction (INCLUDEPICTURE, HYPERLINK ...) is never followed;
            // its result, the text that follows, is kept.
            s.destination = State::kFieldInstruction;
        } else if (word == "f") {
            if (s.destination == State::kFontTable) {
                m_fontNumber = value;
                m_name.clear();
            } else if (auto it = m_fonts.find(value); it != m_fonts.end() && !it->second.empty()) {
                s.glyph.Add(GlyphAttNo::kFontName, CVariant(it->second));
            }
        } else if (word == "s") {
            SetStyle(s.para, value, false);
        } else if (word == "cs") {
            SetStyle(s.glyph, value, true);
        } else if (word == "par") {
            if (s.destination == State::kText)
                EndParagraph();
        } else if (word == "pard") {
            s.para = CParaAttsDelta();
        } else if (word == "plain") {
            s.glyph = CGlyphAttsDelta();
        } else if (word == "b") {
            s.glyph.Add(GlyphAttNo::kBold, CVariant(on ? 1 : 0));
        } else if (word == "i") {
            s.glyph.Add(GlyphAttNo::kItalic, CVariant(on ? 1 : 0));
        } else if (word == "ul") {
            s.glyph.Add(GlyphAttNo::kUnderline, CVariant(on ? 1 : 0));
        } else if (word == "ulnone") {
            s.glyph.Add(GlyphAttNo::kUnderline, CVariant(0));
        } else if (word == "strike") {
            s.glyph.Add(GlyphAttNo::kStrikeOut, CVariant(on ? 1 : 0));
        } else if (word == "fs" && hasValue && value > 0 && value < 32000) {
            s.glyph.Add(GlyphAttNo::kSize, CVariant(int(value * 50)));  // half points to hundredths
        } else if (word == "ql") {
            s.para.Add(ParaAttNo::kAlignment, CVariant(int(CParaAtts::kStart)));
        } else if (word == "qc") {
            s.para.Add(ParaAttNo::kAlignment, CVariant(int(CParaAtts::kCentre)));
        } else if (word == "qr") {
            s.para.Add(ParaAttNo::kAlignment, CVariant(int(CParaAtts::kEnd)));
        } else if (word == "qj") {
            s.para.Add(ParaAttNo::kAlignment, CVariant(int(CParaAtts::kJustify)));
        } else if (word == "tab") {
            Break(L'\t');
        } else if (word == "line") {
            Break(CGlyphBreak::kLineCharacter);
        } else if (word == "page") {
            Break(CGlyphBreak::kPageCharacter);
        } else if (word == "column") {
            Break(CGlyphBreak::kColumnCharacter);
        } else if (word == "emdash") {
            Text(0x2014);
        } else if (word == "endash") {
            Text(0x2013);
        } else if (word == "bullet") {
            Text(0x2022);
        } else if (word == "lquote") {
            Text(0x2018);
        } else if (word == "rquote") {
            Text(0x2019);
        } else if (word == "ldblquote") {
            Text(0x201C);
        } else if (word == "rdblquote") {
            Text(0x201D);
        } else if (word == "uc" && hasValue && value >= 0 && value < 16) {
            s.skipAfterUnicode = int(value);
        } else if (word == "u" && hasValue) {
            // Signed 16-bit values, as writers put them; anything else is no character.
            const long unit = value < 0 ? value + 65536 : value;
            Text(unit >= 0 && unit <= 0xFFFF ? wchar_t(unit) : wchar_t(0xFFFD));
            SkipFallback(s.skipAfterUnicode);
        } else if (word == "cell" || word == "row") {
            if (s.destination == State::kText)
                EndParagraph();  // tables come in as their cells' paragraphs
        }
    }

    // The characters that stand for a \u character in readers without Unicode.
    void SkipFallback(int count)
    {
        while (count > 0 && m_at < m_data.size()) {
            const char c = m_data[m_at];
            if (c == '{' || c == '}')
                return;
            if (c == '\\') {
                if (m_at + 1 < m_data.size() && m_data[m_at + 1] == '\'')
                    m_at += 4;
                else
                    return;
            } else {
                ++m_at;
            }
            --count;
        }
    }

    const std::string& m_data;
    CStyleSheet* m_sheet;
    size_t m_at = 0;
    std::vector<State> m_states;
    CTextBuilder m_out;
    std::map<long, std::wstring> m_fonts;
    std::map<long, StyleDef> m_styles;
    long m_fontNumber = -1;
    long m_styleNumber = -1;
    std::wstring m_name;
    PictureData m_picture;
};

} // namespace

bool ImportRtf(const std::string& data, CStory::Fragment& piece, CStyleSheet* sheet, std::wstring* error)
{
    RtfReader reader(data, sheet);
    CStory::Fragment read;
    if (!reader.Read(read, error))
        return false;
    piece = std::move(read);
    return true;
}

} // namespace Story::TextImport
