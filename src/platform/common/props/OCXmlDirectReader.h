#pragma once
// Reads the XML fork form in one pass over the text, building the nodes as
// it goes, without a document model in between. It takes a strict subset of
// XML, the form the writer gives: an optional declaration, elements,
// attributes, and text with the predefined entities and character
// references. Anything else (comments, CDATA, processing instructions,
// document types, carriage returns, other entities) and every error it leaves
// to the general reader, which reads such text or says why it cannot; so it
// never changes the text.

#include "platform/common/props/OCXmlNodeBuilder.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class OCClassProperty;
class OCClassPropertySession;
class OCPropTextStore;

class OCXmlDirectReader {
public:
    OCXmlDirectReader(std::shared_ptr<OCPropTextStore> store, OCClassPropertySession* session);

    // The tree of the store's text, or null when the text is not in the
    // subset or does not make a valid tree.
    std::unique_ptr<OCClassProperty> Read();

private:
    struct Frame {
        OCClassProperty* node;
        std::string_view name;
        std::string_view textMode;
        bool hasText;
    };

    std::unique_ptr<OCClassProperty> ReadTree();
    bool ReadStartTag(const char*& p, const char* end, std::unique_ptr<OCClassProperty>& root);
    // The rest of an attribute value from p, a byte that needs a look:
    // decoded when it holds references.
    bool ReadDecodedValue(char quote, const char* start, const char*& p, const char* end, std::string_view& value);
    static bool ReadText(const char*& p, const char* end, std::string& text, bool& hasText);

    std::shared_ptr<OCPropTextStore> m_store;
    OCClassPropertySession* m_session;
    std::wstring m_error; // the general reader gives the reasons
    OCXmlNodeBuilder m_builder;
    std::vector<Frame> m_frames;     // open elements
    std::vector<std::string_view> m_keys; // attribute names of the elements so far, by place
    std::vector<std::string> m_texts; // their text so far, by depth
};
