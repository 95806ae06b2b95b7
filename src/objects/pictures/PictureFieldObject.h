#pragma once
// The picture placeholder of a data merge: a picture frame whose content is
// another picture (the inner picture) that each merge record replaces. The
// field keeps its own frame and fits the inner picture's content into it by
// its frame options.
#include "objects/PictureObject.h"

#include <memory>

class IMergeFieldSource;

class PictureFieldObject : public PictureObject {
    VT_DECLARE_SERIAL(PictureFieldObject)

public:
    // 2 registers the inner picture in the archive's object map first; 3
    // writes it with its class, so that a new field reads back an inner
    // picture of any kind (records 1 and 2 read into the kind it has).
    static constexpr int kSchema = 3;

    PictureFieldObject();
    PictureFieldObject(const PictureFieldObject& other);
    ~PictureFieldObject() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<PictureFieldObject>(*this); }
    using PictureObject::CopyFrom;
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    PictureObject* GetInnerPicture() const { return m_inner.get(); }
    // Takes the picture as the new inner picture (null keeps the old one).
    void SetInnerPicture(std::unique_ptr<PictureObject> picture);
    // When the field is a merge field and the source has a current record,
    // the record's picture replaces the inner picture, which keeps its id.
    // True when it was replaced.
    bool ApplyMergeRecord(const IMergeFieldSource* source);

    bool CanMakeThreeD() const override { return false; }
    bool CanMeshWarp() const override { return true; }

    // The inner picture's content fitted into the rectangle by the frame's
    // fit options and alignment, clipped to it; the placeholder without content.
    void DrawContent(OrvelGDI::CRenderContext& rc, const CRect& rect) override;
    // The content's rectangle inside the frame rectangle for a natural size.
    CRect FitContent(const CRect& frame, CSize natural) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using PictureObject::GetProperties;
    using PictureObject::SetProperties;

private:
    void AdoptInner();

    std::unique_ptr<PictureObject> m_inner;
};
