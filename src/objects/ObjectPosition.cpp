#include "objects/ObjectPosition.h"

#include "attributes/Border.h"
#include "objects/DrawObject.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CTransparencyNone.h"
#include "platform/raster/effects/CLayerEffects.h"

VT_IMPLEMENT_DYNAMIC(ObjectPosition, Tree)

namespace {

std::unique_ptr<OrvelGDI::CFill> CloneOf(const OrvelGDI::CFill* fill)
{
    return fill ? fill->Clone() : nullptr;
}

} // namespace

ObjectPosition::ObjectPosition(DrawObject* object, bool withAppearance)
    : m_object(object), m_connection(object, false), m_transform(object->GetTransform()),
      m_withAppearance(withAppearance)
{
    if (withAppearance) {
        m_size = object->GetObjectSize();
        m_bbox = object->GetBBox();
        m_pathBBox = object->GetPathBBox();
        m_baseBBox = object->GetBaseBBox();
        m_visibleBBox = object->GetVisibleBBox();
        m_scale = object->GetScale();
        m_hasRotationCentre = object->IsRotationCentreSet();
        if (m_hasRotationCentre)
            m_rotationCentre = object->GetRotationCentre();
        m_penFill = CloneOf(object->GetPenFill());
        m_penTransparency = CloneOf(object->GetPenTransparency());
        m_brushFill = CloneOf(object->GetBrushFill());
        // The getter hides a transparency of none; keep one so it is put back.
        m_brushTransparency = object->GetBrushTransparency() ? object->GetBrushTransparency()->Clone()
                                                             : std::make_unique<OrvelGDI::CTransparencyNone>();
        if (const OrvelGDI::CLineStyle* line = object->GetLineStyle())
            m_lineStyle = line->Clone();
        if (const Border* border = object->GetBorder())
            m_border = border->Clone();
        if (const DrawObject* decoration = object->GetDecoration())
            m_decoration = decoration->Clone(false);
        if (const CLayerEffects* effects = object->GetLayerEffects(false))
            m_layerEffects = std::make_unique<CLayerEffects>(*effects);
        m_outline = object->GetClipArea();
        m_outlineFlag = object->IsClipAreaMarked();
        m_wrapOutline.CopyFrom(object->GetWrapOutline());
        m_customWrapOutline = object->IsCustomWrapOutline();
    }
    for (int i = 0; i < object->GetLinkCount(); ++i)
        m_links.push_back(object->GetLink(i)->Clone());
    m_stickySides = object->GetStickiness();
    m_alignedSides = object->GetPossStickiness();
    for (Tree* node = object->GetFirstChild(); node; node = node->GetNextSibling())
        if (DrawObject* child = DrawObject::AsDrawObject(node))
            LinkLastChild(child->CreatePosition(withAppearance).release());
}

ObjectPosition::~ObjectPosition() = default;

void ObjectPosition::Apply(bool refresh)
{
    for (Tree* node = GetFirstChild(); node; node = node->GetNextSibling())
        if (auto* child = DynamicDowncast<ObjectPosition>(static_cast<CObject*>(node)))
            child->Apply(refresh);
    m_object->SetTransform(m_transform);
    if (m_withAppearance)
        RestoreAppearance();
    RestoreLinks();
    // Re-inserting an object already in place would send needless removal
    // and insertion notices.
    if (!m_connection.IsUnchanged())
        m_connection.Restore();
    m_object->SetStickiness(m_stickySides);
    m_object->SetPossStickiness(m_alignedSides);
    if (refresh)
        m_object->Invalidate(DrawObject::kInvalidateDelay);
}

void ObjectPosition::RestoreAppearance()
{
    DrawObject& o = *m_object;
    // A group's (or a warp's) own setters hand the value on to the objects
    // inside, which have just been given back their own: the container
    // takes its record alone.
    const bool group = o.PassesAppearanceOn();
    if (m_penFill && m_lineStyle) {
        o.RestorePenAndLine(*m_penFill, *m_lineStyle);
    } else {
        if (m_penFill)
            group ? o.DrawObject::SetPenFill(*m_penFill) : o.SetPenFill(*m_penFill);
        if (m_lineStyle)
            group ? o.DrawObject::SetLineStyle(*m_lineStyle) : o.SetLineStyle(*m_lineStyle);
    }
    if (m_penTransparency)
        group ? o.DrawObject::SetPenTransparency(*m_penTransparency) : o.SetPenTransparency(*m_penTransparency);
    if (m_brushFill)
        group ? o.DrawObject::SetBrushFill(*m_brushFill) : o.SetBrushFill(*m_brushFill);
    group ? o.DrawObject::SetBrushTransparency(*m_brushTransparency) : o.SetBrushTransparency(*m_brushTransparency);
    group ? o.DrawObject::SetBorder(m_border.get()) : o.SetBorder(m_border.get());
    if (m_decoration || o.GetDecoration())
        o.SetDecoration(m_decoration.get());
    if (m_hasRotationCentre)
        o.SetRotationCentre(m_rotationCentre);
    else
        o.ClearRotationCentre();
    if (m_layerEffects) {
        *o.EditLayerEffects(true) = *m_layerEffects;
        o.InvalidateEffectBitmap(true);
    }
    o.SetClipArea(m_outline, m_outlineFlag);
    // Setting the wrap outline marks it custom; the captured mark is put
    // back, and an outline that followed the shape is rebuilt from the
    // restored geometry below.
    o.SetWrapOutline(m_wrapOutline);
    o.SetCustomWrapOutline(m_customWrapOutline);
    o.SetScale(m_scale);
    o.SetSize(m_size);
    o.SetPathBBox(m_pathBBox);
    o.SetBoxes(m_bbox, m_baseBBox, m_visibleBBox);
    if (!m_customWrapOutline)
        o.SetWrapSettings(m_wrapOutline.GetBorders(), m_wrapOutline.GetStyle(), m_wrapOutline.GetSide());
}

void ObjectPosition::RestoreLinks()
{
    for (int i = m_object->GetLinkCount(); i-- > 0;)
        m_object->TakeLink(i);
    for (const auto& link : m_links)
        m_object->AddLink(link->Clone());
}

bool ObjectPosition::IsSameAs(const ObjectPosition& other) const
{
    return m_transform == other.m_transform && m_size == other.m_size && m_scale == other.m_scale &&
           m_connection.GetNode() == other.m_connection.GetNode() &&
           m_connection.GetParent() == other.m_connection.GetParent() &&
           m_connection.GetPrevSibling() == other.m_connection.GetPrevSibling();
}
