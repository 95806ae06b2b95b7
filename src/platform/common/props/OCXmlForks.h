#pragma once
// Moving a session's XML forks to and from storage. In a package each fork is
// the entry "<name>.xml" (every such entry is a fork); the children of a split
// node are the forks "<fork>/1", "<fork>/2", ... of the fork that holds the
// node, so they lie in a folder named after it. The class list is the entry
// "Class.List" (one class name a line), the session's file version the entry
// "Version" (when not 0). The byte-level forms serve other containers.

#include <functional>
#include <string>
#include <string_view>

class IClassProperty;
class IPropSession;
class OCClassPropertySession;
class OCCompressionArchive;

// Every fork in use (the session's forks and the forks their nodes name), as
// (fork name, XML text) pairs in a stable order (the sink may take the text).
// Answers the number of forks, or -1 with a reason when a tree is too deep, a
// fork name is unusable or two subtrees claim one fork name.
int XMLSaveAllUsedForks(OCClassPropertySession& session,
                        const std::function<bool(const std::wstring& fork, std::string& xml)>& sink,
                        std::wstring& error);
// Parses a fork's XML and keeps it for GetFork / Populate. False, with nothing
// kept, when the text is not a readable fork.
bool XMLLoadFork(OCClassPropertySession& session, const std::wstring& fork, std::string_view xml,
                 std::wstring& error);

// The package entry of a fork, empty when the name cannot be one (empty, or a
// path that climbs or starts at the root).
std::string XmlForkEntryName(std::wstring_view fork);

// Loads one fork (and the forks its nodes name) and answers its root; null when
// missing, unless create, which makes an empty fork. result: 0 loaded, 1 missing,
// 2 damaged.
IClassProperty* GetFromXMLInArchive(IPropSession* session, const wchar_t* fork, OCCompressionArchive& archive,
                                    bool resource = false, bool create = false, int* result = nullptr);
// Loads every fork of the package and its class list. Answers the number of
// forks, or -1 when any is damaged (then nothing is loaded).
int XMLLoadAllForksFromArchive(IPropSession* session, OCCompressionArchive& archive);
// Writes every fork in use (and the class list when the session keeps one).
// Answers the number of forks, or a negative value on failure.
int XMLSaveAllUsedForksToArchive(IPropSession* session, OCCompressionArchive& archive, bool compress = true,
                                 bool unused = false);
bool XmlForkExists(const wchar_t* fork, OCCompressionArchive& archive, bool unused = true);
// Children of a fork's root, counted without loading the fork; 0 when missing.
int GetXMLChildCountInArchive(const wchar_t* fork, OCCompressionArchive& archive, bool unused = true);
