#include "platform/story/CTextImport.h"

#include "platform/common/OCStringConv.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphBreak.h"
#include "platform/story/CNumberFormatter.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CStyleSheet.h"
#include "platform/story/CTextBuilder.h"
#include "platform/story/ObjectFactory.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>

namespace Story::TextImport {

namespace {

// The parts of a document that may be read, and how large each may be.
constexpr uint64_t kMaxPartSize = 64u << 20;
// Pictures larger than this are left out.
constexpr uint64_t kMaxPictureSize = 32u << 20;
// Text boxes and tables read from one document at most, and the largest grid.
constexpr size_t kMaxTextBoxes = 256;
constexpr size_t kMaxTables = 1024;
constexpr size_t kMaxTableColumns = 63;
constexpr size_t kMaxTableRows = 4096;
// Drawing measures are in English metric units: 914400 an inch, the engine's 72000.
constexpr double kEmuPerUnit = 914400.0 / 72000.0;
constexpr double kMaxEmu = double(1 << 30);

std::wstring Wide(const char* text)
{
    return OCFromUtf8(text ? text : "");
}

// Local names: documents use the "w:" prefix, but the prefix is the writer's choice.
const char* Local(const pugi::xml_node& node)
{
    const char* name = node.name();
    const char* colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

bool Is(const pugi::xml_node& node, const char* local)
{
    return std::strcmp(Local(node), local) == 0;
}

pugi::xml_node Child(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_node child : node.children())
        if (Is(child, local))
            return child;
    return {};
}

const char* Value(const pugi::xml_node& node)
{
    for (pugi::xml_attribute a : node.attributes()) {
        const char* name = a.name();
        const char* colon = std::strchr(name, ':');
        if (std::strcmp(colon ? colon + 1 : name, "val") == 0)
            return a.value();
    }
    return nullptr;
}

const char* Attribute(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_attribute a : node.attributes()) {
        const char* name = a.name();
        const char* colon = std::strchr(name, ':');
        if (std::strcmp(colon ? colon + 1 : name, local) == 0)
            return a.value();
    }
    return nullptr;
}

// "RRGGBB" as a colour with red in the low byte; false for anything else ("auto").
bool HexColour(const char* text, uint32_t& colour)
{
    if (!text || std::strlen(text) != 6 || std::strspn(text, "0123456789abcdefABCDEF") != 6)
        return false;
    const unsigned long v = std::strtoul(text, nullptr, 16);
    colour = uint32_t((v >> 16) & 0xFF) | uint32_t(v & 0xFF00) | uint32_t((v & 0xFF) << 16);
    return true;
}

// A switch such as <w:b/> or <w:b w:val="false"/>.
bool IsOn(const pugi::xml_node& node)
{
    const char* value = Value(node);
    return !value || (std::strcmp(value, "false") != 0 && std::strcmp(value, "0") != 0 && std::strcmp(value, "off") != 0);
}

class DocxReader {
public:
    DocxReader(CStyleSheet* sheet) : m_sheet(sheet), m_body(kMaxCharacters) {}

    bool Read(const std::string& data, CStory::Fragment& piece, std::wstring* error)
    {
        OCCompressionArchive archive;
        if (!archive.OpenArchiveInMemory(data))
            return Fail(error, L"The file is not a Word 2007 document.");
        std::string document;
        uint64_t size = 0;
        if (!archive.GetFileSize("word/document.xml", size))
            return Fail(error, L"The file is not a Word 2007 document: it holds no document part.");
        if (size > kMaxPartSize || !archive.Extract(document, "word/document.xml"))
            return Fail(error, L"The document is damaged: its text cannot be read.");
        std::string styles;
        if (archive.GetFileSize("word/styles.xml", size) && size <= kMaxPartSize)
            archive.Extract(styles, "word/styles.xml");
        std::string numbering;
        if (archive.GetFileSize("word/numbering.xml", size) && size <= kMaxPartSize)
            archive.Extract(numbering, "word/numbering.xml");
        pugi::xml_document numberingXml;
        if (!numbering.empty() && numberingXml.load_buffer(numbering.data(), numbering.size(), pugi::parse_default))
            ReadNumbering(numberingXml.document_element());
        std::string relations;
        if (archive.GetFileSize("word/_rels/document.xml.rels", size) && size <= kMaxPartSize)
            archive.Extract(relations, "word/_rels/document.xml.rels");
        ReadRelations(relations);

        // pugixml reads no document type definition and no external entity.
        pugi::xml_document stylesXml;
        if (!styles.empty() && stylesXml.load_buffer(styles.data(), styles.size(), pugi::parse_default))
            ReadStyles(stylesXml.document_element());
        pugi::xml_document xml;
        if (!xml.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata))
            return Fail(error, L"The document is damaged: its text is not well-formed.");
        const pugi::xml_node body = Child(xml.document_element(), "body");
        if (!body)
            return Fail(error, L"The document is damaged: it has no body.");
        m_archive = &archive;
        Block(body, 0);
        archive.CloseArchive(true);
        m_archive = nullptr;
        if (m_out->IsFull())
            return Fail(error, L"The document holds more text than can be imported.");
        piece = m_out->Take();
        return true;
    }

private:
    bool Fail(std::wstring* error, const wchar_t* text)
    {
        if (error)
            *error = text;
        return false;
    }

    static void RunProperties(const pugi::xml_node& rPr, CGlyphAttsDelta& glyph)
    {
        for (pugi::xml_node p : rPr.children()) {
            if (Is(p, "b"))
                glyph.Add(GlyphAttNo::kBold, CVariant(IsOn(p) ? 1 : 0));
            else if (Is(p, "i"))
                glyph.Add(GlyphAttNo::kItalic, CVariant(IsOn(p) ? 1 : 0));
            else if (Is(p, "strike"))
                glyph.Add(GlyphAttNo::kStrikeOut, CVariant(IsOn(p) ? 1 : 0));
            else if (Is(p, "u")) {
                const char* value = Value(p);
                glyph.Add(GlyphAttNo::kUnderline, CVariant(value && std::strcmp(value, "none") == 0 ? 0 : 1));
            } else if (Is(p, "sz")) {
                const long halfPoints = Value(p) ? std::strtol(Value(p), nullptr, 10) : 0;
                if (halfPoints > 0 && halfPoints < 32000)
                    glyph.Add(GlyphAttNo::kSize, CVariant(int(halfPoints * 50)));
            } else if (Is(p, "rFonts")) {
                const char* face = Attribute(p, "ascii");
                if (face && *face)
                    glyph.Add(GlyphAttNo::kFontName, CVariant(Wide(face)));
            }
        }
    }

    static void ParagraphProperties(const pugi::xml_node& pPr, CParaAttsDelta& para)
    {
        // Borders above and below a paragraph are its rules, made by the host.
        ObjectFactory* factory = ObjectFactory::GetDefault();
        if (const pugi::xml_node borders = Child(pPr, "pBdr"); borders && factory)
            for (const auto& [side, number] : {std::pair{"top", ParaAttNo::kRuleAbove}, std::pair{"bottom", ParaAttNo::kRuleBelow}})
                if (const pugi::xml_node border = Child(borders, side)) {
                    const char* kind = Value(border);
                    const bool visible = kind && std::strcmp(kind, "none") != 0 && std::strcmp(kind, "nil") != 0;
                    // Eighths of a point; a quarter point at least.
                    const char* size = Attribute(border, "sz");
                    const long eighths = std::clamp(size ? std::strtol(size, nullptr, 10) : 4L, 2L, 96L);
                    uint32_t colour = 0;
                    const bool coloured = HexColour(Attribute(border, "color"), colour);
                    if (Kernel::CPtr<CLineAtt> line =
                            factory->CreateParagraphLine(int32_t(eighths * 125), coloured, colour, visible))
                        para.AddAtt(number, line.get());
                }
        if (const pugi::xml_node jc = Child(pPr, "jc"); jc && Value(jc)) {
            const std::string value = Value(jc);
            const int alignment = value == "center"                    ? CParaAtts::kCentre
                                  : value == "right" || value == "end" ? CParaAtts::kEnd
                                  : value == "both" || value == "distribute" ? CParaAtts::kJustify
                                                                              : CParaAtts::kStart;
            para.Add(ParaAttNo::kAlignment, CVariant(alignment));
        }
    }

    void ReadStyles(const pugi::xml_node& root)
    {
        for (pugi::xml_node style : root.children()) {
            if (!Is(style, "style"))
                continue;
            const char* id = Attribute(style, "styleId");
            const char* type = Attribute(style, "type");
            if (!id || !type)
                continue;
            const bool character = std::strcmp(type, "character") == 0;
            if (!character && std::strcmp(type, "paragraph") != 0)
                continue;  // table and numbering styles are not the engine's
            const pugi::xml_node nameNode = Child(style, "name");
            std::wstring name = Wide(nameNode && Value(nameNode) ? Value(nameNode) : id);
            if (name.empty())
                continue;
            m_styleNames[id] = name;
            CGlyphAttsDelta glyph;
            CParaAttsDelta para;
            RunProperties(Child(style, "rPr"), glyph);
            ParagraphProperties(Child(style, "pPr"), para);
            if (!m_sheet)
                continue;
            m_sheet->AddStyle(name, character ? CStyleSheet::Kind::Character : CStyleSheet::Kind::Paragraph);
            m_sheet->SetStyleAtts(name, glyph, para);
            m_basedOn.emplace_back(name, Child(style, "basedOn"));
        }
        // Bases once every style is known by name.
        for (const auto& [name, basedOn] : m_basedOn)
            if (basedOn && Value(basedOn))
                if (auto it = m_styleNames.find(Value(basedOn)); it != m_styleNames.end())
                    m_sheet->SetBasedOn(name, it->second);
    }

    std::wstring StyleName(const pugi::xml_node& node) const
    {
        const char* id = node ? Value(node) : nullptr;
        if (!id)
            return {};
        auto it = m_styleNames.find(id);
        return it != m_styleNames.end() ? it->second : Wide(id);
    }

    // Paragraphs and tables, and what holds them (cells, content controls).
    void Block(const pugi::xml_node& node, size_t depth)
    {
        if (depth > kMaxDepth)
            return;
        for (pugi::xml_node child : node.children()) {
            if (m_out->IsFull())
                return;
            if (Is(child, "p"))
                Paragraph(child, depth + 1);
            else if (Is(child, "tbl") && ReadTable(child, depth + 1))
                continue;
            else if (Is(child, "tbl") || Is(child, "tr") || Is(child, "tc") || Is(child, "sdt")
                     || Is(child, "sdtContent") || Is(child, "customXml"))
                Block(child, depth + 1);
        }
    }

    void Paragraph(const pugi::xml_node& p, size_t depth)
    {
        CParaAttsDelta para;
        if (const pugi::xml_node pPr = Child(p, "pPr")) {
            const std::wstring style = StyleName(Child(pPr, "pStyle"));
            if (!style.empty())
                para.SetStyleName(style);
            ParagraphProperties(pPr, para);
            ListProperties(Child(pPr, "numPr"), para);
        }
        Inline(p, depth + 1);
        m_out->Para() = para;
        m_out->EndParagraph();
    }

    // Runs and what holds runs (links, fields, insertions, smart tags).
    void Inline(const pugi::xml_node& node, size_t depth)
    {
        if (depth > kMaxDepth)
            return;
        for (pugi::xml_node child : node.children()) {
            if (Is(child, "r"))
                Run(child);
            else if (Is(child, "hyperlink") || Is(child, "fldSimple") || Is(child, "ins") || Is(child, "smartTag")
                     || Is(child, "sdt") || Is(child, "sdtContent") || Is(child, "customXml"))
                Inline(child, depth + 1);
            // Deleted text (w:del) and embedded objects stay out.
        }
    }

    void Run(const pugi::xml_node& r)
    {
        CGlyphAttsDelta glyph;
        if (const pugi::xml_node rPr = Child(r, "rPr")) {
            const std::wstring style = StyleName(Child(rPr, "rStyle"));
            if (!style.empty())
                glyph.SetStyleName(style);
            RunProperties(rPr, glyph);
        }
        m_out->Glyph() = glyph;
        for (pugi::xml_node item : r.children()) {
            if (Is(item, "t")) {
                m_out->Add(Wide(item.text().get()));
            } else if (Is(item, "tab")) {
                m_out->Add(L"\t");
            } else if (Is(item, "br") || Is(item, "cr")) {
                const char* type = Attribute(item, "type");
                wchar_t c = CGlyphBreak::kLineCharacter;
                if (type && std::strcmp(type, "page") == 0)
                    c = CGlyphBreak::kPageCharacter;
                else if (type && std::strcmp(type, "column") == 0)
                    c = CGlyphBreak::kColumnCharacter;
                m_out->Add(std::wstring_view(&c, 1));
            } else if (Is(item, "noBreakHyphen")) {
                m_out->Add(L"\u2011");
            } else if (Is(item, "softHyphen")) {
                m_out->Add(L"\u00ad");
            } else if (Is(item, "drawing")) {
                Drawing(item);
                m_out->Glyph() = glyph;
            } else if (Is(item, "AlternateContent")) {
                // Shapes come as a drawing with an older picture as fallback: the drawing is read.
                for (pugi::xml_node choice : item.children())
                    if (Is(choice, "Choice"))
                        if (const pugi::xml_node drawing = Child(choice, "drawing")) {
                            Drawing(drawing);
                            m_out->Glyph() = glyph;
                            break;
                        }
            }
        }
    }

    // How each list level numbers: by numbering id, the levels of its abstract definition.
    struct ListLevel {
        int type = CParaAtts::kNoList;
        int numbers = NumberFormat::kArabic;
        int start = 1;
        std::wstring text;  // the bullet, or what follows the number
    };
    void ReadNumbering(const pugi::xml_node& root)
    {
        std::map<std::string, std::map<int, ListLevel>> abstracts;
        for (pugi::xml_node abstract : root.children()) {
            const char* id = Attribute(abstract, "abstractNumId");
            if (!Is(abstract, "abstractNum") || !id)
                continue;
            auto& levels = abstracts[id];
            for (pugi::xml_node lvl : abstract.children()) {
                const char* ilvl = Attribute(lvl, "ilvl");
                const long index = ilvl ? std::strtol(ilvl, nullptr, 10) : -1;
                if (!Is(lvl, "lvl") || index < 0 || index > CParaAtts::kMaxListLevel || levels.size() > 16)
                    continue;
                ListLevel level;
                const pugi::xml_node format = Child(lvl, "numFmt");
                const std::string kind = format && Value(format) ? Value(format) : "decimal";
                const pugi::xml_node text = Child(lvl, "lvlText");
                const std::wstring picture = Wide(text && Value(text) ? Value(text) : "");
                if (kind == "none")
                    continue;
                if (kind == "bullet") {
                    level.type = CParaAtts::kBulletList;
                    level.text = picture.empty() ? L"\u2022" : picture;
                } else {
                    level.type = CParaAtts::kNumberedList;
                    level.numbers = kind == "lowerLetter"   ? NumberFormat::kLowerLetter
                                    : kind == "upperLetter" ? NumberFormat::kUpperLetter
                                    : kind == "lowerRoman"  ? NumberFormat::kLowerRoman
                                    : kind == "upperRoman"  ? NumberFormat::kUpperRoman
                                                            : NumberFormat::kArabic;
                    // "%1." numbers the level and ends in "."; the engine keeps what follows the number.
                    const size_t mark = picture.rfind(L'%');
                    level.text = mark != std::wstring::npos && mark + 2 <= picture.size() ? picture.substr(mark + 2) : L".";
                }
                if (const pugi::xml_node start = Child(lvl, "start"); start && Value(start))
                    level.start = int(std::clamp(std::strtol(Value(start), nullptr, 10), 0L, 1000000L));
                levels[int(index)] = level;
            }
        }
        for (pugi::xml_node num : root.children()) {
            const char* id = Attribute(num, "numId");
            const pugi::xml_node abstract = Child(num, "abstractNumId");
            if (Is(num, "num") && id && abstract && Value(abstract))
                if (auto it = abstracts.find(Value(abstract)); it != abstracts.end())
                    m_lists[id] = it->second;
        }
    }

    // A paragraph in a list: its level's kind, numbers and marker (numbering 0 takes it out of lists).
    void ListProperties(const pugi::xml_node& numPr, CParaAttsDelta& para) const
    {
        const pugi::xml_node id = Child(numPr, "numId");
        if (!numPr || !id || !Value(id))
            return;
        const pugi::xml_node ilvl = Child(numPr, "ilvl");
        const long index = ilvl && Value(ilvl) ? std::strtol(Value(ilvl), nullptr, 10) : 0;
        auto list = m_lists.find(Value(id));
        const ListLevel* level = nullptr;
        if (list != m_lists.end())
            if (auto it = list->second.find(int(index)); it != list->second.end())
                level = &it->second;
        if (!level) {
            para.Add(ParaAttNo::kListType, CVariant(int32_t(CParaAtts::kNoList)));
            return;
        }
        para.Add(ParaAttNo::kListType, CVariant(int32_t(level->type)));
        para.Add(ParaAttNo::kListLevel, CVariant(int32_t(index)));
        if (level->type == CParaAtts::kBulletList) {
            para.Add(ParaAttNo::kListBullet, CVariant(level->text));
        } else {
            para.Add(ParaAttNo::kListNumbers, CVariant(int32_t(level->numbers)));
            para.Add(ParaAttNo::kListStart, CVariant(int32_t(level->start)));
            para.Add(ParaAttNo::kListSuffix, CVariant(level->text));
        }
    }

    // The parts the document's relationships name inside the package, by
    // id; links to outside (external targets) are never followed.
    void ReadRelations(const std::string& data)
    {
        pugi::xml_document xml;
        if (data.empty() || !xml.load_buffer(data.data(), data.size(), pugi::parse_default))
            return;
        for (pugi::xml_node relation : xml.document_element().children()) {
            const char* id = Attribute(relation, "Id");
            const char* target = Attribute(relation, "Target");
            const char* mode = Attribute(relation, "TargetMode");
            if (!Is(relation, "Relationship") || !id || !target || (mode && std::strcmp(mode, "External") == 0))
                continue;
            std::string part = target[0] == '/' ? std::string(target + 1) : "word/" + std::string(target);
            // Only parts below the package's root, named plainly.
            if (part.find("..") != std::string::npos || part.find('\\') != std::string::npos
                || part.find(':') != std::string::npos || part.empty() || part.back() == '/')
                continue;
            m_relations[id] = part;
        }
    }

    // The first element of the local name below the node, not deeper than depth.
    static pugi::xml_node Find(const pugi::xml_node& node, const char* local, size_t depth)
    {
        for (pugi::xml_node child : node.children()) {
            if (Is(child, local))
                return child;
            if (depth > 0)
                if (pugi::xml_node found = Find(child, local, depth - 1))
                    return found;
        }
        return {};
    }

    static int32_t Units(const char* emu)
    {
        const double value = emu ? std::strtod(emu, nullptr) : 0;
        return std::isfinite(value) && std::abs(value) < kMaxEmu ? int32_t(std::lround(value / kEmuPerUnit)) : 0;
    }

    static uint32_t Colour(const pugi::xml_node& holder)
    {
        // "RRGGBB" becomes red in the low byte.
        const pugi::xml_node rgb = Child(holder, "srgbClr");
        uint32_t colour = 0;
        return rgb && HexColour(Value(rgb), colour) ? colour : 0;
    }

    // Turns in 60000ths of a degree, clockwise; the description's anticlockwise degrees.
    static double Degrees(const char* rot)
    {
        const double value = rot ? std::strtod(rot, nullptr) : 0;
        return std::isfinite(value) ? -std::fmod(value / 60000.0, 360.0) : 0;
    }

    // A shape's outline kind, fill and line, from its shape properties.
    static void ShapeProperties(const pugi::xml_node& spPr, ObjectDescription& description)
    {
        if (const pugi::xml_node geometry = Child(spPr, "prstGeom")) {
            const char* preset = Attribute(geometry, "prst");
            const std::string kind = preset ? preset : "";
            description.shapeKind = kind == "ellipse"     ? ObjectDescription::kEllipse
                                    : kind == "roundRect" ? ObjectDescription::kRoundedRectangle
                                    : kind == "rect"      ? ObjectDescription::kRectangle
                                                          : ObjectDescription::kNoShape;
        }
        if (const pugi::xml_node solid = Child(spPr, "solidFill")) {
            description.fill.kind = ObjectDescription::Fill::kSolid;
            description.fill.first = Colour(solid);
        } else if (const pugi::xml_node gradient = Child(spPr, "gradFill")) {
            GradientFill(gradient, description.fill);
        }
        if (const pugi::xml_node line = Child(spPr, "ln"); line && !Child(line, "noFill")) {
            auto& border = description.border;
            const pugi::xml_node dash = Child(line, "prstDash");
            const char* style = dash ? Value(dash) : nullptr;
            border.kind = style && std::strcmp(style, "solid") != 0 ? ObjectDescription::Border::kDashed
                                                                    : ObjectDescription::Border::kSolid;
            border.width = std::max(0, Units(Attribute(line, "w")));
            if (const pugi::xml_node solid = Child(line, "solidFill"))
                border.colour = Colour(solid);
        }
    }

    // A gradient's stops as the description's two colours and focus: two
    // ends, or one colour turning back to the other at the middle stop.
    static void GradientFill(const pugi::xml_node& gradient, ObjectDescription::Fill& fill)
    {
        std::vector<std::pair<long, uint32_t>> stops;
        for (pugi::xml_node stop : Child(gradient, "gsLst").children())
            if (Is(stop, "gs") && stops.size() < 16) {
                const char* pos = Attribute(stop, "pos");
                stops.emplace_back(std::clamp(pos ? std::strtol(pos, nullptr, 10) : 0L, 0L, 100000L), Colour(stop));
            }
        if (stops.size() < 2)
            return;
        std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        fill.kind = ObjectDescription::Fill::kLinear;
        fill.first = stops.front().second;
        fill.second = stops.back().second;
        const long middle = stops.size() == 3 ? stops[1].first / 1000 : 0;
        if (stops.size() == 3 && stops[0].second == stops[2].second && middle > 0 && middle < 100) {
            fill.first = stops[1].second;
            fill.second = stops[0].second;
            fill.focus = int(middle);
        }
        if (const pugi::xml_node linear = Child(gradient, "lin"))
            fill.angle = Degrees(Attribute(linear, "ang"));
    }

    // A picture, shape or text box drawn in the text (inline, or anchored
    // and floating): a picture's bytes come from the package part its
    // relationship names.
    void Drawing(const pugi::xml_node& drawing)
    {
        ObjectFactory* factory = ObjectFactory::GetDefault();
        if (!factory || !m_archive)
            return;
        for (pugi::xml_node frame : drawing.children()) {
            const bool anchored = Is(frame, "anchor");
            if (!anchored && !Is(frame, "inline"))
                continue;
            ObjectDescription description;
            if (const pugi::xml_node extent = Child(frame, "extent")) {
                description.width = Units(Attribute(extent, "cx"));
                description.height = Units(Attribute(extent, "cy"));
            }
            if (const pugi::xml_node xfrm = Find(frame, "xfrm", 8); xfrm && Attribute(xfrm, "rot"))
                description.angle = Degrees(Attribute(xfrm, "rot"));
            description.floating = anchored;
            if (anchored) {
                if (const pugi::xml_node offset = Child(Child(frame, "positionH"), "posOffset")) {
                    description.hasHorizontalOffset = true;
                    description.horizontalOffset = Units(offset.text().get());
                }
                if (const pugi::xml_node offset = Child(Child(frame, "positionV"), "posOffset")) {
                    description.hasVerticalOffset = true;
                    description.verticalOffset = Units(offset.text().get());
                }
            }
            if (const pugi::xml_node shape = Find(frame, "wsp", 4)) {
                ShapeProperties(Child(shape, "spPr"), description);
                Shape(*factory, shape, description);
                continue;
            }
            const pugi::xml_node blip = Find(frame, "blip", 8);
            const char* id = blip ? Attribute(blip, "embed") : nullptr;
            auto relation = id ? m_relations.find(id) : m_relations.end();
            uint64_t size = 0;
            std::string bytes;
            if (relation == m_relations.end() || !m_archive->GetFileSize(relation->second.c_str(), size)
                || size == 0 || size > kMaxPictureSize || !m_archive->Extract(bytes, relation->second.c_str()))
                continue;
            // Brightness and contrast in thousandths of a percent.
            if (const pugi::xml_node light = Child(blip, "lum")) {
                const auto percent = [&](const char* key) {
                    const char* value = Attribute(light, key);
                    return int(std::clamp(value ? std::strtol(value, nullptr, 10) / 1000 : 0L, -100L, 100L));
                };
                description.brightness = percent("bright");
                description.contrast = percent("contrast");
            }
            const std::string& part = relation->second;
            const std::wstring name = Wide(part.substr(part.rfind('/') + 1).c_str());
            if (Kernel::CPtr<CGlyphPlaceHolder> object = factory->CreatePictureFromData(bytes, name, description))
                m_out->AddObject(object);
        }
    }

    // A drawn shape, or a text box when it holds text.
    void Shape(ObjectFactory& factory, const pugi::xml_node& shape, ObjectDescription& description)
    {
        const pugi::xml_node content = Child(Child(shape, "txbx"), "txbxContent");
        if (!content) {
            if (Kernel::CPtr<CGlyphPlaceHolder> object = factory.CreateShape(description))
                m_out->AddObject(object);
            return;
        }
        // Text boxes are read one level deep, and only so many of them.
        if (m_inTextBox || m_textBoxes >= kMaxTextBoxes)
            return;
        ++m_textBoxes;
        if (const pugi::xml_node body = Child(shape, "bodyPr")) {
            description.hasMargins = Attribute(body, "lIns") || Attribute(body, "rIns");
            // Word's insets are a tenth of an inch when not given.
            description.leftMargin = Attribute(body, "lIns") ? Units(Attribute(body, "lIns")) : Units("91440");
            description.rightMargin = Attribute(body, "rIns") ? Units(Attribute(body, "rIns")) : Units("91440");
        }
        CStory* story = nullptr;
        Kernel::CPtr<CGlyphPlaceHolder> object = factory.CreateTextFrame(description, story);
        if (!object)
            return;
        if (story) {
            m_inTextBox = true;
            ReadInto(*story, content, 0);
            m_inTextBox = false;
            factory.FinishTextFrame(description, *object);
        }
        m_out->AddObject(object);
    }

    // What holds paragraphs (a text box's content, a table cell) read into a story of its own.
    void ReadInto(CStory& story, const pugi::xml_node& content, size_t depth)
    {
        CTextBuilder text(kMaxCharacters);
        CTextBuilder* outer = m_out;
        m_out = &text;
        Block(content, depth);
        m_out = outer;
        story.Insert(0, text.Take());
        // The last paragraph ends with the story, not before an empty one.
        if (const size_t length = story.GetLength(); length > 0 && story.GetText().back() == CStory::kParagraphEnd)
            story.DeleteText(length - 1, length);
    }

    // Table measures are twentieths of a point; the engine's are 72000 an inch.
    static int32_t Twips(const char* value)
    {
        const long twips = value ? std::strtol(value, nullptr, 10) : 0;
        return int32_t(std::clamp(twips, 0L, 1000000L) * 50);
    }

    static const char* Measure(const pugi::xml_node& node)
    {
        return node ? Attribute(node, "w") : nullptr;
    }

    // A table as a table object standing in its own paragraph; false (the
    // table is then read as paragraphs) where the host makes no tables, in
    // a table's cell, or for a grid too large.
    bool ReadTable(const pugi::xml_node& tbl, size_t depth)
    {
        ObjectFactory* factory = ObjectFactory::GetDefault();
        if (!factory || m_inTable || m_tables >= kMaxTables || depth > kMaxDepth)
            return false;
        struct Cell {
            pugi::xml_node node;
            int column = 0;
            int span = 1;
            bool continues = false;  // merged into the cell above
            bool restarts = false;   // starts cells merged downwards
        };
        ObjectDescription description;
        ObjectDescription::TableGrid& grid = description.table;
        for (pugi::xml_node column : Child(tbl, "tblGrid").children())
            if (Is(column, "gridCol") && grid.columnWidths.size() < kMaxTableColumns)
                grid.columnWidths.push_back(Twips(Measure(column)));
        std::vector<std::vector<Cell>> rows;
        int columns = int(grid.columnWidths.size());
        for (pugi::xml_node tr : tbl.children()) {
            if (!Is(tr, "tr"))
                continue;
            if (rows.size() >= kMaxTableRows)
                return false;
            std::vector<Cell> row;
            int at = 0;
            for (pugi::xml_node tc : tr.children()) {
                if (!Is(tc, "tc"))
                    continue;
                Cell cell{tc, at};
                const pugi::xml_node tcPr = Child(tc, "tcPr");
                if (const pugi::xml_node span = Child(tcPr, "gridSpan"); span && Value(span))
                    cell.span = int(std::clamp(std::strtol(Value(span), nullptr, 10), 1L, long(kMaxTableColumns)));
                if (const pugi::xml_node merge = Child(tcPr, "vMerge")) {
                    const char* value = Value(merge);
                    cell.restarts = value && std::strcmp(value, "restart") == 0;
                    cell.continues = !cell.restarts;
                }
                at += cell.span;
                if (at > int(kMaxTableColumns))
                    return false;
                row.push_back(cell);
            }
            const pugi::xml_node height = Child(Child(tr, "trPr"), "trHeight");
            const char* rule = height ? Attribute(height, "hRule") : nullptr;
            grid.rowHeights.emplace_back(height ? Twips(Value(height)) : 0,
                                         rule && std::strcmp(rule, "exact") == 0 ? ObjectDescription::TableGrid::kExact
                                                                                  : ObjectDescription::TableGrid::kAtLeast);
            columns = std::max(columns, at);
            rows.push_back(std::move(row));
        }
        if (rows.empty() || columns == 0)
            return false;
        grid.columns = columns;
        grid.rows = int(rows.size());
        grid.columnWidths.resize(size_t(columns), 0);
        grid.cellWidths.assign(size_t(columns) * rows.size(), 0);
        for (size_t y = 0; y < rows.size(); ++y)
            for (const Cell& cell : rows[y])
                if (const pugi::xml_node width = Child(Child(cell.node, "tcPr"), "tcW"); width && cell.span == 1) {
                    // Twentieths of a point ("dxa", the default); shares of the page are left to the grid.
                    const char* type = Attribute(width, "type");
                    if (!type || std::strcmp(type, "dxa") == 0)
                        grid.cellWidths[y * size_t(columns) + size_t(cell.column)] = Twips(Measure(width));
                }
        const auto cellAt = [&](size_t y, int x) -> const Cell* {
            for (const Cell& cell : rows[y])
                if (cell.column == x)
                    return &cell;
            return nullptr;
        };
        for (size_t y = 0; y < rows.size(); ++y)
            for (const Cell& cell : rows[y]) {
                size_t end = y + 1;
                while (cell.restarts && end < rows.size() && cellAt(end, cell.column) && cellAt(end, cell.column)->continues)
                    ++end;
                if (cell.span > 1 || end > y + 1)
                    grid.merges.push_back({cell.column, int(y), cell.column + cell.span, int(end)});
                uint32_t colour = 0;
                if (const pugi::xml_node shading = Child(Child(cell.node, "tcPr"), "shd");
                    shading && HexColour(Attribute(shading, "fill"), colour))
                    grid.cellFills.emplace_back(y * size_t(columns) + size_t(cell.column), colour);
            }
        // The table's own lines over the whole grid, then each cell's over its cell (or merged cell).
        Borders(Child(Child(tbl, "tblPr"), "tblBorders"), {0, 0, columns, int(rows.size())}, true, grid.borders);
        for (size_t y = 0; y < rows.size(); ++y)
            for (const Cell& cell : rows[y]) {
                ObjectDescription::TableGrid::Border range{cell.column, int(y), cell.column + cell.span, int(y) + 1};
                for (const auto& merge : grid.merges)
                    if (merge.firstColumn == cell.column && merge.firstRow == int(y))
                        range.endRow = merge.endRow;
                if (!cell.continues)
                    Borders(Child(Child(cell.node, "tcPr"), "tcBorders"), range, false, grid.borders);
            }
        if (const pugi::xml_node margins = Child(Child(tbl, "tblPr"), "tblCellMar")) {
            grid.hasCellMargins = true;
            const char* sides[4][2] = {{"left", "start"}, {"top", "top"}, {"right", "end"}, {"bottom", "bottom"}};
            for (int side = 0; side < 4; ++side) {
                pugi::xml_node margin = Child(margins, sides[side][0]);
                if (!margin)
                    margin = Child(margins, sides[side][1]);
                grid.cellMargins[side] = Twips(Measure(margin));
            }
        }
        std::vector<CStory*> cells;
        Kernel::CPtr<CGlyphPlaceHolder> table = factory->CreateTable(description, cells);
        if (!table || cells.size() != size_t(columns) * rows.size())
            return false;
        ++m_tables;
        m_inTable = true;
        for (size_t y = 0; y < rows.size(); ++y)
            for (const Cell& cell : rows[y])
                if (!cell.continues)
                    ReadInto(*cells[y * size_t(columns) + size_t(cell.column)], cell.node, depth + 1);
        m_inTable = false;
        factory->FinishTable(description, *table);
        // The table stands alone in a paragraph of its own.
        m_out->Glyph() = CGlyphAttsDelta();
        m_out->AddObject(table);
        m_out->Para() = CParaAttsDelta();
        m_out->EndParagraph();
        return true;
    }

    // The lines a border list draws over a range of cells: single lines and
    // any other drawn kind as solid lines; "none" and "nil" leave the side as it is.
    static void Borders(const pugi::xml_node& list, const ObjectDescription::TableGrid::Border& range, bool inside,
                        std::vector<ObjectDescription::TableGrid::Border>& out)
    {
        if (!list)
            return;
        const std::pair<const char*, unsigned> sides[] = {{"top", 1},   {"bottom", 8},   {"left", 64},     {"start", 64},
                                                           {"right", 128}, {"end", 128}, {"insideH", 16}, {"insideV", 32}};
        for (const auto& [name, side] : sides) {
            const pugi::xml_node line = Child(list, name);
            const char* kind = line ? Value(line) : nullptr;
            if (!kind || std::strcmp(kind, "none") == 0 || std::strcmp(kind, "nil") == 0 || (!inside && side >= 16 && side <= 32))
                continue;
            ObjectDescription::TableGrid::Border border = range;
            border.sides = side;
            const char* size = Attribute(line, "sz");
            border.width = int32_t(std::clamp(size ? std::strtol(size, nullptr, 10) : 4L, 2L, 96L) * 125);
            HexColour(Attribute(line, "color"), border.colour);
            out.push_back(border);
        }
    }

    CStyleSheet* m_sheet;
    CTextBuilder m_body;
    CTextBuilder* m_out = &m_body;  // the body's text, or a text box's while it is read
    size_t m_textBoxes = 0;
    bool m_inTextBox = false;
    size_t m_tables = 0;
    bool m_inTable = false;
    OCCompressionArchive* m_archive = nullptr;  // the package while the body is read
    std::map<std::string, std::string> m_relations;
    std::map<std::string, std::map<int, ListLevel>> m_lists;  // by numbering id
    std::map<std::string, std::wstring> m_styleNames;
    std::vector<std::pair<std::wstring, pugi::xml_node>> m_basedOn;
};

} // namespace

bool ImportDocx(const std::string& data, CStory::Fragment& piece, CStyleSheet* sheet, std::wstring* error)
{
    DocxReader reader(sheet);
    CStory::Fragment read;
    if (!reader.Read(data, read, error))
        return false;
    piece = std::move(read);
    return true;
}

bool ImportFile(const std::filesystem::path& path, CStory::Fragment& piece, CStyleSheet* sheet, std::wstring* error)
{
    const auto fail = [&](const wchar_t* text) {
        if (error)
            *error = text;
        return false;
    };
    std::error_code ec;
    const uint64_t size = std::filesystem::file_size(path, ec);
    if (ec)
        return fail(L"Failed to open file.");
    if (size > kMaxFileSize)
        return fail(L"The file is too large to import.");
    std::ifstream in(path, std::ios::binary);
    std::string data(size_t(size), '\0');
    if (!in.read(data.data(), std::streamsize(size)))
        return fail(L"Failed to open file.");
    if (data.compare(0, 5, "{\\rtf") == 0)
        return ImportRtf(data, piece, sheet, error);
    if (data.compare(0, 4, "PK\x03\x04") == 0)
        return ImportDocx(data, piece, sheet, error);
    CStory::Fragment plain;
    CTextBuilder out(kMaxCharacters);
    const std::wstring text = DecodePlain(data);
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size() || text[i] == L'\n' || text[i] == L'\r';
        if (!end)
            continue;
        out.Add(std::wstring_view(text).substr(start, i - start));
        if (i < text.size())
            out.EndParagraph();
        if (i + 1 < text.size() && text[i] == L'\r' && text[i + 1] == L'\n')
            ++i;
        start = i + 1;
    }
    if (out.IsFull())
        return fail(L"The document holds more text than can be imported.");
    piece = out.Take();
    return true;
}

std::wstring DecodePlain(const std::string& data)
{
    std::wstring text;
    const bool little = data.size() >= 2 && data[0] == '\xFF' && data[1] == '\xFE';
    const bool big = data.size() >= 2 && data[0] == '\xFE' && data[1] == '\xFF';
    if (!little && !big)
        return OCFromUtf8(std::string_view(data).substr(data.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0));
    const auto unitAt = [&](size_t i) {
        const unsigned a = static_cast<unsigned char>(data[i]), b = static_cast<unsigned char>(data[i + 1]);
        return char32_t(little ? (b << 8 | a) : (a << 8 | b));
    };
    for (size_t i = 2; i + 1 < data.size(); i += 2) {
        char32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < data.size()) {
            const char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        text += (unit >= 0xD800 && unit < 0xE000) ? wchar_t(0xFFFD) : wchar_t(unit);
    }
    return text;
}

} // namespace Story::TextImport
