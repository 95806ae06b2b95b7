#pragma once
// The position record of a kind whose shape is data of its own (a curve, a
// point list, a mesh): in full capture it keeps a copy of that data and gives
// it back through the kind's setter after the common placement.
#include "objects/ObjectPosition.h"

template <class Object, class Data>
class ShapeDataPosition : public ObjectPosition {
public:
    using Getter = Data (Object::*)() const;
    using Setter = void (Object::*)(const Data&);

    ShapeDataPosition(Object* object, bool withAppearance, Getter get, Setter set)
        : ObjectPosition(object, withAppearance), m_object(object), m_set(set)
    {
        if (withAppearance)
            m_data = (object->*get)();
    }

    void Apply(bool refresh) override
    {
        ObjectPosition::Apply(refresh);
        if (HasAppearance())
            (m_object->*m_set)(m_data);
    }

    const Data& GetData() const { return m_data; }

private:
    Object* m_object;
    Setter m_set;
    Data m_data{};
};
