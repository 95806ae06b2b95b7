// Reads arbitrary bytes as an object archive of a few record classes: objects,
// class and object back-references, owned children, counts, strings, times and
// blobs. A record that reads completely must write back and read again.

#include "FuzzSeeds.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/CObject.h"
#include "platform/classlib/OCFF.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// Every record alive, so that objects that nothing owns (read new through a
// link field) can be freed after each input.
std::set<CObject*>& Live()
{
    static std::set<CObject*> live;
    return live;
}

class FzNode : public CObject {
    VT_DECLARE_SERIAL(FzNode)
public:
    FzNode() { Live().insert(this); }
    ~FzNode() override
    {
        for (FzNode* child : children)
            delete child;
        Live().erase(this);
    }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading())
            storedSchema = ar.GetObjectSchema();
        int version = 2;
        OCFF::SerializeSchema(ar, version);
        OCFF::Serialize(ar, name);
        if (ar.IsStoring()) {
            ar.WriteCount(values.size());
            for (int32_t v : values)
                ar << v;
        } else {
            values.resize(static_cast<size_t>(ar.ReadCount(sizeof(int32_t))));
            for (int32_t& v : values)
                ar >> v;
        }
        if (version >= 1)
            OCFF::Serialize(ar, time);
        if (version >= 2)
            OCFF::SerializeBlob(ar, blob);
        if (ar.IsStoring()) {
            ar.WriteCount(children.size());
            for (FzNode* child : children)
                ar.WriteObject(child);
            ar.WriteObject(link);
        } else {
            // Owned children: each must be new. The count is checked against
            // what is left (a child takes at least its two-byte tag).
            uint64_t n = ar.ReadCount(2);
            for (uint64_t i = 0; i < n; ++i) {
                FzNode* child = nullptr;
                OCFF::SerializeObject(ar, child);
                children.push_back(child);
            }
            link = ar.ReadObject();
        }
    }
    std::wstring name;
    std::vector<int32_t> values;
    CTime time;
    std::string blob;
    std::vector<FzNode*> children; // owned
    CObject* link = nullptr;       // not owned
    uint32_t storedSchema = 0;
};
VT_IMPLEMENT_SERIAL(FzNode, CObject, VERSIONABLE_SCHEMA | 2)

// Not versionable: any stored schema but 1 is refused.
class FzLeaf : public FzNode {
    VT_DECLARE_SERIAL(FzLeaf)
public:
    void Serialize(CArchive& ar) override
    {
        FzNode::Serialize(ar);
        OCFF::SerializeAsBool(ar, flag);
    }
    bool flag = false;
};
VT_IMPLEMENT_SERIAL(FzLeaf, FzNode, 1)

// Outside the FzNode family: refused where a node is required.
class FzOther : public CObject {
    VT_DECLARE_SERIAL(FzOther)
public:
    FzOther() { Live().insert(this); }
    ~FzOther() override { Live().erase(this); }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteString(text);
        } else {
            ar.ReadString(text);
        }
    }
    std::string text;
};
VT_IMPLEMENT_SERIAL(FzOther, CObject, VERSIONABLE_SCHEMA | 0)

// Deletes the objects that no node owns; they delete their children.
void FreeAll()
{
    std::set<CObject*> owned;
    for (CObject* object : Live())
        if (const FzNode* node = DynamicDowncast<FzNode>(object))
            owned.insert(node->children.begin(), node->children.end());
    std::vector<CObject*> tops;
    for (CObject* object : Live())
        if (!owned.count(object))
            tops.push_back(object);
    for (CObject* object : tops)
        delete object;
}

// Touches every object reachable, so a link to a freed object shows.
size_t Walk(const CObject* object, int depth)
{
    if (!object || depth > CArchive::kMaxObjectDepth + 1)
        return 0;
    size_t n = 1;
    if (const FzNode* node = DynamicDowncast<FzNode>(object)) {
        n += node->name.size() + node->values.size() + node->blob.size();
        for (const FzNode* child : node->children)
            n += Walk(child, depth + 1);
        if (node->link)
            n += node->link->GetRuntimeClass()->m_lpszClassName[0] != 0;
    }
    return n;
}

std::vector<CObject*> ReadAll(const std::string& bytes, bool& complete)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    std::vector<CObject*> roots;
    complete = false;
    try {
        // The first object must be a node; the rest may be of any class.
        roots.push_back(ar.ReadObject(RUNTIME_CLASS(FzNode)));
        while (ar.GetRemaining() > 0)
            roots.push_back(ar.ReadObject());
        complete = true;
    } catch (const CArchiveException&) {
    }
    return roots;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool registered = (CRuntimeClass::Register(RUNTIME_CLASS(FzNode)),
                              CRuntimeClass::Register(RUNTIME_CLASS(FzLeaf)),
                              CRuntimeClass::Register(RUNTIME_CLASS(FzOther)), true);
    (void)registered;

    bool complete = false;
    std::vector<CObject*> roots = ReadAll(std::string(reinterpret_cast<const char*>(data), size), complete);
    vt::fuzz::SeedRead(complete);
    if (complete) {
        size_t touched = 0;
        for (const CObject* root : roots)
            touched += Walk(root, 0);
        (void)touched;

        // What was read writes back, and that reads again to the same shape.
        CMemFile out;
        {
            CArchive ar(&out, CArchive::store);
            for (const CObject* root : roots)
                ar.WriteObject(root);
            ar.Close();
        }
        FreeAll();
        bool again = false;
        std::vector<CObject*> reread = ReadAll(out.GetData(), again);
        if (!again || reread.size() != roots.size())
            __builtin_trap();
    }
    FreeAll();
    return 0;
}
