#include "platform/common/props/OCPropertyXml.h"

#include "platform/common/OCStringConv.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <pugixml.hpp>

#include <string_view>
#include <vector>

namespace {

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

// Text and type code of a value for the XML form.
std::pair<std::string, std::string> ValueForm(const CVariant& value)
{
    if (const std::wstring* s = value.GetStringPtr()) {
        if (NeedsEscape(*s))
            return {OCToUtf8(Escape(*s)), kEscapedString};
        return {OCToUtf8(*s), {}};
    }
    return {OCToUtf8(value.ToString()), CVariant::TypeCode(value.GetType())};
}

bool ParseValue(std::string_view code, std::string_view text, CVariant& value)
{
    if (code.empty()) {
        value = CVariant(text);
        return true;
    }
    if (code == kEscapedString) {
        std::wstring plain;
        if (!Unescape(OCFromUtf8(text), plain))
            return false;
        value = CVariant(std::move(plain));
        return true;
    }
    auto type = CVariant::TypeFromCode(code);
    if (!type || *type == CVariant::Type::String)
        return false;
    auto parsed = CVariant::FromUtf8Text(*type, text);
    if (!parsed)
        return false;
    value = std::move(*parsed);
    return true;
}

struct Writer {
    const OCPropertyXml::ForkSink& onFork;
    std::wstring& error;

    bool WriteNode(OCClassProperty& node, pugi::xml_node parent, int depth, bool isRoot, bool splitChild)
    {
        if (depth > OCPropertyXml::kMaxDepth) {
            error = L"property tree too deep";
            return false;
        }
        const std::wstring& name = node.GetName();
        bool plain = IsPlainName(name);
        pugi::xml_node el = parent.append_child(plain ? OCToUtf8(name).c_str() : kNodeElement);
        if (!plain)
            el.append_attribute(kNodeName).set_value(OCToUtf8(Escape(name)).c_str());

        if (!isRoot && onFork && (node.HasForkedFileName() || splitChild)) {
            onFork(node); // sets a fork name for a split child
            el.append_attribute(kFork).set_value(OCToUtf8(node.GetForkedFileName()).c_str());
            return true;
        }

        if (!node.Populate()) {
            error = L"fork \"" + node.GetForkedFileName() + L"\" could not be loaded";
            return false;
        }
        std::string types;
        for (auto& [key, value] : node.GetAttributes()) {
            auto [text, code] = ValueForm(value);
            if (IsPlainName(key)) {
                el.append_attribute(OCToUtf8(key).c_str()).set_value(text.c_str());
                if (!code.empty()) {
                    if (!types.empty())
                        types += ' ';
                    types += OCToUtf8(key) + ':' + code;
                }
            } else {
                pugi::xml_node a = el.append_child(kAttrElement);
                a.append_attribute("n").set_value(OCToUtf8(Escape(key)).c_str());
                if (!code.empty())
                    a.append_attribute("t").set_value(code.c_str());
                a.append_attribute("v").set_value(text.c_str());
            }
        }
        if (!types.empty())
            el.append_attribute(kTypes).set_value(types.c_str());
        if (node.HasText()) {
            if (node.Text().empty()) {
                el.append_attribute(kEmptyText).set_value("1");
            } else if (NeedsEscape(node.Text())) {
                el.append_attribute(kEmptyText).set_value(kEscapedString);
                el.append_child(pugi::node_pcdata).set_value(OCToUtf8(Escape(node.Text())).c_str());
            } else {
                el.append_child(pugi::node_pcdata).set_value(OCToUtf8(node.Text()).c_str());
            }
        }
        for (auto& child : node.Children())
            if (!WriteNode(*child, el, depth + 1, false, node.GetShouldSplitChildren()))
                return false;
        return true;
    }
};

struct StringWriter : pugi::xml_writer {
    std::string& out;
    explicit StringWriter(std::string& o) : out(o) {}
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

bool ReadElement(pugi::xml_node el, OCClassProperty& node, std::wstring& error)
{
    std::string_view elName = el.name();
    if (elName == kNodeElement) {
        std::wstring name;
        if (!Unescape(OCFromUtf8(el.attribute(kNodeName).value()), name)) {
            error = L"bad node name";
            return false;
        }
        node.SetName(name);
    } else {
        node.SetName(OCFromUtf8(elName));
    }

    if (pugi::xml_attribute fork = el.attribute(kFork)) {
        node.SetForkedFileName(OCFromUtf8(fork.value()));
        node.SetPopulated(false);
        return true;
    }

    // Types of the attributes that are not strings.
    std::vector<std::pair<std::string_view, std::string_view>> typeOf;
    std::string_view types = el.attribute(kTypes).value();
    while (!types.empty()) {
        size_t end = types.find(' ');
        std::string_view item = types.substr(0, end);
        size_t colon = item.rfind(':');
        if (colon == std::string_view::npos) {
            error = L"bad type list";
            return false;
        }
        typeOf.emplace_back(item.substr(0, colon), item.substr(colon + 1));
        types = end == std::string_view::npos ? std::string_view() : types.substr(end + 1);
    }

    std::string_view textMode;
    size_t count = 0;
    for ([[maybe_unused]] pugi::xml_attribute a : el.attributes())
        ++count;
    node.ReserveAttributes(count);
    for (pugi::xml_attribute a : el.attributes()) {
        std::string_view key = a.name();
        if (key == kTypes || key == kNodeName)
            continue;
        if (key == kEmptyText) {
            textMode = a.value();
            continue;
        }
        std::string_view code;
        for (auto& [k, c] : typeOf)
            if (k == key)
                code = c;
        CVariant value;
        if (!ParseValue(code, a.value(), value)) {
            error = L"bad value of attribute " + OCFromUtf8(key);
            return false;
        }
        node.AddAttribute(OCFromUtf8(key), value);
    }

    std::string text;
    bool hasText = false;
    for (pugi::xml_node c : el.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            text += c.value();
            hasText = true;
        }
    }
    if (textMode == "1") {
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

} // namespace

namespace OCPropertyXml {

bool Write(OCClassProperty& root, std::string& xml, const ForkSink& onFork, std::wstring& error)
{
    pugi::xml_document doc;
    Writer writer{onFork, error};
    if (!writer.WriteNode(root, doc, 0, true, false))
        return false;
    xml.clear();
    StringWriter out(xml);
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return true;
}

std::unique_ptr<OCClassProperty> Read(std::string_view xml, OCClassPropertySession* session, std::wstring& error,
                                      std::size_t* offset)
{
    pugi::xml_document doc;
    pugi::xml_parse_result parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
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
    auto root = std::make_unique<OCClassProperty>(std::wstring(), session);
    // Depth-first without recursion, so the depth check comes before any deep stack.
    struct Item {
        pugi::xml_node el;
        OCClassProperty* node;
        int depth;
    };
    std::vector<Item> pending{{rootEl, root.get(), 0}};
    while (!pending.empty()) {
        Item item = pending.back();
        pending.pop_back();
        if (item.depth > kMaxDepth) {
            error = L"property tree too deep";
            return nullptr;
        }
        if (!ReadElement(item.el, *item.node, error))
            return nullptr;
        if (!item.node->IsPopulated())
            continue;
        // Children in document order: create them first, then queue in reverse.
        std::vector<Item> children;
        for (pugi::xml_node c : item.el.children()) {
            if (c.type() != pugi::node_element)
                continue;
            if (std::string_view(c.name()) == kAttrElement) {
                std::wstring key;
                CVariant value;
                if (!Unescape(OCFromUtf8(c.attribute("n").value()), key) ||
                    !ParseValue(c.attribute("t").value(), c.attribute("v").value(), value)) {
                    error = L"bad attribute element";
                    return nullptr;
                }
                item.node->AddAttribute(key, value);
                continue;
            }
            OCClassProperty* child =
                item.node->AppendChild(std::make_unique<OCClassProperty>(std::wstring(), session));
            children.push_back({c, child, item.depth + 1});
        }
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return root;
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
