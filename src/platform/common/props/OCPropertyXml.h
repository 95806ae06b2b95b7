#pragma once
// The XML form of a property tree (one fork file).
//
// A node is an element named after it; attributes are XML attributes holding
// the variant's text form, and the attribute "vt.t" lists the types of those
// that are not strings ("Width:i4 Visible:b"). Text is the element's text.
// Names that are not plain XML names are kept exactly through the fallbacks
// <vt.node vt.name="..."> and <vt.a n="..." t="..." v="..."/>. A node stored
// in a fork of its own is the placeholder <Name vt.fork="fork"/>.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class OCClassProperty;
class OCClassPropertySession;
class OCPropTextStore;

namespace OCPropertyXml {

// Deepest node nesting written or read.
constexpr int kMaxDepth = 1000;

// Called for each node below the root that goes to a fork of its own (its
// forked file name is set); the writer writes a placeholder in its place.
// Without a sink every subtree is written in place.
using ForkSink = std::function<void(OCClassProperty& node)>;

// The XML text of a tree; false (with a reason) when it is too deep.
bool Write(OCClassProperty& root, std::string& xml, const ForkSink& onFork, std::wstring& error);

// A tree from XML text; null (with a reason) when the text is not well formed,
// too deep, or holds a value that does not parse as its stated type.
// `offset` (when given) receives the byte offset of a parse error.
std::unique_ptr<OCClassProperty> Read(std::string_view xml, OCClassPropertySession* session, std::wstring& error,
                                      std::size_t* offset = nullptr);

// The same, parsing in place: the tree takes the text (leaving `xml` empty)
// and keeps it, as loaded string values are converted only when first read.
std::unique_ptr<OCClassProperty> ReadInPlace(std::string& xml, OCClassPropertySession* session, std::wstring& error,
                                             std::size_t* offset = nullptr);

// The same for text already in a store (parsed in place).
std::unique_ptr<OCClassProperty> ReadStore(std::shared_ptr<OCPropTextStore> store, OCClassPropertySession* session,
                                           std::wstring& error, std::size_t* offset = nullptr);

// The same through a parsed document, for any XML (Read takes a faster way
// for text in the form the writer gives, and comes here for the rest). The
// store's text is parsed in place.
std::unique_ptr<OCClassProperty> ReadThroughDocument(std::shared_ptr<OCPropTextStore> store,
                                                     OCClassPropertySession* session, std::wstring& error,
                                                     std::size_t* offset = nullptr);

// Number of child elements of the root (stored nodes), without building the tree; -1 when unreadable.
int CountRootChildren(std::string_view xml);

} // namespace OCPropertyXml
