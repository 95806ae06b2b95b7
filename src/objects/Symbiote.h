#pragma once
// A counted link that ties two page objects (and, for a promoted master-page
// object, a layer and a page) so that commands, undo and loading keep them in
// step. Kind 1: a master-page object (Object1) and its promoted copy
// (Object2) on one layer and page. Kind 2: a chart (Object1) and its table
// (Object2). The objects do not own the link; each lists it, and the link
// knows its objects without owning them.
#include "platform/classlib/CObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <vector>

class DrawObject;

class Symbiote : public CObject, public Kernel::CRefCount, public virtual IPropHandler {
    VT_DECLARE_SERIAL(Symbiote)

public:
    static constexpr int kSchema = 1;

    enum Relationship : int32_t { REL_NONE = 0, REL_PROMOTED_MASTER = 1, REL_CHART_TABLE = 2 };
    enum Role : int { ROLE_NONE = -1, ROLE_OBJECT1 = 0, ROLE_OBJECT2 = 1, ROLE_LAYER = 2 };

    Symbiote() = default;
    Symbiote(DrawObject* object1, DrawObject* object2, int32_t relationship, bool linked);
    Symbiote(DrawObject* layer, int32_t page, DrawObject* object1, DrawObject* object2, int32_t relationship,
             bool linked);
    // The objects' lists hold the counted references; a copy would be a
    // second link between the same objects.
    Symbiote(const Symbiote&) = delete;
    Symbiote& operator=(const Symbiote&) = delete;

    DrawObject* GetLayer() const { return m_layer; }
    void SetLayer(DrawObject* layer) { m_layer = layer; }
    int32_t GetPage() const { return m_page; }
    void SetPage(int32_t page) { m_page = page; }
    int32_t GetRelationship() const { return m_relationship; }
    bool GetLinkedFlag() const { return m_linked; }

    // Object1 for role 0, Object2 for role 1, else null.
    DrawObject* GetObject(int role) const;
    // The other end of the link; null for an object the link does not tie.
    DrawObject* GetOther(const DrawObject* object) const;
    // 0 Object1, 1 Object2, 2 the layer, -1 none.
    int GetRole(const DrawObject* object) const;
    bool Involves(const DrawObject* object) const { return object && (object == m_object1 || object == m_object2); }
    // Forgets an object that is going away; answers the role it had, or -1.
    int ReleaseObject(const DrawObject* object);
    // Puts an object back in a role (0, 1 or 2); other roles change nothing.
    void SetObject(DrawObject* object, int role);
    // A promoted-master link needs its master object and its layer.
    bool IsValid() const;

    // The names by which the object list filters links.
    int GetKind() const { return m_relationship; }
    bool IsOfClass(const CRuntimeClass* cls) const { return IsKindOf(cls); }
    bool IsEnabled() const { return m_linked; }
    bool IsActive() const { return IsValid(); }
    // Whether the objects write the link with themselves: an invalid link is
    // dropped by the clean-up after loading, so it is not written.
    bool IsPersistent() const { return IsValid(); }

    // Adds the link to the lists of Object1 and Object2 other than `sender`
    // (and of the layer with `withLayer`); a list never holds it twice.
    void NotifyOthersMoved(DrawObject* sender, bool withLayer);
    // Takes the link out of those lists.
    void NotifyOthersChanged(DrawObject* sender, bool withLayer);
    void JoinOtherObjects(DrawObject* self, bool withLayer) { NotifyOthersMoved(self, withLayer); }
    void LeaveOtherObjects(DrawObject* self, bool withLayer) { NotifyOthersChanged(self, withLayer); }
    // Whether Object1's or Object2's list holds the link.
    bool IsAttached() const;

    // The pass after loading, over every symbiote of the document (as the
    // symbiote collector gathers them): objects that hang in no tree and that
    // only links still name are deleted, after they give up their links;
    // promoted-master links that lost their master or layer are detached.
    static void CleanUp(const std::vector<Kernel::CPtr<Symbiote>>& collected);

    // Stored only in property bags, in the "Symbiotes" branch.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const wchar_t* GetFork() const override { return L"Symbiotes"; }
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

private:
    DrawObject* m_object1 = nullptr;
    DrawObject* m_object2 = nullptr;
    DrawObject* m_layer = nullptr;
    int32_t m_page = -1;
    int32_t m_relationship = REL_NONE;
    bool m_linked = false;
};
