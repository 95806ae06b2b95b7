#pragma once
// The objects of a walk that the export writes as pictures, in walk order,
// for the picture export wizard: every object except text frames the export
// writes as text and the kinds that publish as code (HTML fragments,
// applets and marquees, hotspots, rollovers). Group members are listed too;
// GetNextPicture can pass over those of groups published as one picture.
#include "visitors/Visitor.h"

#include <cstddef>
#include <vector>

class DrawObject;

class WebPictureVisitor : public Visitor {
public:
    // With `textAsPictures` text frames are pictures too.
    explicit WebPictureVisitor(bool textAsPictures = false) : Visitor(0, true), m_textAsPictures(textAsPictures) {}

    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitFrame(Visited<Frame> object) override;
    int VisitHTMLFragmentObject(Visited<HTMLFragmentObject> object) override;
    int VisitJavaAppletObject(Visited<JavaAppletObject> object) override;
    int VisitHotSpot(Visited<HotSpot> object) override;
    int VisitRolloverObject(Visited<RolloverObject> object) override;
    int VisitPopupRolloverObject(Visited<PopupRolloverObject> object) override;

    const std::vector<DrawObject*>& GetPictures() const { return m_pictures; }
    // The picture at `index` (which moves on past it); with `skipGrouped`
    // members of groups published as one picture are passed over. Null
    // after the last.
    DrawObject* GetNextPicture(size_t& index, bool skipGrouped) const;

    // A group the export writes as one picture: so set, or with effects of its own.
    static bool IsPictureGroup(const DrawObject& group);
    // Whether a group above the object is published as one picture.
    static bool IsInPictureGroup(const DrawObject& object);

private:
    bool m_textAsPictures;
    std::vector<DrawObject*> m_pictures;
};
