#include "platform/common/props/OCPropertyXml.h"

#include "platform/common/OCStringConv.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <type_traits>
#include <string_view>
#include <vector>

namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;
constexpr const char* kTypes = "vt.t";
constexpr const char* kNodeElement = "vt.node";
constexpr const char* kNodeName = "vt.name";
constexpr const char* kAttrElement = "vt.a";
constexpr const char* kFork = "vt.fork";
constexpr const char* kEmptyText = "vt.et";

bool IsNameStart(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_' ||
           (c >= 0xC0 && c <= 0x2FF) || (c >= 0x370 && c <= 0x1FFF && c != 0x37E) ||
           (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(wchar_t c)
{
    return IsNameStart(c) || (c >= L'0' && c <= L'9') || c == L'-' || c == L'.' || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || c == 0x203F || c == 0x2040;
}

// A name we can write as an XML name: no colon (namespaces) and not our own "vt." prefix.
bool IsPlainName(std::wstring_view name)
{
    if (name.empty() || !IsNameStart(name[0]) || name.starts_with(L"vt."))
        return false;
    for (wchar_t c : name)
        if (!IsNameChar(c))
            return false;
    return true;
}

// Characters XML 1.0 cannot carry, even as references; such strings are
// written with the escaped string type.
bool NeedsEscape(std::wstring_view text)
{
    for (wchar_t c : text) {
        if ((c < 0x20 && c != L'\t' && c != L'\n') || c == L'\\' || c == L'\r' || c == 0xFFFE ||
            c == 0xFFFF || (c >= 0xD800 && c <= 0xDFFF))
            return true;
    }
    return false;
}

std::wstring Escape(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size() + 8);
    for (wchar_t c : text) {
        if (c == L'\\') {
            out += L"\\\\";
        } else if ((c < 0x20 && c != L'\t' && c != L'\n') || c == L'\r' || c == 0xFFFE || c == 0xFFFF ||
                   (c >= 0xD800 && c <= 0xDFFF)) {
            wchar_t buf[8];
            swprintf(buf, 8, L"\\u%04x", static_cast<unsigned>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

bool Unescape(std::wstring_view text, std::wstring& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\\') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == L'\\') {
            out += L'\\';
            ++i;
            continue;
        }
        if (i + 5 >= text.size() + 0 || text[i + 1] != L'u')
            return false;
        unsigned v = 0;
        for (size_t k = i + 2; k < i + 6; ++k) {
            wchar_t h = text[k];
            int d = (h >= L'0' && h <= L'9') ? h - L'0' : (h >= L'a' && h <= L'f') ? h - L'a' + 10 : -1;
            if (d < 0)
                return false;
            v = v * 16 + d;
        }
        out += static_cast<wchar_t>(v);
        i += 5;
    }
    return true;
}

constexpr const char* kEscapedString = "se";

// Type codes are at most a few ASCII letters: packed into one number they
// compare in one step.
constexpr uint32_t PackCode(std::string_view code)
{
    if (code.empty() || code.size() > 4)
        return 0;
    uint32_t packed = 0;
    for (char c : code)
        packed = (packed << 8) | static_cast<unsigned char>(c);
    return packed;
}

// A stored type code; Empty for a code no type has.
CVariant::Type TypeOfCode(std::string_view code)
{
    static const auto codes = [] {
        std::array<uint32_t, static_cast<size_t>(CVariant::Type::Bytes) + 1> all{};
        for (size_t i = 1; i < all.size(); ++i)
            all[i] = PackCode(CVariant::TypeCode(static_cast<CVariant::Type>(i)));
        return all;
    }();
    const uint32_t packed = PackCode(code);
    for (size_t i = 1; packed && i < codes.size(); ++i)
        if (codes[i] == packed)
            return static_cast<CVariant::Type>(i);
    return CVariant::Type::Empty;
}

// Plain numbers (the form the writer gives them) without the general parse;
// anything else goes the general way, so both accept the same texts.
template <typename T>
bool ParsePlainNumber(std::string_view text, CVariant& value)
{
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return false;
    value = CVariant(v);
    return true;
}

bool ParsePlain(CVariant::Type type, std::string_view text, CVariant& value)
{
    switch (type) {
    case CVariant::Type::Int32: return ParsePlainNumber<int32_t>(text, value);
    case CVariant::Type::UInt32: return ParsePlainNumber<uint32_t>(text, value);
    case CVariant::Type::Int64: return ParsePlainNumber<int64_t>(text, value);
    case CVariant::Type::UInt64: return ParsePlainNumber<uint64_t>(text, value);
    case CVariant::Type::Double: return ParsePlainNumber<double>(text, value);
    case CVariant::Type::Bool:
        if (text == "true" || text == "false") {
            value = CVariant(text == "true");
            return true;
        }
        return false;
    default: return false;
    }
}

// A string value from UTF-8; ASCII (the usual case) widens directly.
CVariant StringValue(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return CVariant(text);
    return CVariant(std::wstring(text.begin(), text.end()));
}

// Decimal integers and booleans as the writer gives them, read from the NUL-terminated
// text without measuring it first; false sends the text the general way.
template <typename T>
bool ParseDecimal(const char* text, CVariant& value)
{
    const bool negative = *text == '-';
    if (negative) {
        if (!std::is_signed_v<T>)
            return false;
        ++text;
    }
    uint64_t v = 0;
    int digits = 0;
    for (; *text >= '0' && *text <= '9'; ++text, ++digits)
        v = v * 10 + static_cast<unsigned>(*text - '0');
    // Up to 18 digits cannot overflow; longer or out-of-range numbers go the general way.
    if (*text || digits == 0 || digits > 18)
        return false;
    if (negative) {
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1)
            return false;
        value = CVariant(static_cast<T>(-static_cast<int64_t>(v)));
    } else {
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max()))
            return false;
        value = CVariant(static_cast<T>(v));
    }
    return true;
}

bool ParseDecimal(CVariant::Type type, const char* text, CVariant& value)
{
    switch (type) {
    case CVariant::Type::Int32: return ParseDecimal<int32_t>(text, value);
    case CVariant::Type::UInt32: return ParseDecimal<uint32_t>(text, value);
    case CVariant::Type::Int64: return ParseDecimal<int64_t>(text, value);
    case CVariant::Type::UInt64: return ParseDecimal<uint64_t>(text, value);
    case CVariant::Type::Bool:
        if (std::strcmp(text, "true") != 0 && std::strcmp(text, "false") != 0)
            return false;
        value = CVariant(*text == 't');
        return true;
    default: return false;
    }
}

bool ParseValue(CVariant::Type type, std::string_view code, std::string_view text, CVariant& value)
{
    if (code.empty()) {
        value = StringValue(text);
        return true;
    }
    if (code == kEscapedString) {
        std::wstring plain;
        if (!Unescape(OCFromUtf8(text), plain))
            return false;
        value = CVariant(std::move(plain));
        return true;
    }
    if (type == CVariant::Type::Empty || type == CVariant::Type::String)
        return false;
    if (ParsePlain(type, text, value))
        return true;
    auto parsed = CVariant::FromUtf8Text(type, text);
    if (!parsed)
        return false;
    value = std::move(*parsed);
    return true;
}

bool ParseValue(std::string_view code, std::string_view text, CVariant& value)
{
    return ParseValue(TypeOfCode(code), code, text, value);
}

// Appends UTF-8 text escaped for XML. Control characters become character
// references (in attributes also tab and line feed, which attribute value
// normalisation would otherwise turn into spaces).
void AppendEscaped(std::string& out, std::string_view text, bool attribute)
{
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const char* ref = nullptr;
        switch (c) {
        case '&': ref = "&amp;"; break;
        case '<': ref = "&lt;"; break;
        case '>': ref = attribute ? nullptr : "&gt;"; break;
        case '"': ref = attribute ? "&quot;" : nullptr; break;
        default:
            if (c >= 0x20 || (!attribute && (c == '\t' || c == '\n')))
                continue;
        }
        if (!ref && c >= 0x20)
            continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        if (ref) {
            out += ref;
        } else {
            out += "&#";
            out += static_cast<char>('0' + c / 10);
            out += static_cast<char>('0' + c % 10);
            out += ';';
        }
    }
    out.append(text.data() + run, text.size() - run);
}

void AppendEscaped(std::string& out, std::wstring_view text, bool attribute)
{
    // ASCII (the usual case) goes straight in; text with other characters is
    // converted as a whole.
    const size_t start = out.size();
    for (wchar_t c : text) {
        if (c >= 0x80) {
            out.resize(start);
            AppendEscaped(out, OCToUtf8(text), attribute);
            return;
        }
        switch (c) {
        case L'&': out.append("&amp;", 5); break;
        case L'<': out.append("&lt;", 4); break;
        case L'>':
            if (attribute)
                out.push_back('>');
            else
                out.append("&gt;", 4);
            break;
        case L'"':
            if (attribute)
                out.append("&quot;", 6);
            else
                out.push_back('"');
            break;
        default:
            if (c >= 0x20 || (!attribute && (c == L'\t' || c == L'\n'))) {
                out.push_back(static_cast<char>(c));
            } else {
                const char ref[5] = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
                out.append(ref, 5);
            }
        }
    }
}

// Whether a name can be written as an XML name, remembered with the pooled name.
bool IsPlain(const OCPropName& name)
{
    const OCPropName::Text& text = name.GetText();
    signed char plain = text.xmlPlain.load(std::memory_order_relaxed);
    if (plain < 0) {
        plain = IsPlainName(text.wide) ? 1 : 0;
        text.xmlPlain.store(plain, std::memory_order_relaxed);
    }
    return plain != 0;
}

// The value's text for the XML form, escaped for an attribute; its type code
// (empty for plain strings).
const char* AppendValue(std::string& out, const CVariant& value)
{
    if (const std::wstring* s = value.GetStringPtr()) {
        if (NeedsEscape(*s)) {
            AppendEscaped(out, Escape(*s), true);
            return kEscapedString;
        }
        AppendEscaped(out, *s, true);
        return "";
    }
    const CVariant::Type type = value.GetType();
    char buf[24];
    std::to_chars_result r{buf, {}};
    switch (type) {
    case CVariant::Type::Bool:
        out += value.ToBool() ? "true" : "false";
        return CVariant::TypeCode(type);
    case CVariant::Type::Int8:
    case CVariant::Type::Int16:
    case CVariant::Type::Int32:
    case CVariant::Type::Int64:
        r = std::to_chars(buf, buf + sizeof buf, value.ToInt64());
        break;
    case CVariant::Type::UInt8:
    case CVariant::Type::UInt16:
    case CVariant::Type::UInt32:
    case CVariant::Type::UInt64:
        r = std::to_chars(buf, buf + sizeof buf, value.ToUInt64());
        break;
    case CVariant::Type::Double:
        // Shortest text that reads back as the same number, as ToString gives it.
        r = std::to_chars(buf, buf + sizeof buf, value.ToDouble());
        if (r.ec != std::errc())
            r.ptr = std::copy_n("0", 1, buf);
        break;
    default:
        AppendEscaped(out, value.ToString(), true);
        return CVariant::TypeCode(type);
    }
    out.append(buf, r.ptr);
    return CVariant::TypeCode(type);
}

void AppendName(std::string& out, const OCPropName& name)
{
    out += name.GetText().utf8;
}

// Writes the XML text straight into a string: elements, attributes in node
// order, the type list last.
struct Writer {
    const OCPropertyXml::ForkSink& onFork;
    std::wstring& error;
    std::string& out;
    std::string types; // scratch

    bool WriteNode(OCClassProperty& node, int depth, bool isRoot, bool splitChild)
    {
        if (depth > OCPropertyXml::kMaxDepth) {
            error = L"property tree too deep";
            return false;
        }
        const OCPropName& name = node.GetPropName();
        const bool plain = IsPlain(name);
        out += '<';
        if (plain) {
            AppendName(out, name);
        } else {
            out += kNodeElement;
            out += ' ';
            out += kNodeName;
            out.append("=\"", 2);
            AppendEscaped(out, Escape(name.Get()), true);
            out += '"';
        }

        if (!isRoot && onFork && (node.HasForkedFileName() || splitChild)) {
            onFork(node); // sets a fork name for a split child
            out += ' ';
            out += kFork;
            out.append("=\"", 2);
            AppendEscaped(out, node.GetForkedFileName(), true);
            out.append("\"/>", 3);
            return true;
        }
        if (!node.Populate()) {
            error = L"fork \"" + node.GetForkedFileName() + L"\" could not be loaded";
            return false;
        }

        types.clear();
        bool hasOddNames = false;
        for (auto& attribute : node.Attributes()) {
            const OCPropName& key = attribute.key;
            if (!IsPlain(key)) {
                hasOddNames = true;
                continue;
            }
            out += ' ';
            AppendName(out, key);
            out.append("=\"", 2);
            const char* code = AppendValue(out, attribute.Value());
            out += '"';
            if (*code) {
                if (!types.empty())
                    types += ' ';
                types += key.GetText().utf8;
                types += ':';
                types += code;
            }
        }
        if (!types.empty()) {
            out += ' ';
            out += kTypes;
            out.append("=\"", 2);
            AppendEscaped(out, types, true);
            out += '"';
        }
        const bool textEscaped = node.HasText() && !node.Text().empty() && NeedsEscape(node.Text());
        if (node.HasText() && (node.Text().empty() || textEscaped)) {
            out += ' ';
            out += kEmptyText;
            out.append("=\"", 2);
            out += textEscaped ? kEscapedString : "1";
            out += '"';
        }
        const bool hasBody = hasOddNames || (node.HasText() && !node.Text().empty()) || !node.Children().empty();
        if (!hasBody) {
            out.append("/>", 2);
            return true;
        }
        out += '>';
        if (hasOddNames) {
            for (auto& attribute : node.Attributes()) {
                const OCPropName& key = attribute.key;
                if (IsPlain(key))
                    continue;
                out += '<';
                out += kAttrElement;
                out.append(" n=\"", 4);
                AppendEscaped(out, Escape(key.Get()), true);
                out += '"';
                std::string text;
                const char* code = AppendValue(text, attribute.Value());
                if (*code) {
                    out.append(" t=\"", 4);
                    out += code;
                    out += '"';
                }
                out.append(" v=\"", 4);
                out += text;
                out.append("\"/>", 3);
            }
        }
        if (node.HasText() && !node.Text().empty())
            AppendEscaped(out, textEscaped ? Escape(node.Text()) : node.Text(), false);
        for (auto& child : node.Children())
            if (!WriteNode(*child, depth + 1, false, node.GetShouldSplitChildren()))
                return false;
        out.append("</", 2);
        if (plain)
            AppendName(out, name);
        else
            out += kNodeElement;
        out += '>';
        return true;
    }
};

// Builds the tree from a parsed document.
struct Reader {
    Reader(OCClassPropertySession* s, std::wstring& e, std::shared_ptr<const std::string> t)
        : session(s), error(e), textStore(std::move(t))
    {
    }

    OCClassPropertySession* session;
    std::wstring& error;
    // The parsed text: string values stay in it, and nodes holding them keep it.
    std::shared_ptr<const std::string> textStore;

    bool InStore(const char* p) const
    {
        return p >= textStore->data() && p < textStore->data() + textStore->size();
    }

    struct Attr {
        std::string_view key;
        const char* value;
    };
    struct Typed {
        std::string_view key;
        std::string_view code;
        CVariant::Type type;
    };
    struct NameSlot {
        std::string key;
        OCPropName name;
    };
    struct Item {
        pugi::xml_node el;
        OCClassProperty* node;
        int depth;
    };
    // Scratch, reused for every element.
    std::vector<Attr> attrs;
    std::vector<Typed> typeOf;
    std::string_view lastTypeList; // the list typeOf was made from (it stays in the buffer)
    std::vector<Item> children;
    std::string text;
    std::array<NameSlot, 64> names;
    // What the previous element's attribute names gave: siblings usually repeat them.
    struct Shape {
        std::string_view key;
        OCPropName name;
        const Typed* typed;
        size_t nextType;
        bool repeated; // an earlier attribute of the element has the name
    };
    std::vector<Shape> shape;

    // Names are short: compared in place rather than through a library call.
    static bool SameText(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }

    // Names repeat from element to element: a small cache in front of the pool.
    const OCPropName& Name(std::string_view key)
    {
        size_t h = key.size();
        if (!key.empty())
            h = h * 31 + static_cast<unsigned char>(key.front()) * 7 + static_cast<unsigned char>(key.back());
        NameSlot& slot = names[h % names.size()];
        if (slot.key != key) {
            slot.key.assign(key);
            slot.name = OCPropName::FromUtf8(key);
        }
        return slot.name;
    }

    bool ParseTypeList(std::string_view typeList)
    {
        lastTypeList = {};
        typeOf.clear();
        const std::string_view whole = typeList;
        while (!typeList.empty()) {
            size_t end = typeList.find(' ');
            std::string_view item = typeList.substr(0, end);
            size_t colon = item.rfind(':');
            if (colon == std::string_view::npos) {
                error = L"bad type list";
                return false;
            }
            std::string_view code = item.substr(colon + 1);
            typeOf.push_back({item.substr(0, colon), code, TypeOfCode(code)});
            typeList = end == std::string_view::npos ? std::string_view() : typeList.substr(end + 1);
        }
        lastTypeList = whole;
        return true;
    }

    static bool IsOurs(std::string_view key) { return key.size() > 3 && key.starts_with("vt."); }

    bool ReadElement(pugi::xml_node el, OCClassProperty& node)
    {
        const char* elName = el.name();
        if (std::string_view(elName) == kNodeElement) {
            std::wstring name;
            if (!Unescape(OCFromUtf8(el.attribute(kNodeName).value()), name)) {
                error = L"bad node name";
                return false;
            }
            node.SetName(name);
        } else {
            node.SetName(Name(elName));
        }

        // One pass over the attributes: our own ones are taken out.
        const char* fork = nullptr;
        std::string_view typeList, textMode;
        attrs.clear();
        for (pugi::xml_attribute a = el.first_attribute(); a; a = a.next_attribute()) {
            std::string_view key = a.name();
            if (IsOurs(key)) {
                if (SameText(key, kTypes)) {
                    typeList = a.value();
                    continue;
                }
                if (SameText(key, kFork)) {
                    fork = a.value();
                    continue;
                }
                if (SameText(key, kEmptyText)) {
                    textMode = a.value();
                    continue;
                }
                if (SameText(key, kNodeName))
                    continue;
            }
            attrs.push_back({key, a.value()});
        }
        if (fork) {
            node.SetForkedFileName(OCFromUtf8(fork));
            node.SetPopulated(false);
            return true;
        }

        // Types of the attributes that are not strings, listed in attribute
        // order; siblings usually share one list.
        if (typeList != lastTypeList) {
            shape.clear(); // it points into the type list
            if (!ParseTypeList(typeList))
                return false;
        }

        node.ReserveAttributes(attrs.size());
        bool keepsText = false;
        size_t nextType = 0;
        bool sameShape = true;
        for (size_t i = 0; i < attrs.size(); ++i) {
            const Attr& a = attrs[i];
            // While the names so far match the previous element's, so does
            // everything worked out from them.
            sameShape = sameShape && i < shape.size() && SameText(shape[i].key, a.key);
            if (!sameShape) {
                const Typed* typed = nullptr;
                if (nextType < typeOf.size() && typeOf[nextType].key == a.key) {
                    typed = &typeOf[nextType++];
                } else {
                    for (auto& t : typeOf)
                        if (t.key == a.key)
                            typed = &t;
                }
                Shape slot{a.key, Name(a.key), typed, nextType, false};
                for (size_t j = 0; j < i && !slot.repeated; ++j)
                    slot.repeated = shape[j].name == slot.name;
                if (i < shape.size())
                    shape[i] = std::move(slot);
                else
                    shape.push_back(std::move(slot));
            }
            const Shape& known = shape[i];
            const Typed* typed = known.typed;
            nextType = known.nextType;
            if (!typed && InStore(a.value)) {
                node.NewStringAttribute(known.name, a.value, !known.repeated);
                if (!keepsText) {
                    node.KeepText(textStore);
                    keepsText = true;
                }
                continue;
            }
            CVariant& value = node.NewAttribute(known.name, !known.repeated);
            if (typed && ParseDecimal(typed->type, a.value, value))
                continue;
            if (!(typed ? ParseValue(typed->type, typed->code, a.value, value) : ParseValue({}, {}, a.value, value))) {
                error = L"bad value of attribute " + OCFromUtf8(a.key);
                return false;
            }
        }

        // Text and child elements, in one pass.
        text.clear();
        bool hasText = false;
        children.clear();
        for (pugi::xml_node c = el.first_child(); c; c = c.next_sibling()) {
            const pugi::xml_node_type type = c.type();
            if (type == pugi::node_pcdata || type == pugi::node_cdata) {
                text += c.value();
                hasText = true;
            } else if (type == pugi::node_element) {
                children.push_back({c, nullptr, 0});
            }
        }
        if (textMode.empty()) {
            if (hasText)
                node.AddText(OCFromUtf8(text));
        } else if (textMode == "1") {
            node.AddText(L"");
        } else if (textMode == kEscapedString) {
            std::wstring plain;
            if (!Unescape(OCFromUtf8(text), plain)) {
                error = L"bad text";
                return false;
            }
            node.AddText(plain);
        } else if (hasText) {
            node.AddText(OCFromUtf8(text));
        }
        return true;
    }

    std::unique_ptr<OCClassProperty> Build(pugi::xml_node rootEl)
    {
        auto root = std::make_unique<OCClassProperty>(OCPropName(), session);
        // Depth-first without recursion, so the depth check comes before any deep stack.
        std::vector<Item> pending{{rootEl, root.get(), 0}};
        while (!pending.empty()) {
            Item item = pending.back();
            pending.pop_back();
            if (item.depth > OCPropertyXml::kMaxDepth) {
                error = L"property tree too deep";
                return nullptr;
            }
            if (!ReadElement(item.el, *item.node))
                return nullptr;
            if (!item.node->IsPopulated())
                continue;
            // Attributes whose names are not XML names, then the child nodes
            // in document order (queued in reverse).
            size_t nodes = 0;
            for (Item& child : children) {
                if (std::string_view(child.el.name()) == kAttrElement) {
                    std::wstring key;
                    CVariant value;
                    if (!Unescape(OCFromUtf8(child.el.attribute("n").value()), key) ||
                        !ParseValue(child.el.attribute("t").value(), child.el.attribute("v").value(), value)) {
                        error = L"bad attribute element";
                        return nullptr;
                    }
                    item.node->SetAttribute(OCPropName(key), std::move(value));
                    continue;
                }
                children[nodes++] = {child.el, nullptr, item.depth + 1};
            }
            children.resize(nodes);
            item.node->ReserveChildren(nodes);
            for (Item& child : children)
                child.node = item.node->AppendChild(std::make_unique<OCClassProperty>(OCPropName(), session));
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
        return root;
    }
};

// Parses the text in place and builds the tree, which keeps the text.
std::unique_ptr<OCClassProperty> BuildTree(std::shared_ptr<std::string> text, OCClassPropertySession* session,
                                           std::wstring& error, std::size_t* offset)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer_inplace(text->data(), text->size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed) {
        error = L"XML not well formed: " + OCFromUtf8(parsed.description()) + L" at byte " +
                std::to_wstring(parsed.offset);
        if (offset)
            *offset = static_cast<std::size_t>(parsed.offset);
        return nullptr;
    }
    pugi::xml_node rootEl = doc.document_element();
    if (!rootEl) {
        error = L"XML without a root element";
        return nullptr;
    }
    Reader reader(session, error, std::move(text));
    return reader.Build(rootEl);
}

} // namespace

namespace OCPropertyXml {

bool Write(OCClassProperty& root, std::string& xml, const ForkSink& onFork, std::wstring& error)
{
    std::string out;
    out.reserve(xml.capacity());
    out += "<?xml version=\"1.0\"?>";
    Writer writer{onFork, error, out, {}};
    if (!writer.WriteNode(root, 0, true, false))
        return false;
    xml = std::move(out);
    return true;
}

std::unique_ptr<OCClassProperty> Read(std::string_view xml, OCClassPropertySession* session, std::wstring& error,
                                      std::size_t* offset)
{
    return BuildTree(std::make_shared<std::string>(xml), session, error, offset);
}

std::unique_ptr<OCClassProperty> ReadInPlace(std::string& xml, OCClassPropertySession* session, std::wstring& error,
                                             std::size_t* offset)
{
    return BuildTree(std::make_shared<std::string>(std::move(xml)), session, error, offset);
}

int CountRootChildren(std::string_view xml)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8))
        return -1;
    int n = 0;
    for (pugi::xml_node c : doc.document_element().children())
        if (c.type() == pugi::node_element && std::string_view(c.name()) != kAttrElement)
            ++n;
    return n;
}

} // namespace OCPropertyXml
