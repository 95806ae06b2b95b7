#include "objects/text/ArtTextLayout.h"

#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(ArtTextLayout, BaseLayout, VERSIONABLE_SCHEMA | 10)

void ArtTextLayout::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kSchema);
    BaseLayout::Serialize(ar);
}

void ArtTextLayout::OnUncompose(const std::vector<Story::CColumn*>& columns)
{
    BaseLayout::OnUncompose(columns);
    if (!m_object || !GetStory())
        return;
    m_object->ScheduleEffectUpdate(kEffectDelay, false);
    m_object->Invalidate(kInvalidateDelay);
}

void ArtTextLayout::OnComposed(const std::vector<Story::CColumn*>& columns)
{
    BaseLayout::OnComposed(columns);
    if (!m_flowBoxChanged)
        return;
    m_flowBoxChanged = false;
    if (!m_object)
        return;
    KendrelDoc* document = m_object->GetDocument();
    if (document && document->GetDocumentKind() != kNoSelectionHintsKind) {
        Selection selection(document, m_object);
        document->OnHint(kSelectionChangedHint, &selection);
    }
    if (!m_object->GetWrapOutline().IsAuto()) {
        m_object->UpdateWrapOutline();
        if (document) {
            Selection selection(document, m_object);
            document->OnHint(kWrapChangedHint, &selection);
        }
    }
}
