#pragma once
// The visit operations of VisitorObject, one per object class, in declared
// order. FORWARD(Name, Class, Fallback): VisitName takes a Class and by
// default hands it to the operation of the more general class Fallback (the
// name differs from the class only where the operation keeps an older name).
// OWN(Class): VisitClass, whose default has a rule of its own
// (VisitorObject.cpp).

#define VT_VISIT_SLOTS(FORWARD, OWN)                                                                    \
    FORWARD(AnimatedGIFObject, AnimatedGIFObject, DrawObject)                                           \
    FORWARD(AnimatedMarqueeObject, AnimatedMarqueeObject, JavaAppletObject)                             \
    FORWARD(ArtTextObject, ArtTextObject, TextObject)                                                   \
    FORWARD(BackgroundAssetObject, BackgroundAssetObject, DrawObject)                                   \
    FORWARD(BackgroundDesignObject, BackgroundDesignObject, DesignObject)                               \
    FORWARD(BitmapObject, BitmapObject, PictureObject)                                                  \
    FORWARD(ButtonDesignObject, ButtonDesignObject, DesignObject)                                       \
    OWN(ButtonNavBarObject)                                                                             \
    OWN(ButtonObject)                                                                                   \
    FORWARD(ButtonTextObject, ButtonTextObject, DrawObject)                                             \
    FORWARD(CalendarObject, CalendarObject, PictureObject)                                              \
    FORWARD(CalendarTableObject, CalendarTableObject, TableObject)                                      \
    FORWARD(ChartObject, ChartObject, DrawObject)                                                       \
    FORWARD(ComboboxNavBarObject, ComboboxNavBarObject, NavBarObject)                                   \
    FORWARD(ConnectorObject, ConnectorObject, PolyCurveObject)                                          \
    FORWARD(CurveFrame, CurveFrame, Frame)                                                              \
    FORWARD(DesignObject, DesignObject, DrawObject)                                                     \
    FORWARD(ZAVuzurozuObject, ZAVuzurozuObject, DrawObject)                                             \
    FORWARD(DrawingObject, DrawingObject, GroupObject)                                                  \
    FORWARD(ECommBitmapButtonObject, ECommBitmapButtonObject, BitmapObject)                             \
    FORWARD(ECommDummyObject, ECommDummyObject, DrawObject)                                             \
    FORWARD(ECommFormObject, ECommFormObject, WebFormObject)                                            \
    FORWARD(ECommMergeForm, ECommMergeForm, MergeArea)                                                  \
    FORWARD(EPSObject, EPSObject, PictureObject)                                                        \
    FORWARD(FlashPhotoGalleryObject, FlashPhotoGalleryObject, DrawObject)                               \
    FORWARD(FlashSlideGalleryObject, FlashSlideGalleryObject, DrawObject)                               \
    FORWARD(FormObject, FormObject, DrawObject)                                                         \
    FORWARD(FormButtonObject, FormButtonObject, FormObject)                                             \
    FORWARD(Frame, Frame, TextObject)                                                                   \
    FORWARD(FacebookActivityFeedObject, FacebookActivityFeedObject, SocialNetworkingObject)             \
    FORWARD(FacebookLikeButtonObject, FacebookLikeButtonObject, SocialNetworkingObject)                 \
    FORWARD(FacebookLikeFeedObject, FacebookLikeFeedObject, SocialNetworkingObject)                     \
    FORWARD(FacebookRecommendationsObject, FacebookRecommendationsObject, SocialNetworkingObject)       \
    FORWARD(GoogleAdsenseObject, GoogleAdsenseObject, DrawObject)                                       \
    FORWARD(GoogleMapsObject, GoogleMapsObject, DrawObject)                                             \
    FORWARD(GooglePlusOneButtonObject, GooglePlusOneButtonObject, SocialNetworkingObject)               \
    FORWARD(GroupObject, GroupObject, DrawObject)                                                       \
    FORWARD(HotSpot, HotSpot, DrawObject)                                                               \
    FORWARD(HTMLFragmentObject, HTMLFragmentObject, DrawObject)                                         \
    FORWARD(IFrameObject, IFrameObject, DrawObject)                                                     \
    FORWARD(InnerSpread, InnerSpread, DrawObject)                                                       \
    FORWARD(IRSSObject, IRSSObject, DrawObject)                                                         \
    FORWARD(IWebServiceObject, IWebServiceObject, DrawObject)                                           \
    FORWARD(JavaAppletObject, JavaAppletObject, DrawObject)                                             \
    OWN(Layer)                                                                                          \
    FORWARD(LogoObject, LogoObject, GroupObject)                                                        \
    FORWARD(MergeArea, MergeArea, InnerSpread)                                                          \
    FORWARD(MergeHTMLFragment, MergeHTMLFragment, HTMLFragmentObject)                                   \
    FORWARD(SMetaFileObject, OMetaFileObject, PictureObject)                                            \
    FORWARD(MetaFileObject, MetaFileObject, PictureObject)                                              \
    OWN(NavBarObject)                                                                                   \
    FORWARD(OleObject, OleObject, PictureObject)                                                        \
    FORWARD(PathTextObject, PathTextObject, ArtTextObject)                                              \
    FORWARD(PDFAnnotation, PDFAnnotation, DrawObject)                                                   \
    FORWARD(MovieAnnotation, MovieAnnotation, PDFAnnotation)                                            \
    FORWARD(SoundAnnotation, SoundAnnotation, PDFAnnotation)                                            \
    FORWARD(PdfObject, PdfObject, PictureObject)                                                        \
    FORWARD(PhotoGalleryObject, PhotoGalleryObject, DrawObject)                                         \
    FORWARD(PictureFieldObject, PictureFieldObject, PictureObject)                                      \
    FORWARD(PictureObject, PictureObject, DrawObject)                                                   \
    FORWARD(PolyCurveObject, PolyCurveObject, DrawObject)                                               \
    FORWARD(PopupRolloverObject, PopupRolloverObject, DrawObject)                                       \
    FORWARD(QuickShape, QuickShape, DrawObject)                                                         \
    FORWARD(RemotePictureObject, RemotePictureObject, PictureObject)                                    \
    FORWARD(RolloverObject, RolloverObject, DrawObject)                                                 \
    FORWARD(RSSFeedObject, RSSFeedObject, DrawObject)                                                   \
    FORWARD(ScriptNavBarObject, ScriptNavBarObject, NavBarObject)                                       \
    FORWARD(SeparatorDesignObject, SeparatorDesignObject, DesignObject)                                 \
    OWN(SeparatorObject)                                                                                \
    FORWARD(ShapedFrame, ShapedFrame, Frame)                                                            \
    FORWARD(SiteMapNavBarObject, SiteMapNavBarObject, NavBarObject)                                     \
    FORWARD(SiteSearchObject, SiteSearchObject, IFrameObject)                                           \
    FORWARD(SiteSearchQueryObject, SiteSearchQueryObject, DrawObject)                                   \
    FORWARD(SocialNetworkingObject, SocialNetworkingObject, DrawObject)                                 \
    FORWARD(SocialNetworkingButton, SocialNetworkingButton, DrawObject)                                 \
    FORWARD(SocialNetworkingButtonStrip, SocialNetworkingButtonStrip, DrawObject)                       \
    FORWARD(SoundObject, SoundObject, DrawObject)                                                       \
    FORWARD(Spread, Spread, DrawObject)                                                                 \
    FORWARD(TableObject, TableObject, TextObject)                                                       \
    FORWARD(TextObject, TextObject, DrawObject)                                                         \
    FORWARD(ThemeGraphic, ThemeGraphic, DrawObject)                                                     \
    FORWARD(ThemeGraphicNavBarObject, ThemeGraphicNavBarObject, NavBarObject)                           \
    OWN(ThemeGraphicObject)                                                                             \
    FORWARD(ThemeGraphicObjectRollover, ThemeGraphicObjectRollover, ThemeGraphicObject)                 \
    FORWARD(ThemeGraphicObjectRolloverAuto, ThemeGraphicObjectRolloverAuto, ThemeGraphicObjectRollover) \
    FORWARD(ThemeGraphicSet, ThemeGraphicSet, DrawObject)                                               \
    OWN(ThreeDObject)                                                                                   \
    FORWARD(TwitterFavesFeedObject, TwitterFavesFeedObject, SocialNetworkingObject)                     \
    FORWARD(TwitterFollowButtonObject, TwitterFollowButtonObject, SocialNetworkingObject)               \
    FORWARD(TwitterListFeedObject, TwitterListFeedObject, SocialNetworkingObject)                       \
    FORWARD(TwitterProfileFeedObject, TwitterProfileFeedObject, SocialNetworkingObject)                 \
    FORWARD(TwitterSearchFeedObject, TwitterSearchFeedObject, SocialNetworkingObject)                   \
    FORWARD(TwitterTweetButtonObject, TwitterTweetButtonObject, SocialNetworkingObject)                 \
    FORWARD(VideoObject, VideoObject, DrawObject)                                                       \
    OWN(WarpObject)                                                                                     \
    FORWARD(WebFormBaseObject, WebFormBaseObject, DrawObject)                                           \
    FORWARD(WebFormButtonObject, WebFormButtonObject, WebFormBaseObject)                                \
    FORWARD(WebFormCaptchaObject, WebFormCaptchaObject, WebFormBaseObject)                              \
    FORWARD(WebFormCheckboxObject, WebFormCheckboxObject, WebFormBaseObject)                            \
    FORWARD(WebFormComboboxObject, WebFormComboboxObject, WebFormBaseObject)                            \
    FORWARD(WebFormEditObject, WebFormEditObject, WebFormBaseObject)                                    \
    FORWARD(WebFormDateObject, WebFormDateObject, WebFormBaseObject)                                    \
    FORWARD(WebFormFileObject, WebFormFileObject, WebFormBaseObject)                                    \
    FORWARD(WebFormObject, WebFormObject, InnerSpread)                                                  \
    FORWARD(WebFormRadioObject, WebFormRadioObject, WebFormBaseObject)                                  \
    FORWARD(WebFormTextAreaObject, WebFormTextAreaObject, WebFormBaseObject)                            \
    OWN(WebPanelObject)                                                                                 \
    FORWARD(WebSliderObject, WebSliderObject, DrawObject)                                               \
    OWN(WebSliderPanelObject)                                                                           \
    FORWARD(YoutubeObject, YoutubeObject, DrawObject)
