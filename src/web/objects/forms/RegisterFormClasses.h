#pragma once
// Makes the web form controls known to the archive and the property readers.
void RegisterFormClasses();
