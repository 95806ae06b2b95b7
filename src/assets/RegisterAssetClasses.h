#pragma once
// Registers the serialisable classes of the asset model and of the libraries
// it stores (file resources, text). Called once at start-up.

void RegisterAssetClasses();
