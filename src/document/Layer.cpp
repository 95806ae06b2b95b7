#include "document/Layer.h"

#include "visitors/VisitorObject.h"

VT_IMPLEMENT_SERIAL(Layer, DrawObject, 1)

Layer::Layer()
    : m_info(std::make_shared<LayerInfo>())
{
}

Layer::Layer(std::shared_ptr<LayerInfo> info)
    : m_info(info ? std::move(info) : std::make_shared<LayerInfo>())
{
}

Layer::Layer(const Layer& other)
    : DrawObject(other), m_info(other.m_info), m_masterPageIndex(other.m_masterPageIndex)
{
}

void Layer::CopyFrom(const DrawObject& source)
{
    DrawObject::CopyFrom(source);
    if (const auto* layer = DynamicDowncast<Layer>(&source))
        m_info = layer->m_info; // sisters share one record
}

int Layer::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitLayer(this) : WALK_STOP;
}
