#include "commands/objects/ConvertToPictureFrameCmd.h"

#include "visitors/convert/ConvertToPictureFrameVisitor.h"

std::vector<std::unique_ptr<DrawObject>> ConvertToPictureFrameCmd::Convert(DrawObject& object, KendrelDoc* document)
{
    ConvertToPictureFrameVisitor visitor(document);
    object.Accept(&visitor);
    visitor.BuildPictureFrame();
    std::vector<std::unique_ptr<DrawObject>> made;
    if (std::unique_ptr<DrawObject> frame = visitor.TakeResult())
        made.push_back(std::move(frame));
    return made;
}
