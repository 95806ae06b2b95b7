#pragma once
// Writes the objects of one page into its body: each object as an absolutely
// placed element at its place on the page. Pictures the browser can show
// unchanged are copied as they are; every other kind is drawn to a PNG (the
// fallback until its own writer exists).
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "web/export/engine/FrameHtmlWriter.h"
#include "web/export/engine/HtmlCodeWriter.h"
#include "visitors/Visitor.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>

class HTMLExport;
namespace OrvelGDI {
class CRenderContext;
class DocResource;
}
class HyperlinkTree;
class HTMLExportTarget;

class HTMLExportVisitor : public Visitor, private FrameHtmlWriter::IContext {
public:
    HTMLExportVisitor(HTMLExport& exporter, const CRect& pageRect, std::wstring pagePath, HTMLExportTarget& body);

    // The object with the user's code attached to it: its head code to the
    // page head, its code before and after it, and the element that wraps
    // it when it has code there.
    int AcceptObject(Tree* object) override;
    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitPictureObject(Visited<PictureObject> object) override;
    int VisitAnimatedGIFObject(Visited<AnimatedGIFObject> object) override;
    // A group's members each on their own, or the group as one picture when
    // its settings or its effects ask for that.
    int VisitGroupObject(Visited<GroupObject> object) override;
    // A clickable area over its polygon; nothing to see.
    int VisitHotSpot(Visited<HotSpot> object) override;
    // A text frame as text the browser lays out (HTMLExportFrame.cpp), or
    // as a picture when the settings ask for that or when HTML cannot show
    // how it is drawn (rotated, transparent, with effects).
    int VisitFrame(Visited<Frame> object) override;
    // An HTML table as a table element whose cells keep their text as text
    // (HTMLExportTable.cpp); a graphic table, or one HTML cannot show as it
    // is drawn, as a picture.
    int VisitTableObject(Visited<TableObject> object) override;
    // The marquee as its applet with the messages as parameters, and the
    // messages themselves as the text a browser without the applet shows.
    // An applet element with its parameters, its class file and further
    // files copied beside each other.
    int VisitJavaAppletObject(Visited<JavaAppletObject> object) override;
    int VisitAnimatedMarqueeObject(Visited<AnimatedMarqueeObject> object) override;
    // A share button as the service's own link around its icon.
    int VisitSocialNetworkingButton(Visited<SocialNetworkingButton> object) override;
    // Artistic text as a picture; text with see-through parts as PNG,
    // whatever format its settings ask for, so the page shows through.
    int VisitArtTextObject(Visited<ArtTextObject> object) override;
    // Text along a path as a picture, with a click area over the glyphs of
    // each link in its text.
    int VisitPathTextObject(Visited<PathTextObject> object) override;
    // A drop-down navigation bar as a select element of the site's pages
    // with the script that goes to the chosen one.
    int VisitComboboxNavBarObject(Visited<ComboboxNavBarObject> object) override;

    // Whether a picture of that many pixels, placed at that size (in CSS
    // pixels), is published with its own pixels: always with "never
    // resample"; only when enlarged both ways with "always"; else when the
    // placed area is at least nine tenths of the pixel area.
    static bool KeepsItsPixels(double placedWidth, double placedHeight, int pixelWidth, int pixelHeight,
                               int32_t option);

    // The page's token values ("%this%", "%home%", ...) for the user's code.
    void SetPageTokens(HtmlCodeWriter::Tokens tokens) { m_pageTokens = std::move(tokens); }
    // The user's code the page's objects put into the page head.
    const std::wstring& GetHeadCode() const { return m_headCode; }

    // CSS pixels of a document length (1/72000 inch at 96 pixels an inch).
    static double ToPixels(long long units) { return static_cast<double>(units) / 750.0; }

    // Whether a frame's look survives as HTML text.
    // Whether the frame's look (border, decoration, outline, patterned
    // ground) is drawn as a picture behind its HTML text.
    static bool NeedsLookPicture(const Frame& frame);
    static bool CanBeHtmlText(const Frame& frame);

private:
    std::wstring ClassFor(wchar_t kind, const std::wstring& declarations) override;
    std::wstring LinkAddress(const Story::CHyperLinkAtt& link, std::wstring& target) override;
    // An empty anchor with the name as its id; empty (with a warning) for a
    // name that is not a valid id or that the page already uses.
    std::wstring AnchorElement(const std::wstring& name) override;
    std::wstring InlineObjectElement(const GlyphObject& glyph, double height, double aboveBaseline) override;
    // The bytes of a picture that may be copied as they are, with its
    // extension; false when it must be rendered.
    // Publishes the applet's files; the opening tag of its element, or
    // empty without a class file that could be written.
    std::wstring PublishApplet(JavaAppletObject* applet, const CRect& box);
    // A picture file copied as it is: its bytes, the name and (for a picture
    // the user placed) the folder it is published under.
    struct TakenPicture {
        const std::string* bytes = nullptr;
        const wchar_t* extension = L"png";
        std::wstring name;
        std::wstring folder;
        bool userPlaced = false;
    };
    bool TakePictureAsIs(PictureObject* picture, TakenPicture& taken) const;
    // The object's picture file (GIF, JPEG or PNG) when the browser can show
    // it unchanged at its place and the settings ask for its format.
    bool TakeFileAsIs(DrawObject* object, OrvelGDI::DocResource* resource, bool forceGif, TakenPicture& taken) const;
    // The site path of a taken picture; empty when it could not be written.
    std::wstring WriteTaken(const TakenPicture& taken);
    // Draws the object into a PNG at 96 dpi; the site path, or empty.
    // `sourceName` (may be empty) is the file the drawing stands for.
    // `keepTransparency` writes PNG even where the settings ask for JPEG.
    // `draw` (when given) draws in the object's own space in place of the
    // whole object.
    std::wstring RenderToPicture(DrawObject* object, CRect& box, const std::wstring& sourceName,
                                 bool keepTransparency = false,
                                 const std::function<void(OrvelGDI::CRenderContext&)>& draw = {});
    // One link of a text drawn as a picture: an anchor over the glyph
    // quadrilaterals (in the object's own coordinates).
    void WriteTextLinkArea(DrawObject* object, const Story::CHyperLinkAtt& link, const O2DPolyPolygon& glyphs);
    void WritePlaced(DrawObject* object, const CRect& box, const std::wstring& picturePath);
    // Opens the absolutely placed element of an object (with its anchor);
    // the caller writes the content and closes it with ClosePlaced.
    void OpenPlaced(DrawObject* object, const CRect& box, const std::wstring& extraClass,
                    const std::wstring& extraStyle);
    void ClosePlaced();
    // A picture's pop-up menu of the site's pages, as the menu's options
    // list them for the page being written.
    void WriteNavOverlay(DrawObject* object);
    void WriteNavItems(const HyperlinkTree* first);
    // The index of the page being written; -1 when it is not a site page.
    int32_t PageIndex() const;
    std::wstring IdAttribute(DrawObject* object);
    // The page's tokens with the object's own (its id and place).
    HtmlCodeWriter::Tokens ObjectTokens(DrawObject* object) const;
    // The user's code for the object's own element: its style code appended
    // to `style`, and its attribute code returned.
    std::wstring TagCode(DrawObject* object, std::wstring& style) const;
    // The object's code for the inside of its element, after the opening tag.
    void WriteInsideCode(DrawObject* object);

    HTMLExport& m_export;
    CRect m_pageRect;
    std::wstring m_pagePath;
    HTMLExportTarget& m_body;
    std::set<std::wstring> m_ids;
    // Names the scripts of navigation bars without an id of their own.
    int m_unnamedNavBars = 0;
    HtmlCodeWriter::Tokens m_pageTokens;
    std::wstring m_headCode;
};
