// Reads arbitrary bytes as XML forks of a property session ("Main", and after
// the first NUL byte "Items"), walks the tree of nodes, reads every stored
// object through the object table (ids, references, classes) and checks that
// the forks read save and load again.

#include "FuzzSeeds.h"
#include "platform/classlib/CObject.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"
#include "platform/kernel/IPropHandler.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

class FxItem;

// Reads the object stored in a node into the list; a failed read is cleaned up.
void ReadInto(IClassProperty* node, std::vector<IPropHandler*>& list)
{
    IPropHandler* handler = nullptr;
    int error = 0;
    if (node->ReadObject(handler, nullptr, error))
        list.push_back(handler);
    else
        node->OnReadFailed(error, handler);
}

// Every object alive; the harness frees what the library has not.
std::set<FxItem*>& Live()
{
    static std::set<FxItem*> live;
    return live;
}

// Reads its attribute "N", its text and the objects of its "Item" children.
class FxItem : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(FxItem)
public:
    FxItem() { Live().insert(this); }
    ~FxItem() override { Live().erase(this); }
    bool GetProperties(IClassProperty* node) const override
    {
        node->AddAttribute(L"N", CVariant(n));
        return true;
    }
    bool SetProperties(IClassProperty* node) override
    {
        n = static_cast<int32_t>(node->GetAttributeInt(L"N"));
        node->GetText(text);
        for (IClassProperty* item : node->GetChildren(IClassProperty::ITEM_TAG))
            ReadInto(item, items);
        return n >= 0; // a negative number is refused, to exercise failed reads
    }
    const char* GetRuntimeClassName() const override { return "FxItem"; }
    int32_t n = 0;
    std::wstring text;
    std::vector<IPropHandler*> items; // not owned: the harness frees them all
};
VT_IMPLEMENT_SERIAL(FxItem, CObject, VERSIONABLE_SCHEMA | 1)

// Same, stored in a fork of its own.
class FxForked : public FxItem {
    VT_DECLARE_SERIAL(FxForked)
public:
    const wchar_t* GetFork() const override { return L"Items"; }
    const char* GetRuntimeClassName() const override { return "FxForked"; }
};
VT_IMPLEMENT_SERIAL(FxForked, FxItem, VERSIONABLE_SCHEMA | 1)

void FreeAll()
{
    while (!Live().empty())
        delete *Live().begin();
}

// Visits every node (loading forked ones), its attributes and text, and
// reads the objects stored in it.
void Walk(IClassProperty* root, std::vector<IPropHandler*>& read)
{
    std::vector<std::pair<IClassProperty*, int>> pending{{root, 0}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > 200)
            continue;
        node->Populate();
        std::wstring text;
        node->GetTextForReal(text);
        for (const auto& attribute : node->GetAttributes()) {
            CVariant copy = attribute.second;
            (void)copy;
        }
        if (node->HoldsObject())
            ReadInto(node, read);
        node->CountChildren(IClassProperty::ITEM_TAG);
        for (IClassProperty* child : node->GetAllChildren())
            pending.emplace_back(child, depth + 1);
    }
}

std::map<std::wstring, std::string> Save(OCClassPropertySession& session, bool& ok)
{
    std::map<std::wstring, std::string> forks;
    std::wstring error;
    ok = XMLSaveAllUsedForks(
             session,
             [&forks](const std::wstring& fork, const std::string& xml) {
                 forks[fork] = xml;
                 return true;
             },
             error) >= 0;
    return forks;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool registered =
        (CRuntimeClass::Register(RUNTIME_CLASS(FxItem)), CRuntimeClass::Register(RUNTIME_CLASS(FxForked)), true);
    (void)registered;

    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t split = input.find('\0');
    std::string_view mainXml = input.substr(0, split);
    std::string_view itemsXml = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    std::map<std::wstring, std::string> saved;
    bool saveOk = false;
    {
        auto session = OCClassPropertySession::Create();
        std::wstring error;
        const bool loaded = XMLLoadFork(*session, L"Main", mainXml, error);
        vt::fuzz::SeedRead(loaded);
        if (!loaded)
            return 0;
        if (!itemsXml.empty())
            XMLLoadFork(*session, L"Items", itemsXml, error);
        session->GenerateObjectMap();
        IClassProperty* root = session->GetFork(L"Main", false);
        if (!root)
            __builtin_trap(); // a fork that loaded must be there
        std::vector<IPropHandler*> read;
        Walk(root, read);
        for (IPropHandler* handler : read)
            (void)handler->GetRuntimeClassName();
        session->ResetObjectTable();
        saved = Save(*session, saveOk);
    }
    FreeAll();

    // What was read saves, and the saved forks read again.
    if (saveOk) {
        auto session = OCClassPropertySession::Create();
        std::wstring error;
        for (const auto& [fork, xml] : saved)
            if (!XMLLoadFork(*session, fork, xml, error))
                __builtin_trap();
    }
    return 0;
}
