#pragma once
// A named category of object styles, with sub-categories. A document's
// categories always hold their styles; a library category holds them only
// while they are loaded from its style file.

#include "attributes/ObStyleCategoryParent.h"

#include <set>
#include <string>

class ObStyleCategory : public ObStyleCategoryParent, public Kernel::CRefCount {
    VT_DECLARE_SERIAL(ObStyleCategory)

public:
    // Version 5 says whether a styles block follows.
    static constexpr int kSchema = 5;

    explicit ObStyleCategory(bool libraryCategory = true);
    ObStyleCategory(std::wstring name, const OCCryptoID& id, bool libraryCategory);
    ~ObStyleCategory() override;

    const OCCryptoID& GetId() const { return m_id; }
    void SetId(const OCCryptoID& id) { m_id = id; }
    const std::wstring& GetName() const { return m_name; }
    // Also marks the category edited.
    void SetName(std::wstring name);
    int32_t GetOrder() const { return m_order; }
    void SetOrder(int32_t order) { m_order = order; }
    bool IsEdited() const { return m_edited; }
    void SetEdited(bool on) { m_edited = on; }
    bool AreStylesLoaded() const { return m_stylesLoaded; }

    const std::vector<Kernel::CPtr<ObStyle>>& GetStyles() const { return m_styles; }
    ObStyle* IterateStyles(size_t& position, bool first) const;
    bool HasStyle(const OCCryptoID& id) const { return GetStyle(id) != nullptr; }
    Kernel::CPtr<ObStyle> GetStyle(const OCCryptoID& id) const;
    // Appends a style that has an id; a style with a null id is ignored.
    void AddStyle(Kernel::CPtr<ObStyle> style);
    // Puts the style in place of the one of its id, or appends it.
    void PutStyle(Kernel::CPtr<ObStyle> style);
    void RemoveStyle(const ObStyle& style);

    // Library categories: reads the style file unless the styles are loaded
    // (true when this call loaded them; callers then UnloadStyles when done).
    bool EnsureStylesLoaded();
    void UnloadStyles();
    // Writes the styles to the user's style file.
    bool SaveStyles(bool refreshPreviews);
    void DeleteStyleFile();
    // Copies of the other's styles replace or join this category's (loaded
    // for the purpose), which is then saved; the other's styles count as no
    // longer edited, the copies as edited. The ids merged are added to `ids`.
    void MergeStylesFrom(const ObStyleCategory& other, std::set<OCCryptoID>& ids);

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ObStyleCategory"; }

private:
    int32_t m_order = -1;
    OCCryptoID m_id;
    std::wstring m_name;
    std::vector<Kernel::CPtr<ObStyle>> m_styles;
    bool m_edited = false;
    bool m_library;
    bool m_stylesLoaded;
};
