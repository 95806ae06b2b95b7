#pragma once
// The object styles of a document (or of the application's style library):
// a tree of categories, and the ids of the library styles and categories the
// document has taken over. Operations that consult the library take it as an
// argument.

#include "attributes/ObStyleCategoryParent.h"

#include <set>

class AppObjectStyleSheet;

class ObStyleSheet : public ObStyleCategoryParent {
    VT_DECLARE_SERIAL(ObStyleSheet)

public:
    static constexpr int kSchema = 2;

    // A document's sheet holds its styles; the library's does not.
    explicit ObStyleSheet(bool documentSheet = true) : m_documentSheet(documentSheet) {}

    bool IsDocumentSheet() const { return m_documentSheet; }
    bool IsStyleHidden(const OCCryptoID& id) const { return m_hiddenStyles.count(id) != 0; }
    bool IsCategoryHidden(const OCCryptoID& id) const { return m_hiddenCategories.count(id) != 0; }
    void HideStyle(const OCCryptoID& id) { m_hiddenStyles.insert(id); }
    void HideCategory(const OCCryptoID& id) { m_hiddenCategories.insert(id); }
    void UnhideStyle(const OCCryptoID& id) { m_hiddenStyles.erase(id); }
    void UnhideCategory(const OCCryptoID& id) { m_hiddenCategories.erase(id); }
    const std::set<OCCryptoID>& GetHiddenStyles() const { return m_hiddenStyles; }
    const std::set<OCCryptoID>& GetHiddenCategories() const { return m_hiddenCategories; }

    // The category ids from the top down to the category holding the style
    // (loaded styles only); false and an empty path when none does.
    bool FindStylePath(const OCCryptoID& styleId, std::vector<OCCryptoID>& path) const;
    // The same down to and including the category of that id.
    bool FindCategoryPath(const OCCryptoID& categoryId, std::vector<OCCryptoID>& path) const;
    // Follows the path, creating from the library each category this sheet
    // lacks (with the library's name and order, marked as taken over); null
    // when an id is in neither.
    ObStyleCategory* EnsureCategoryPath(const std::vector<OCCryptoID>& path, const ObStyleSheet* library);
    // EnsureCategoryPath, then the library category's sub-tree mirrored below
    // the result (new categories without names of their own, marked as taken
    // over; categories the sheet removed from view are left out).
    ObStyleCategory* ImportLibraryCategory(const std::vector<OCCryptoID>& path, const ObStyleSheet* library);
    // The default category; with `create`, made when missing (from the
    // library's when it has one, else named `defaultName` at the top).
    ObStyleCategory* EnsureDefaultCategory(bool create, const ObStyleSheet* library, const std::wstring& defaultName);
    // The sheet's copy of a library style in the category of `path`, made
    // (keeping the style's id) and marked as taken over when missing.
    Kernel::CPtr<ObStyle> EnsureStyle(const ObStyle& style, const std::vector<OCCryptoID>& path,
                                      const ObStyleSheet* library);
    // Hands the document's categories and styles to the library (taking the
    // place of the library's entries of the same ids, and dropping the ones
    // the document removed from view), saves the library, and marks them all
    // as taken over. Nothing on the library itself.
    void SyncToLibrary(bool force, AppObjectStyleSheet& library);

    // For a pasted style: this sheet's style of that id when it is the same,
    // else the library's (taken over), else an equal style of the default
    // category; null when none.
    Kernel::CPtr<ObStyle> MatchStyle(const ObStyle& style, const ObStyleSheet* library);

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ObStyleSheet"; }

protected:
    bool ReadsLibraryCategories() const override { return !m_documentSheet; }

private:
    // Hidden styles worth storing: those without a style here, and the
    // edited or used ones.
    std::vector<OCCryptoID> StoredHiddenStyles() const;
    void MirrorLibraryCategories(const ObStyleCategoryParent& libraryNode, ObStyleCategoryParent& own);

    bool m_documentSheet;
    std::set<OCCryptoID> m_hiddenStyles;
    std::set<OCCryptoID> m_hiddenCategories;
};
