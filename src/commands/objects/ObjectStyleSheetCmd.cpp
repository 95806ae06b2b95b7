#include "commands/objects/ObjectStyleSheetCmd.h"

#include "attributes/AppObjectStyleSheet.h"
#include "attributes/ObStyleSheet.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ObjectStyleApplyCmd.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "visitors/ObjectStyleVisitor.h"

#include <memory>
#include <utility>

namespace {

// Whether `node` is `category` or lies below it.
bool IsWithin(const ObStyleCategoryParent* node, const ObStyleCategory* category)
{
    const auto* nodeCategory = dynamic_cast<const ObStyleCategory*>(node);
    if (!nodeCategory || !category)
        return false;
    return nodeCategory == category || category->FindCategory(nodeCategory->GetId()) == nodeCategory;
}

} // namespace

ObStyleSheet* ObjectStyleSheetCmd::DocumentSheet(KendrelDoc* document)
{
    if (!document)
        return nullptr;
    if (auto* sheet = dynamic_cast<ObStyleSheet*>(document->GetObjectStyleSheet()))
        return sheet;
    auto made = std::make_unique<ObStyleSheet>(true);
    ObStyleSheet* sheet = made.get();
    document->SetObjectStyleSheet(std::move(made));
    return sheet;
}

const ObStyleSheet* ObjectStyleSheetCmd::LibrarySheet()
{
    return &AppObjectStyleSheet::GetInstance();
}

void ObjectStyleSheetCmd::Init(KendrelDoc* document, int kind)
{
    m_document = document;
    m_kind = kind;
    m_sheet = DocumentSheet(document);
}

ObjectStyleSheetCmd::ObjectStyleSheetCmd(ObStyle* style, int kind, KendrelDoc* document, ObStyleCategory* category)
{
    Init(document, kind);
    m_style = Kernel::CPtr<ObStyle>(style);
    m_category = Kernel::CPtr<ObStyleCategory>(category);
}

ObjectStyleSheetCmd::ObjectStyleSheetCmd(const ObStyle& style, const IdPath& categoryPath, std::wstring name,
                                         int kind, KendrelDoc* document, const ObStyleSheet* library)
{
    Init(document, kind);
    if (m_sheet)
        m_style = m_sheet->EnsureStyle(style, categoryPath, library);
    m_name = std::move(name);
}

ObjectStyleSheetCmd::ObjectStyleSheetCmd(ObStyle* style, const ObStyle& content, KendrelDoc* document,
                                         CmdTransaction* transaction)
{
    Init(document, kReplaceContent);
    m_transaction = transaction;
    m_style = Kernel::CPtr<ObStyle>(style);
    if (m_style)
        m_style->ClearPreviews();
    m_held = Kernel::CPtr<ObStyle>(new ObStyle(content));
    m_held->ClearPreviews();
}

ObjectStyleSheetCmd::ObjectStyleSheetCmd(ObStyleCategory* category, std::wstring name, int kind,
                                         KendrelDoc* document)
{
    Init(document, kind);
    m_category = Kernel::CPtr<ObStyleCategory>(category);
    m_name = std::move(name);
}

ObjectStyleSheetCmd::ObjectStyleSheetCmd(ObStyleCategory* category, int kind, KendrelDoc* document,
                                         ObStyleCategoryParent* parent)
{
    Init(document, kind);
    m_category = Kernel::CPtr<ObStyleCategory>(category);
    m_parent = parent ? parent : m_sheet;
}

ObjectStyleSheetCmd::ObjectStyleSheetCmd(const OCCryptoID& id, int kind, KendrelDoc* document)
{
    Init(document, kind);
    m_id = id;
}

ObjectStyleSheetCmd::ObjectStyleSheetCmd(const ObStyle& style, const IdPath& sourcePath, const IdPath& targetPath,
                                         KendrelDoc* document, const ObStyleSheet* library)
{
    Init(document, kMoveStyle);
    if (!m_sheet)
        return;
    m_style = m_sheet->EnsureStyle(style, sourcePath, library);
    m_category = Kernel::CPtr<ObStyleCategory>(m_sheet->FindByIdPath(sourcePath));
    m_targetPath = targetPath;
    m_sheet->EnsureCategoryPath(targetPath, library);
}

ObjectStyleSheetCmd::ObjectStyleSheetCmd(const IdPath& categoryPath, const IdPath& targetPath, KendrelDoc* document,
                                         const ObStyleSheet* library)
{
    Init(document, kMoveCategory);
    if (!m_sheet)
        return;
    ObStyleCategoryParent* parent = nullptr;
    m_category = Kernel::CPtr<ObStyleCategory>(m_sheet->FindByIdPath(categoryPath, &parent));
    m_parent = parent ? parent : m_sheet;
    m_targetPath = targetPath;
    if (!targetPath.empty())
        m_sheet->EnsureCategoryPath(targetPath, library);
}

ObjectStyleSheetCmd::~ObjectStyleSheetCmd() = default;

std::wstring ObjectStyleSheetCmd::GetDescription(int) const
{
    switch (m_kind) {
    case kAddStyle: return L"Add Object Style";
    case kRenameStyle: return L"Rename Object Style";
    case kDeleteStyle:
    case kHideStyleId: return L"Delete Object Style";
    case kMoveStyle: return L"Move Object Style";
    case kAddCategory: return L"Add Object Style Category";
    case kRenameCategory: return L"Rename Object Style Category";
    case kDeleteCategory:
    case kHideCategoryId: return L"Delete Object Style Category";
    case kMoveCategory: return L"Move Object Style Category";
    default: break;
    }
    if (m_kind >= kEditFirst && m_kind <= kEditLast)
        return L"Edit Object Style";
    return L"Edit Object Style Palette";
}

void ObjectStyleSheetCmd::Hint(int number) const
{
    if (m_sendHints && m_document)
        m_document->OnHint(m_hintOverride ? m_hintOverride : number, m_style.get());
}

ObStyleCategoryParent* ObjectStyleSheetCmd::TargetNode() const
{
    if (!m_sheet)
        return nullptr;
    if (m_targetPath.empty())
        return m_kind == kMoveCategory ? m_sheet : nullptr;
    return m_sheet->FindByIdPath(m_targetPath);
}

void ObjectStyleSheetCmd::RecordAndDetach(ObStyle* style)
{
    m_recorded.emplace_back();
    ObjectStyleVisitor visitor(style, &m_recorded.back(), nullptr, true);
    visitor.VisitDocument(m_document);
}

void ObjectStyleSheetCmd::DetachRecorded()
{
    for (auto& list : m_recorded)
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            (*it)->SetObjectStyle(nullptr);
}

void ObjectStyleSheetCmd::AttachRecorded(size_t list, ObStyle* style)
{
    if (list >= m_recorded.size() || !style)
        return;
    for (auto it = m_recorded[list].rbegin(); it != m_recorded[list].rend(); ++it)
        (*it)->SetObjectStyle(style);
}

void ObjectStyleSheetCmd::SwapContent()
{
    if (!m_style || !m_held)
        return;
    Kernel::CPtr<ObStyle> copy(new ObStyle(*m_style));
    *m_style = *m_held;
    m_held = copy;
}

void ObjectStyleSheetCmd::Reapply()
{
    if (!m_style || !m_document)
        return;
    Selection users(m_document);
    ObjectStyleVisitor visitor(m_style.get(), nullptr, &users, false);
    visitor.VisitDocument(m_document);
    if (users.IsEmpty())
        return;
    Kernel::CPtr<SelectionCmd> apply(new ObjectStyleApplyCmd(m_style.get(), 1));
    if (m_transaction && m_transaction->IsOpen()) {
        m_transaction->DoSelectionCmd(apply, users);
        return;
    }
    CmdTransaction transaction;
    transaction.Open(m_document);
    transaction.DoSelectionCmd(apply, users);
    transaction.Close();
}

void ObjectStyleSheetCmd::Do()
{
    if (m_kind == kDeleteCategory) {
        if (!m_parent || !m_category || !m_parent->RemoveCategory(*m_category, true)) {
            m_kind = kNothing;
        } else {
            for (const auto& style : m_category->GetStyles())
                RecordAndDetach(style.get());
            Hint(kCategoryRemoved);
            Hint(kStyleRemoved);
        }
        Hint(kCategoryRemoved);
        return;
    }
    Forward(true);
}

void ObjectStyleSheetCmd::Redo()
{
    if (m_kind == kDeleteCategory) {
        if (m_parent && m_category)
            m_parent->RemoveCategory(*m_category, true);
        DetachRecorded();
        Hint(kCategoryRemoved);
        Hint(kStyleRemoved);
        return;
    }
    Forward(false);
}

bool ObjectStyleSheetCmd::HasItem() const
{
    return IsCategoryKind() ? m_category != nullptr : m_style != nullptr;
}

ObStyleCategoryParent* ObjectStyleSheetCmd::Home() const
{
    return IsCategoryKind() ? m_parent : m_category.get();
}

void ObjectStyleSheetCmd::AddItem(ObStyleCategoryParent* node)
{
    if (IsCategoryKind())
        node->AddCategory(m_category);
    else if (auto* category = dynamic_cast<ObStyleCategory*>(node))
        category->AddStyle(m_style);
}

void ObjectStyleSheetCmd::RemoveItem(ObStyleCategoryParent* node)
{
    if (IsCategoryKind())
        node->RemoveCategory(*m_category, true);
    else if (auto* category = dynamic_cast<ObStyleCategory*>(node))
        category->RemoveStyle(*m_style);
}

void ObjectStyleSheetCmd::SwapName()
{
    if (!HasItem())
        return;
    std::wstring old = IsCategoryKind() ? m_category->GetName() : m_style->GetLabel();
    if (IsCategoryKind())
        m_category->SetName(std::move(m_name));
    else
        m_style->SetLabel(std::move(m_name));
    m_name = std::move(old);
    Hint(ItemHint(kStyleChanged, kCategoryRenamed));
}

void ObjectStyleSheetCmd::SetHidden(bool hidden)
{
    if (m_sheet) {
        if (IsCategoryKind())
            hidden ? m_sheet->HideCategory(m_id) : m_sheet->UnhideCategory(m_id);
        else
            hidden ? m_sheet->HideStyle(m_id) : m_sheet->UnhideStyle(m_id);
    }
    Hint(hidden ? ItemHint(kStyleRemoved, kCategoryRemoved) : ItemHint(kStyleAdded, kCategoryAdded));
}

void ObjectStyleSheetCmd::Forward(bool first)
{
    switch (m_kind) {
    case kAddStyle:
    case kAddCategory:
        if (!HasItem() || !Home())
            return;
        if (first && IsCategoryKind() && m_category->GetId().IsNull())
            m_category->SetId(OCCryptoID::GenerateId());
        if (first && !IsCategoryKind() && m_style->GetStyleItemId().IsNull())
            m_style->SetStyleItemId(OCCryptoID::GenerateId());
        AddItem(Home());
        Hint(ItemHint(kStyleAdded, kCategoryAdded));
        return;
    case kRenameStyle:
    case kRenameCategory:
        SwapName();
        return;
    case kDeleteStyle:
        if (!m_style || !m_category)
            return;
        RemoveItem(Home());
        if (first)
            RecordAndDetach(m_style.get());
        else if (m_recorded.size() == 1)
            DetachRecorded();
        Hint(kStyleRemoved);
        return;
    case kHideStyleId:
    case kHideCategoryId:
        SetHidden(true);
        return;
    case kMoveStyle:
    case kMoveCategory: {
        ObStyleCategoryParent* target = TargetNode();
        // Onto its own place (adding and then removing the one entry), or a
        // category into itself or a category below it (which would cut the
        // branch off the sheet): refused.
        if (!HasItem() || !Home() || !target || target == Home() ||
            (IsCategoryKind() && IsWithin(target, m_category.get()))) {
            if (first)
                m_kind = kNothing;
            return;
        }
        AddItem(target);
        RemoveItem(Home());
        Hint(ItemHint(kStyleRemoved, kCategoryRemoved));
        return;
    }
    default:
        break;
    }
    if (!IsEditKind())
        return;
    if (m_kind == kReplaceContent)
        SwapContent();
    if (first && m_reapply)
        Reapply();
    Hint(kStyleChanged);
}

void ObjectStyleSheetCmd::Undo()
{
    switch (m_kind) {
    case kAddStyle:
    case kAddCategory:
        if (HasItem() && Home())
            RemoveItem(Home());
        Hint(ItemHint(kStyleRemoved, kCategoryRemoved));
        return;
    case kRenameStyle:
    case kRenameCategory:
        Forward(false);
        return;
    case kDeleteStyle:
        if (!m_style || !m_category)
            return;
        AddItem(Home());
        if (m_recorded.size() == 1)
            AttachRecorded(0, m_style.get());
        Hint(kStyleAdded);
        return;
    case kHideStyleId:
    case kHideCategoryId:
        SetHidden(false);
        return;
    case kMoveStyle:
    case kMoveCategory:
        if (ObStyleCategoryParent* target = TargetNode(); target && HasItem() && Home()) {
            AddItem(Home());
            RemoveItem(target);
        }
        Hint(ItemHint(kStyleRemoved, kCategoryRemoved));
        return;
    case kDeleteCategory:
        if (m_category && m_parent)
            m_parent->AddCategory(m_category);
        if (m_category)
            for (size_t i = 0; i < m_category->GetStyles().size(); ++i)
                AttachRecorded(i, m_category->GetStyles()[i].get());
        Hint(kStyleRemoved);
        Hint(kCategoryRemoved);
        return;
    default:
        break;
    }
    if (!IsEditKind())
        return;
    if (m_kind == kReplaceContent)
        SwapContent();
    Hint(kStyleChanged);
}
