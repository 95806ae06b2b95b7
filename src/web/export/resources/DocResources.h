#pragma once
// The document's resource table as the export library's own class: every
// document made after InstallDocumentResourceTables holds a ResourceManager.
class KendrelDoc;
class ResourceManager;

// Makes every new document carry a ResourceManager (done once at start-up).
void InstallDocumentResourceTables();
// The document's table; null for a null document or one made before the
// tables were installed.
ResourceManager* GetDocumentResources(const KendrelDoc* document);
