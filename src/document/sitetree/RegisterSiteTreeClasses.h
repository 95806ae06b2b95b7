#pragma once
// Makes the site tree's classes known to the archive and property readers.
void RegisterSiteTreeClasses();
