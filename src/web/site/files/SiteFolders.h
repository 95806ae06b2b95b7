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
// A typed site path split at its last '/' or '\' (the folder text with its
// separator, the name after it) and the folder the text names, or null.
WebSiteDirectory* SplitSitePath(const KendrelDoc* document, const std::wstring& sitePath, std::wstring& folderText,
                                std::wstring& name);
WebSiteDirectory* GetImagesFolder(const KendrelDoc* document);
WebSiteDirectory* GetScriptsFolder(const KendrelDoc* document);
