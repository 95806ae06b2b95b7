#pragma once
// The visit operations of VisitorObject, one per object class, in declared
// order. FORWARD(Class, Fallback): the default hands the object to the
// operation of the more general class Fallback. OWN(Class): the default has a
// rule of its own (VisitorObject.cpp).

#define VT_VISIT_SLOTS(FORWARD, OWN)                                     \
    FORWARD(AnimatedGIFObject, DrawObject)                               \
    FORWARD(AnimatedMarqueeObject, JavaAppletObject)                     \
    FORWARD(ArtTextObject, TextObject)                                   \
    FORWARD(BackgroundAssetObject, DrawObject)                           \
    FORWARD(BackgroundDesignObject, DesignObject)                        \
    FORWARD(BitmapObject, PictureObject)                                 \
    FORWARD(ButtonDesignObject, DesignObject)                            \
    OWN(ButtonNavBarObject)                                              \
    OWN(ButtonObject)                                                    \
    FORWARD(ButtonTextObject, DrawObject)                                \
    FORWARD(CalendarObject, PictureObject)                               \
    FORWARD(CalendarTableObject, TableObject)                            \
    FORWARD(ChartObject, DrawObject)                                     \
    FORWARD(ComboboxNavBarObject, NavBarObject)                          \
    FORWARD(ConnectorObject, PolyCurveObject)                            \
    FORWARD(CurveFrame, Frame)                                           \
    FORWARD(DesignObject, DrawObject)                                    \
    FORWARD(ZAVuzurozuObject, DrawObject)                                \
    FORWARD(DrawingObject, GroupObject)                                  \
    FORWARD(ECommBitmapButtonObject, BitmapObject)                       \
    FORWARD(ECommDummyObject, DrawObject)                                \
    FORWARD(ECommFormObject, WebFormObject)                              \
    FORWARD(ECommMergeForm, MergeArea)                                   \
    FORWARD(EPSObject, PictureObject)                                    \
    FORWARD(FlashPhotoGalleryObject, DrawObject)                         \
    FORWARD(FlashSlideGalleryObject, DrawObject)                         \
    FORWARD(FormObject, DrawObject)                                      \
    FORWARD(FormButtonObject, FormObject)                                \
    FORWARD(Frame, TextObject)                                           \
    FORWARD(FacebookActivityFeedObject, SocialNetworkingObject)          \
    FORWARD(FacebookLikeButtonObject, SocialNetworkingObject)            \
    FORWARD(FacebookLikeFeedObject, SocialNetworkingObject)              \
    FORWARD(FacebookRecommendationsObject, SocialNetworkingObject)       \
    FORWARD(GoogleAdsenseObject, DrawObject)                             \
    FORWARD(GoogleMapsObject, DrawObject)                                \
    FORWARD(GooglePlusOneButtonObject, SocialNetworkingObject)           \
    FORWARD(GroupObject, DrawObject)                                     \
    FORWARD(HotSpot, DrawObject)                                         \
    FORWARD(HTMLFragmentObject, DrawObject)                              \
    FORWARD(IFrameObject, DrawObject)                                    \
    FORWARD(InnerSpread, DrawObject)                                     \
    FORWARD(IRSSObject, DrawObject)                                      \
    FORWARD(IWebServiceObject, DrawObject)                               \
    FORWARD(JavaAppletObject, DrawObject)                                \
    OWN(Layer)                                                           \
    FORWARD(LogoObject, GroupObject)                                     \
    FORWARD(MergeArea, InnerSpread)                                      \
    FORWARD(MergeHTMLFragment, HTMLFragmentObject)                       \
    FORWARD(SMetaFileObject, PictureObject)                              \
    FORWARD(MetaFileObject, PictureObject)                               \
    OWN(NavBarObject)                                                    \
    FORWARD(OleObject, PictureObject)                                    \
    FORWARD(PathTextObject, ArtTextObject)                               \
    FORWARD(PDFAnnotation, DrawObject)                                   \
    FORWARD(MovieAnnotation, PDFAnnotation)                              \
    FORWARD(SoundAnnotation, PDFAnnotation)                              \
    FORWARD(PdfObject, PictureObject)                                    \
    FORWARD(PhotoGalleryObject, DrawObject)                              \
    FORWARD(PictureFieldObject, PictureObject)                           \
    FORWARD(PictureObject, DrawObject)                                   \
    FORWARD(PolyCurveObject, DrawObject)                                 \
    FORWARD(PopupRolloverObject, DrawObject)                             \
    FORWARD(QuickShape, DrawObject)                                      \
    FORWARD(RemotePictureObject, PictureObject)                          \
    FORWARD(RolloverObject, DrawObject)                                  \
    FORWARD(RSSFeedObject, DrawObject)                                   \
    FORWARD(ScriptNavBarObject, NavBarObject)                            \
    FORWARD(SeparatorDesignObject, DesignObject)                         \
    OWN(SeparatorObject)                                                 \
    FORWARD(ShapedFrame, Frame)                                          \
    FORWARD(SiteMapNavBarObject, NavBarObject)                           \
    FORWARD(SiteSearchObject, IFrameObject)                              \
    FORWARD(SiteSearchQueryObject, DrawObject)                           \
    FORWARD(SocialNetworkingObject, DrawObject)                          \
    FORWARD(SocialNetworkingButton, DrawObject)                          \
    FORWARD(SocialNetworkingButtonStrip, DrawObject)                     \
    FORWARD(SoundObject, DrawObject)                                     \
    FORWARD(Spread, DrawObject)                                          \
    FORWARD(TableObject, TextObject)                                     \
    FORWARD(TextObject, DrawObject)                                      \
    FORWARD(ThemeGraphic, DrawObject)                                    \
    FORWARD(ThemeGraphicNavBarObject, NavBarObject)                      \
    OWN(ThemeGraphicObject)                                              \
    FORWARD(ThemeGraphicObjectRollover, ThemeGraphicObject)              \
    FORWARD(ThemeGraphicObjectRolloverAuto, ThemeGraphicObjectRollover)  \
    FORWARD(ThemeGraphicSet, DrawObject)                                 \
    OWN(ThreeDObject)                                                    \
    FORWARD(TwitterFavesFeedObject, SocialNetworkingObject)              \
    FORWARD(TwitterFollowButtonObject, SocialNetworkingObject)           \
    FORWARD(TwitterListFeedObject, SocialNetworkingObject)               \
    FORWARD(TwitterProfileFeedObject, SocialNetworkingObject)            \
    FORWARD(TwitterSearchFeedObject, SocialNetworkingObject)             \
    FORWARD(TwitterTweetButtonObject, SocialNetworkingObject)            \
    FORWARD(VideoObject, DrawObject)                                     \
    OWN(WarpObject)                                                      \
    FORWARD(WebFormBaseObject, DrawObject)                               \
    FORWARD(WebFormButtonObject, WebFormBaseObject)                      \
    FORWARD(WebFormCaptchaObject, WebFormBaseObject)                     \
    FORWARD(WebFormCheckboxObject, WebFormBaseObject)                    \
    FORWARD(WebFormComboboxObject, WebFormBaseObject)                    \
    FORWARD(WebFormEditObject, WebFormBaseObject)                        \
    FORWARD(WebFormDateObject, WebFormBaseObject)                        \
    FORWARD(WebFormFileObject, WebFormBaseObject)                        \
    FORWARD(WebFormObject, InnerSpread)                                  \
    FORWARD(WebFormRadioObject, WebFormBaseObject)                       \
    FORWARD(WebFormTextAreaObject, WebFormBaseObject)                    \
    OWN(WebPanelObject)                                                  \
    FORWARD(WebSliderObject, DrawObject)                                 \
    OWN(WebSliderPanelObject)                                            \
    FORWARD(YoutubeObject, DrawObject)
