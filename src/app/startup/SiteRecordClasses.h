#pragma once
// The classes of site-wide records the document keeps by key and reads by
// class name: bookmarks, the e-book options, the lightbox and date-picker
// looks, the site checker's verification settings.
void RegisterSiteRecordClasses();
