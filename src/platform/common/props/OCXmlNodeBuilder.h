#pragma once
// Turns one element of the XML fork form into its node: name, attributes
// with their types, fork placeholder and text. Readers feed it what they
// parsed; it keeps what the previous elements gave (pooled names, the parsed
// type list, the attribute names' shape), as siblings usually repeat them;
// so the keys and values fed to it must stay valid while it is used.

#include "platform/common/OCNameIndex.h"
#include "platform/common/props/OCClassProperty.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class OCXmlNodeBuilder {
public:
    // `error` receives the reason of a failure; nodes with loaded string
    // values keep `textStore` alive.
    OCXmlNodeBuilder(std::wstring& error, std::shared_ptr<const void> textStore);

    // Starts an element, forgetting the previous one's attributes.
    void Start();
    // One attribute of the element, in document order. `stable`: the value
    // lives as long as the text store, so a string can stay unconverted.
    void AddAttribute(std::string_view key, std::string_view value, bool stable)
    {
        if (key.size() > 3 && key[0] == 'v' && key[1] == 't' && key[2] == '.' && AddOwnAttribute(key, value))
            return;
        m_attrs.push_back({key, value, stable});
    }
    // Names the node after the element and sets its attributes, or makes it a
    // fork placeholder (not populated).
    bool Apply(std::string_view elementName, OCClassProperty& node);
    // The element's text mode attribute (valid until the next Start).
    std::string_view TextMode() const { return m_textMode; }
    // Sets the node's text from the element's text content.
    bool ApplyText(OCClassProperty& node, std::string_view textMode, std::string_view text, bool hasText);
    // The element started holds an attribute whose name is not an XML name:
    // adds it to `node`.
    bool ApplyOddAttribute(OCClassProperty& node);

    static bool IsOddAttributeElement(std::string_view elementName);

    // Names are short: those of four to sixteen bytes compare as two
    // overlapping words.
    static bool SameText(std::string_view a, std::string_view b)
    {
        return a.size() == b.size() && SameBytes(a.data(), b.data(), a.size());
    }
    static bool SameBytes(const char* a, const char* b, size_t n)
    {
        if (n >= 8 && n <= 16)
            return SameWords<uint64_t>(a, b, n);
        if (n >= 4 && n < 8)
            return SameWords<uint32_t>(a, b, n);
        return std::memcmp(a, b, n) == 0;
    }

private:
    // The first and the last word of n bytes (at least one word).
    template <typename Word>
    static bool SameWords(const char* a, const char* b, size_t n)
    {
        Word a1, a2, b1, b2;
        std::memcpy(&a1, a, sizeof(Word));
        std::memcpy(&a2, a + n - sizeof(Word), sizeof(Word));
        std::memcpy(&b1, b, sizeof(Word));
        std::memcpy(&b2, b + n - sizeof(Word), sizeof(Word));
        return ((a1 ^ b1) | (a2 ^ b2)) == 0;
    }

    struct Attr {
        std::string_view key;
        std::string_view value;
        bool stable;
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
    // What the previous element's attribute names gave.
    struct Shape {
        std::string_view key;
        OCPropName name;
        const Typed* typed;
        size_t nextType;
        bool repeated; // an earlier attribute of the element has the name
    };

    // Lists up to this long are searched; longer ones are indexed.
    static constexpr size_t kShortList = 16;

    // Takes the format's own attributes ("vt." names) aside.
    bool AddOwnAttribute(std::string_view key, std::string_view value);
    const OCPropName& Name(std::string_view key);
    // Works out the shape of the element's attributes from `from` on.
    void LearnShape(size_t from);
    bool ParseTypeList(std::string_view typeList);
    std::string_view Find(std::string_view key) const;
    // The entry of the type list for an attribute not where the list's order
    // would have it (the last of that name), or null.
    const Typed* TypeOf(std::string_view key);

    std::wstring& m_error;
    std::shared_ptr<const void> m_textStore;
    std::vector<Attr> m_attrs;
    std::string_view m_typeList, m_textMode, m_nodeName, m_fork;
    bool m_hasFork = false;
    bool m_hasNodeName = false;
    std::vector<Typed> m_typeOf;
    std::string_view m_lastTypeList; // the list m_typeOf was made from
    std::vector<Shape> m_shape;
    // For elements with many attributes or types: names seen so far, and
    // the type list by name (built on first need).
    OCNameIndex<wchar_t> m_seen;
    OCNameIndex<char> m_typeIndex;
    bool m_typeIndexBuilt = false;
    std::array<NameSlot, 64> m_names;
};
