#pragma once
// Registers the site file classes for creation by name (archives, bags).
void RegisterSiteFileClasses();
