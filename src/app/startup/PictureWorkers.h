#pragma once
// Gives documents their export cache: the cache and its workers live above
// the document library, which makes one through this factory.
void InstallDocumentPictureWorkers();
