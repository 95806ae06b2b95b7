#pragma once
// Writes the objects of one page into its body: each object as an absolutely
// placed element at its place on the page. Pictures the browser can show
// unchanged are copied as they are; every other kind is drawn to a PNG (the
// fallback until its own writer exists).
#include "platform/geometry/CRect.h"
#include "visitors/Visitor.h"

#include <set>
#include <string>

class HTMLExport;
class HTMLExportTarget;

class HTMLExportVisitor : public Visitor {
public:
    HTMLExportVisitor(HTMLExport& exporter, const CRect& pageRect, std::wstring pagePath, HTMLExportTarget& body);

    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitPictureObject(Visited<PictureObject> object) override;

    // CSS pixels of a document length (1/72000 inch at 96 pixels an inch).
    static double ToPixels(long long units) { return static_cast<double>(units) / 750.0; }

private:
    // The bytes of a picture that may be copied as they are, with its
    // extension; false when it must be rendered.
    bool TakePictureAsIs(PictureObject* picture, std::string& bytes, std::wstring& name) const;
    // Draws the object into a PNG at 96 dpi; the site path, or empty.
    std::wstring RenderToPicture(DrawObject* object, CRect& box);
    void WritePlaced(DrawObject* object, const CRect& box, const std::wstring& picturePath);
    std::wstring IdAttribute(DrawObject* object);

    HTMLExport& m_export;
    CRect m_pageRect;
    std::wstring m_pagePath;
    HTMLExportTarget& m_body;
    std::set<std::wstring> m_ids;
};
