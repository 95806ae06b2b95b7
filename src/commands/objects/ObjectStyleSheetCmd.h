#pragma once
// Every change of the document's object-style sheet: adding, renaming,
// deleting and moving styles and categories, and editing a style's content.
// Deleting a style or a category takes it off the objects that use it, and
// undo gives it back to exactly those objects.
#include "attributes/ObStyle.h"
#include "attributes/ObStyleCategory.h"
#include "commands/DocumentCmd.h"
#include "platform/common/OCCryptoID.h"
#include "platform/kernel/CRefCount.h"

#include <string>
#include <vector>

class CmdTransaction;
class DrawObject;
class KendrelDoc;
class ObStyleCategoryParent;
class ObStyleSheet;

class ObjectStyleSheetCmd : public DocumentCmd {
public:
    enum Kind : int {
        kNothing = 0,
        kAddStyle = 1,
        kRenameStyle = 2,
        kDeleteStyle = 3,
        kHideStyleId = 4,
        kMoveStyle = 5,
        kEditFirst = 6,
        kEditLast = 13,
        kReplaceContent = 14,
        kAddCategory = 15,
        kRenameCategory = 16,
        kDeleteCategory = 17,
        kHideCategoryId = 18,
        kMoveCategory = 19,
    };
    // The hints the views get.
    enum Hint : int {
        kStyleAdded = 39,
        kStyleRemoved = 40,
        kStyleChanged = 41,
        kCategoryAdded = 42,
        kCategoryRemoved = 43,
        kCategoryRenamed = 44,
    };
    using IdPath = std::vector<OCCryptoID>;

    // Kinds 1 and 3 (and the edit kinds without content).
    ObjectStyleSheetCmd(ObStyle* style, int kind, KendrelDoc* document, ObStyleCategory* category);
    // Kind 2: the sheet's style of that id under the path, added there as a
    // copy of the given one when missing; renamed to `name`.
    ObjectStyleSheetCmd(const ObStyle& style, const IdPath& categoryPath, std::wstring name, int kind,
                        KendrelDoc* document, const ObStyleSheet* library = LibrarySheet());
    // Kind 14: the style takes a copy of the content.
    ObjectStyleSheetCmd(ObStyle* style, const ObStyle& content, KendrelDoc* document, CmdTransaction* transaction);
    // Kind 16.
    ObjectStyleSheetCmd(ObStyleCategory* category, std::wstring name, int kind, KendrelDoc* document);
    // Kinds 15 and 17; a null parent is the sheet.
    ObjectStyleSheetCmd(ObStyleCategory* category, int kind, KendrelDoc* document, ObStyleCategoryParent* parent);
    // Kinds 4 (a style id) and 18 (a category id).
    ObjectStyleSheetCmd(const OCCryptoID& id, int kind, KendrelDoc* document);
    // Kind 5: the target path's missing categories are made now.
    ObjectStyleSheetCmd(const ObStyle& style, const IdPath& sourcePath, const IdPath& targetPath,
                        KendrelDoc* document, const ObStyleSheet* library = LibrarySheet());
    // Kind 19: an empty target path is the sheet itself.
    ObjectStyleSheetCmd(const IdPath& categoryPath, const IdPath& targetPath, KendrelDoc* document,
                        const ObStyleSheet* library = LibrarySheet());
    ~ObjectStyleSheetCmd() override;

    // The document's sheet, made when it has none (null without a document).
    static ObStyleSheet* DocumentSheet(KendrelDoc* document);
    // The application's style library.
    static const ObStyleSheet* LibrarySheet();

    // A non-zero override replaces every hint number the command sends.
    void SetHintOptions(bool sendHints, int hintOverride)
    {
        m_sendHints = sendHints;
        m_hintOverride = hintOverride;
    }
    // Kinds 6 to 14: the first run gives the edited style again to every
    // object that uses it.
    void SetReapply(bool on) { m_reapply = on; }

    int GetKind() const { return m_kind; }
    ObStyle* GetStyle() const { return m_style.get(); }
    ObStyleCategory* GetCategory() const { return m_category.get(); }
    std::wstring GetDescription(int) const override;

    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Init(KendrelDoc* document, int kind);
    void Hint(int number) const;
    // Runs the kind's change forwards (do and redo) or back.
    void Forward(bool first);
    void Back();
    void DetachRecorded();
    void AttachRecorded(size_t list, ObStyle* style);
    void RecordAndDetach(ObStyle* style);
    void SwapContent();
    void Reapply();
    ObStyleCategoryParent* TargetNode() const;
    bool IsEditKind() const { return m_kind >= kEditFirst && m_kind <= kReplaceContent; }
    bool IsCategoryKind() const { return m_kind >= kAddCategory; }
    int ItemHint(int style, int category) const { return IsCategoryKind() ? category : style; }
    // The style or category the kind works on, the node that holds it (a
    // style's category, a category's parent), and the moves in and out of
    // a node that both kinds share.
    bool HasItem() const;
    ObStyleCategoryParent* Home() const;
    void AddItem(ObStyleCategoryParent* node);
    void RemoveItem(ObStyleCategoryParent* node);
    void SwapName();
    void SetHidden(bool hidden);

    KendrelDoc* m_document = nullptr;          // not owned
    CmdTransaction* m_transaction = nullptr;   // not owned
    int m_kind = kNothing;
    Kernel::CPtr<ObStyle> m_style;
    Kernel::CPtr<ObStyleCategory> m_category;
    ObStyleSheet* m_sheet = nullptr;           // the document's
    ObStyleCategoryParent* m_parent = nullptr; // of the category
    std::vector<std::vector<DrawObject*>> m_recorded; // one list per deleted style
    std::wstring m_name;
    Kernel::CPtr<ObStyle> m_held;
    IdPath m_targetPath;
    OCCryptoID m_id;
    bool m_sendHints = true;
    bool m_reapply = false;
    int m_hintOverride = 0;
};
