#pragma once
// Publishes the look of the pages: the background colours and pictures of
// the site's colours or of a page's own background (as CSS for the style
// sheet, pictures in the images folder) and the favicon (kept by the
// document as "FavIcon").
#include <string>
#include <vector>

class HTMLExport;
class WebBackgroundInfo;

class SiteBackgroundWriter {
public:
    explicit SiteBackgroundWriter(HTMLExport& exporter) : m_export(exporter) {}

    // The declarations of a background: the body's colour and pictures, and
    // the page area's colour.
    struct Declarations {
        std::wstring body;
        std::wstring page;
    };

    // The style sheet rules of the site's background: body colour and
    // pictures, the page area's colour. Pictures are written as they go;
    // empty when the site has no background of its own.
    std::wstring PublishBackground(const WebBackgroundInfo& background, std::vector<std::wstring>& pictures);
    // A page's own background (or its master's), which replaces the site's
    // whole: what it leaves out is cleared, not inherited.
    Declarations PublishPageBackground(const WebBackgroundInfo& background, std::vector<std::wstring>& pictures);
    // The favicon's site path, empty when the site has none or it could not
    // be written.
    std::wstring PublishFavicon();

private:
    // One background picture's site path: copied when it is a GIF, JPEG or
    // PNG in the format its settings ask for, else drawn to PNG.
    std::wstring PublishPicture(class WebBackgroundImageInfo& entry);
    Declarations Publish(const WebBackgroundInfo& background, bool replace, std::vector<std::wstring>& pictures);

    HTMLExport& m_export;
};
