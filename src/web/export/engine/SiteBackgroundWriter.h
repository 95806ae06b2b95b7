#pragma once
// Publishes the site-wide look every page shares: the background colours and
// pictures of the site's colours (as CSS for the style sheet, pictures in the
// images folder) and the favicon (kept by the document as "FavIcon").
#include <string>
#include <vector>

class HTMLExport;
class WebBackgroundInfo;

class SiteBackgroundWriter {
public:
    explicit SiteBackgroundWriter(HTMLExport& exporter) : m_export(exporter) {}

    // The style sheet rules of the background: body colour and pictures,
    // the page area's colour. Pictures are written as they go; empty when
    // the site has no background of its own.
    std::wstring PublishBackground(const WebBackgroundInfo& background, std::vector<std::wstring>& pictures);
    // The favicon's site path, empty when the site has none or it could not
    // be written.
    std::wstring PublishFavicon();

private:
    // One background picture's site path: copied when it is a GIF, JPEG or
    // PNG in the format its settings ask for, else drawn to PNG.
    std::wstring PublishPicture(class WebBackgroundImageInfo& entry);

    HTMLExport& m_export;
};
