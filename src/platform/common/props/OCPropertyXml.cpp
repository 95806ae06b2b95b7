#include "platform/common/props/OCPropertyXml.h"

#include "platform/common/OCStringConv.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCPropTextStore.h"
#include "platform/common/props/OCXmlDirectReader.h"
#include "platform/common/props/OCXmlNodeBuilder.h"
#include "platform/common/props/OCXmlValues.h"

#include <pugixml.hpp>

#include <charconv>
#include <string_view>
#include <vector>

using namespace OCXmlValues;

namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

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
            return kEscapedString.data();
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
            out += textEscaped ? kEscapedString : std::string_view("1");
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
class Reader {
public:
    Reader(std::wstring& error, std::shared_ptr<const OCPropTextStore> store)
        : m_error(error), m_builder(error, store), m_store(std::move(store))
    {
    }

    std::unique_ptr<OCClassProperty> Build(pugi::xml_node rootEl, OCClassPropertySession* session)
    {
        auto root = std::make_unique<OCClassProperty>(OCPropName(), session);
        // Depth-first without recursion, so the depth check comes before any deep stack.
        std::vector<Item> pending{{rootEl, root.get(), 0}};
        while (!pending.empty()) {
            Item item = pending.back();
            pending.pop_back();
            if (item.depth > OCPropertyXml::kMaxDepth) {
                m_error = L"property tree too deep";
                return nullptr;
            }
            if (!ReadElement(item.el, *item.node))
                return nullptr;
            if (!item.node->IsPopulated())
                continue;
            // Attributes whose names are not XML names, then the child nodes
            // in document order (queued in reverse).
            size_t nodes = 0;
            for (Item& child : m_children) {
                if (OCXmlNodeBuilder::IsOddAttributeElement(child.el.name())) {
                    StartElement(child.el);
                    if (!m_builder.ApplyOddAttribute(*item.node))
                        return nullptr;
                    continue;
                }
                m_children[nodes++] = {child.el, nullptr, item.depth + 1};
            }
            m_children.resize(nodes);
            item.node->ReserveChildren(nodes);
            for (Item& child : m_children)
                child.node = item.node->AppendChild(std::make_unique<OCClassProperty>(OCPropName(), session));
            pending.insert(pending.end(), m_children.rbegin(), m_children.rend());
        }
        return root;
    }

private:
    struct Item {
        pugi::xml_node el;
        OCClassProperty* node;
        int depth;
    };

    void StartElement(pugi::xml_node el)
    {
        m_builder.Start();
        for (pugi::xml_attribute a = el.first_attribute(); a; a = a.next_attribute())
            m_builder.AddAttribute(a.name(), a.value(), m_store->InText(a.value()));
    }

    bool ReadElement(pugi::xml_node el, OCClassProperty& node)
    {
        StartElement(el);
        if (!m_builder.Apply(el.name(), node))
            return false;
        if (!node.IsPopulated())
            return true;
        // Text and child elements, in one pass.
        m_text.clear();
        bool hasText = false;
        m_children.clear();
        for (pugi::xml_node c = el.first_child(); c; c = c.next_sibling()) {
            const pugi::xml_node_type type = c.type();
            if (type == pugi::node_pcdata || type == pugi::node_cdata) {
                m_text += c.value();
                hasText = true;
            } else if (type == pugi::node_element) {
                m_children.push_back({c, nullptr, 0});
            }
        }
        return m_builder.ApplyText(node, m_builder.TextMode(), m_text, hasText);
    }

    std::wstring& m_error;
    OCXmlNodeBuilder m_builder;
    // The parsed text: string values stay in it, and nodes holding them keep it.
    std::shared_ptr<const OCPropTextStore> m_store;
    // Scratch, reused for every element.
    std::vector<Item> m_children;
    std::string m_text;
};

// The tree of a text: through the direct reader when the text is in its
// subset, else through a parsed document (which parses the store's text in place).
std::unique_ptr<OCClassProperty> BuildTree(std::shared_ptr<OCPropTextStore> store, OCClassPropertySession* session,
                                           std::wstring& error, std::size_t* offset)
{
    if (auto root = OCXmlDirectReader(store, session).Read())
        return root;
    // A fresh store, so the tree does not keep what the first attempt took.
    auto fresh = std::make_shared<OCPropTextStore>(OCPropTextStore::TakeText{}, *store);
    store.reset();
    return OCPropertyXml::ReadThroughDocument(std::move(fresh), session, error, offset);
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

std::unique_ptr<OCClassProperty> ReadThroughDocument(std::shared_ptr<OCPropTextStore> store,
                                                     OCClassPropertySession* session, std::wstring& error,
                                                     std::size_t* offset)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer_inplace(store->MutableData(), store->Text().size(), kParseOptions, pugi::encoding_utf8);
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
    return Reader(error, std::move(store)).Build(rootEl, session);
}

std::unique_ptr<OCClassProperty> Read(std::string_view xml, OCClassPropertySession* session, std::wstring& error,
                                      std::size_t* offset)
{
    return BuildTree(std::make_shared<OCPropTextStore>(std::string(xml)), session, error, offset);
}

std::unique_ptr<OCClassProperty> ReadInPlace(std::string& xml, OCClassPropertySession* session, std::wstring& error,
                                             std::size_t* offset)
{
    return BuildTree(std::make_shared<OCPropTextStore>(std::move(xml)), session, error, offset);
}

std::unique_ptr<OCClassProperty> ReadStore(std::shared_ptr<OCPropTextStore> store, OCClassPropertySession* session,
                                           std::wstring& error, std::size_t* offset)
{
    return BuildTree(std::move(store), session, error, offset);
}

int CountRootChildren(std::string_view xml)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8))
        return -1;
    int n = 0;
    for (pugi::xml_node c : doc.document_element().children())
        if (c.type() == pugi::node_element && !OCXmlNodeBuilder::IsOddAttributeElement(c.name()))
            ++n;
    return n;
}

} // namespace OCPropertyXml
