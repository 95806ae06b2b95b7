#pragma once
// A node of a tree of object-style categories: the style sheets and the
// categories themselves. Children are kept in display order, which is also
// the order of every search.

#include "platform/classlib/CObject.h"
#include "platform/common/OCCryptoID.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <vector>

class ObStyle;
class ObStyleCategory;

class ObStyleCategoryParent : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(ObStyleCategoryParent)

public:
    static constexpr int kParentSchema = 1;
    // Deepest nesting of categories a reader accepts; a file nested deeper is damaged.
    static constexpr int kMaxDepth = 64;

    ObStyleCategoryParent();
    ~ObStyleCategoryParent() override;

    const std::vector<Kernel::CPtr<ObStyleCategory>>& GetCategories() const { return m_categories; }
    // With `first` the position goes to the first child, else one further;
    // the child there, or null at the end.
    ObStyleCategory* IterateCategories(size_t& position, bool first) const;
    ObStyleCategory* FindChildCategory(const OCCryptoID& id) const;
    // The direct children first, then each child's subtree in order.
    ObStyleCategory* FindCategory(const OCCryptoID& id) const;
    // Follows the ids (root first) from this node, each a direct child of the
    // last; null for an empty path or a broken one. `parent` receives the node
    // holding the result.
    ObStyleCategory* FindByIdPath(const std::vector<OCCryptoID>& path, ObStyleCategoryParent** parent = nullptr) const;
    void AddCategory(Kernel::CPtr<ObStyleCategory> category);
    // Puts the category in place of the child of its id, or appends it.
    void PutCategory(Kernel::CPtr<ObStyleCategory> category);
    // Removes the child of the category's id; without `force` only when it
    // has neither styles nor sub-categories.
    bool RemoveCategory(const ObStyleCategory& category, bool force);
    void RemoveAllCategories();
    // Depth first: a child holding the id (loaded styles only), else its subtree.
    Kernel::CPtr<ObStyle> FindStyle(const OCCryptoID& id) const;
    // Clears the Used mark of every style below this node.
    void ClearStyleUseMarks();
    // Ascending by each category's order.
    void SortCategoriesByOrder();

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ObStyleCategoryParent"; }

protected:
    // Whether categories read into this node are library categories.
    virtual bool ReadsLibraryCategories() const { return true; }

private:
    // Writing sorts first, which changes nothing a caller relies on.
    mutable std::vector<Kernel::CPtr<ObStyleCategory>> m_categories;
};
