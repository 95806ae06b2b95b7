#pragma once
// The base of the "convert" commands: each selected object is handed to the
// subclass's conversion, and what it makes takes the object's place (the
// first object; any others follow it). Objects that convert to nothing stay.
#include "commands/objects/ReplaceObjectsCmd.h"

#include <memory>
#include <vector>

class KendrelDoc;

class ConvertToCmd : public ReplaceObjectsCmd<DrawObject> {
protected:
    // The objects made of one object, not in the document.
    virtual std::vector<std::unique_ptr<DrawObject>> Convert(DrawObject& object, KendrelDoc* document) = 0;

private:
    void Replace(const Selection& selection) override;
};
