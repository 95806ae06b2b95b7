#pragma once
// Makes the navigation bars known to the archive and the property readers.
void RegisterNavBarClasses();
