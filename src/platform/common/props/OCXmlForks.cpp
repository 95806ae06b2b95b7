#include "platform/common/props/OCXmlForks.h"

#include "platform/common/OCStringConv.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCPropTextStore.h"
#include "platform/common/props/OCPropertyXml.h"

#include <charconv>
#include <deque>
#include <set>

namespace {

constexpr std::string_view kForkExt = ".xml";
constexpr std::string_view kClassList = "Class.List";
constexpr std::string_view kVersion = "Version";

OCClassPropertySession* AsSession(IPropSession* session)
{
    return dynamic_cast<OCClassPropertySession*>(session);
}

// Fork names of the forked nodes (placeholders) of a tree.
void CollectForkNames(OCClassProperty& root, std::vector<std::wstring>& names)
{
    std::vector<OCClassProperty*> pending{&root};
    while (!pending.empty()) {
        OCClassProperty* node = pending.back();
        pending.pop_back();
        if (!node->IsPopulated())
            names.push_back(node->GetForkedFileName());
        for (auto& c : node->Children())
            pending.push_back(c.get());
    }
}

// The file version the writing session had, when the package records one.
void ReadVersion(OCClassPropertySession& session, OCCompressionArchive& archive)
{
    std::string text;
    if (!archive.Extract(text, std::string(kVersion)))
        return;
    int version = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), version);
    if (ec == std::errc() && end == text.data() + text.size())
        session.SetVersion(version);
}

// The entry's text in a store of its own, inflated straight into it; null
// when it cannot be read.
std::shared_ptr<OCPropTextStore> ExtractStore(OCCompressionArchive& archive, std::string_view entry)
{
    std::shared_ptr<OCPropTextStore> store;
    const bool ok = archive.Extract(entry, [&](size_t size) {
        store = std::make_shared<OCPropTextStore>(OCPropTextStore::Uninitialised{}, size);
        return store->MutableData();
    });
    return ok ? store : nullptr;
}

std::shared_ptr<OCPropTextStore> ExtractFork(OCCompressionArchive& archive, const std::wstring& fork)
{
    std::string entry = XmlForkEntryName(fork);
    return entry.empty() ? nullptr : ExtractStore(archive, entry);
}

} // namespace

std::string XmlForkEntryName(std::wstring_view fork)
{
    if (fork.empty() || fork.front() == L'/' || fork.front() == L'\\')
        return {};
    std::string name = OCToUtf8(fork);
    for (char& c : name)
        if (c == '\\')
            c = '/';
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        std::string_view part(name.data() + start, (end == std::string::npos ? name.size() : end) - start);
        if (part.empty() || part == "." || part == "..")
            return {};
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return name + std::string(kForkExt);
}

int XMLSaveAllUsedForks(OCClassPropertySession& session,
                        const std::function<bool(const std::wstring&, std::string&)>& sink,
                        std::wstring& error)
{
    std::deque<OCClassProperty*> queue;
    std::set<std::wstring> taken;
    for (const std::wstring& name : session.GetForkNames()) {
        queue.push_back(static_cast<OCClassProperty*>(session.GetFork(name, false)));
        taken.insert(name);
    }
    std::set<std::wstring> written;
    std::wstring current;
    const OCPropertyXml::ForkSink onFork = [&](OCClassProperty& node) {
        if (!node.HasForkedFileName()) {
            // A child of a split node: a fork name of its own.
            for (int n = 1;; ++n) {
                std::wstring name = current + L"/" + std::to_wstring(n);
                if (!taken.contains(name)) {
                    node.SetForkedFileName(name);
                    break;
                }
            }
        }
        taken.insert(node.GetForkedFileName());
        queue.push_back(&node);
    };

    int count = 0;
    std::string xml;
    while (!queue.empty()) {
        OCClassProperty* node = queue.front();
        queue.pop_front();
        current = node->GetForkedFileName();
        if (XmlForkEntryName(current).empty()) {
            error = L"unusable fork name \"" + current + L"\"";
            return -1;
        }
        if (!written.insert(current).second) {
            error = L"two parts of the tree claim the fork \"" + current + L"\"";
            return -1;
        }
        if (!node->Populate()) {
            // Its fork was missing when the file was read: the placeholder
            // stays, so the rest of the document can still be saved.
            session.AddWarning(L"Part \"" + current + L"\" was missing and is not saved.");
            continue;
        }
        if (!OCPropertyXml::Write(*node, xml, onFork, error))
            return -1;
        if (!sink(current, xml)) {
            error = L"fork \"" + current + L"\" could not be stored";
            return -1;
        }
        ++count;
    }
    return count;
}

bool XMLLoadFork(OCClassPropertySession& session, const std::wstring& fork, std::string_view xml,
                 std::wstring& error)
{
    std::unique_ptr<OCClassProperty> root = OCPropertyXml::Read(xml, &session, error);
    if (!root)
        return false;
    session.AddLoadedFork(fork, std::move(root));
    return true;
}

IClassProperty* GetFromXMLInArchive(IPropSession* propSession, const wchar_t* fork, OCCompressionArchive& archive,
                                    bool /*resource*/, bool create, int* result)
{
    auto set = [&](int r) {
        if (result)
            *result = r;
    };
    OCClassPropertySession* session = AsSession(propSession);
    if (!session || !fork || !*fork) {
        set(1);
        return nullptr;
    }
    if (IClassProperty* loaded = session->GetFork(fork, false)) {
        set(0);
        return loaded;
    }
    std::shared_ptr<OCPropTextStore> xml = ExtractFork(archive, fork);
    if (!xml) {
        set(1);
        return create ? session->GetFork(fork, true) : nullptr;
    }
    // The fork and every fork its nodes name, parsed before any is kept.
    std::vector<std::pair<std::wstring, std::unique_ptr<OCClassProperty>>> parsed;
    std::deque<std::wstring> todo{fork};
    std::set<std::wstring> seen{fork};
    std::wstring error;
    while (!todo.empty()) {
        std::wstring name = todo.front();
        todo.pop_front();
        if (name != fork && (session->HasLoadedFork(name) || !(xml = ExtractFork(archive, name))))
            continue; // a missing sub-fork leaves its node unpopulated
        std::unique_ptr<OCClassProperty> root = OCPropertyXml::ReadStore(std::move(xml), session, error);
        if (!root) {
            session->AddWarning(L"Damaged part \"" + name + L"\": " + error);
            set(2);
            return nullptr;
        }
        std::vector<std::wstring> names;
        CollectForkNames(*root, names);
        for (auto& n : names)
            if (seen.insert(n).second)
                todo.push_back(n);
        parsed.emplace_back(name, std::move(root));
    }
    for (auto& [name, root] : parsed)
        session->AddLoadedFork(name, std::move(root));
    ReadVersion(*session, archive);
    set(0);
    return session->GetFork(fork, false);
}

int XMLLoadAllForksFromArchive(IPropSession* propSession, OCCompressionArchive& archive)
{
    OCClassPropertySession* session = AsSession(propSession);
    if (!session || !archive.IsOpen())
        return -1;
    std::vector<std::pair<std::wstring, std::unique_ptr<OCClassProperty>>> parsed;
    std::wstring error;
    for (const std::string& entry : archive.ListEntries()) {
        if (!entry.ends_with(kForkExt) || entry.size() <= kForkExt.size())
            continue;
        std::wstring name = OCFromUtf8(entry.substr(0, entry.size() - kForkExt.size()));
        std::unique_ptr<OCClassProperty> root;
        if (auto xml = ExtractStore(archive, entry))
            root = OCPropertyXml::ReadStore(std::move(xml), session, error);
        else
            error = L"unreadable";
        if (!root) {
            session->AddWarning(L"Damaged part \"" + name + L"\": " + error);
            return -1;
        }
        parsed.emplace_back(std::move(name), std::move(root));
    }
    std::string list;
    if (archive.Extract(list, std::string(kClassList))) {
        std::set<std::string> classes;
        size_t start = 0;
        while (start < list.size()) {
            size_t end = list.find('\n', start);
            if (end == std::string::npos)
                end = list.size();
            if (end > start)
                classes.emplace(list.substr(start, end - start));
            start = end + 1;
        }
        session->SetClassList(std::move(classes));
    }
    int count = static_cast<int>(parsed.size());
    for (auto& [name, root] : parsed)
        session->AddLoadedFork(name, std::move(root));
    ReadVersion(*session, archive);
    return count;
}

int XMLSaveAllUsedForksToArchive(IPropSession* propSession, OCCompressionArchive& archive, bool compress,
                                 bool /*unused*/)
{
    OCClassPropertySession* session = AsSession(propSession);
    if (!session || !archive.IsOpen())
        return -1;
    std::wstring error;
    int count = XMLSaveAllUsedForks(
        *session,
        [&](const std::wstring& fork, std::string& xml) {
            return archive.AddBinary(XmlForkEntryName(fork), std::move(xml), compress, true);
        },
        error);
    if (count < 0) {
        archive.SetIfError(OCArchiveError::WriteFailed, error);
        return -1;
    }
    if (session->GetVersion() != 0 &&
        !archive.AddFile(kVersion, std::string_view(std::to_string(session->GetVersion())), compress, true))
        return -1;
    if (!session->GetClassList().empty()) {
        std::string list;
        for (const std::string& c : session->GetClassList())
            list += c + '\n';
        if (!archive.AddFile(kClassList, std::string_view(list), compress, true))
            return -1;
    }
    return count;
}

bool XmlForkExists(const wchar_t* fork, OCCompressionArchive& archive, bool)
{
    std::string entry = fork ? XmlForkEntryName(fork) : std::string();
    return !entry.empty() && archive.FileExists(entry);
}

int GetXMLChildCountInArchive(const wchar_t* fork, OCCompressionArchive& archive, bool)
{
    std::shared_ptr<OCPropTextStore> xml = fork ? ExtractFork(archive, fork) : nullptr;
    return xml ? std::max(0, OCPropertyXml::CountRootChildren(xml->Text())) : 0;
}
