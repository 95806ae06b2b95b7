#pragma once
// The document's site folder tree ("WebRootDir") and its two chosen folders:
// the images folder ("WebGeneratedDir") and the scripts folder
// ("WebScriptsDir"), each held as a saved path. While no folder is chosen,
// the default site's "vtimages" and "vtscripts" below the root serve.
#include <string>

class KendrelDoc;
class WebSiteDirectory;
class WebSiteDirectoryConnection;

WebSiteDirectory* GetSiteRootFolder(const KendrelDoc* document);
// The folder a connection names; null without a document or when no folder
// has that path.
WebSiteDirectory* GetDirectory(const KendrelDoc* document, const WebSiteDirectoryConnection& connection);
WebSiteDirectory* GetImagesFolder(const KendrelDoc* document);
WebSiteDirectory* GetScriptsFolder(const KendrelDoc* document);
