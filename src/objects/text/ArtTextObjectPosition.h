#pragma once
// The undo record of artistic text: in full capture it also keeps the
// column's origin and the attributes of the whole story, which is what
// undoes a point-size scaling.
#include "objects/ObjectPosition.h"
#include "objects/text/ArtTextObject.h"

#include <memory>

class ArtTextObjectPosition : public ObjectPosition {
public:
    ArtTextObjectPosition(ArtTextObject* object, bool withAppearance);

    void Apply(bool refresh) override;

private:
    ArtTextObject* m_object;
    std::shared_ptr<ArtTextObject::TextState> m_state;
};
