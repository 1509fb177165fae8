#pragma once

namespace cs {

class AdCalling;
class SceneObject;

/// Tells a newly started engine the Android plugins and the publisher's settings.
void RegisterAdverts();

/// The advert objects of any scene that shows banners or offers a rewarded advert: the handler, "Admob" and the
/// placements.
AdCalling& BuildAdverts();

/// The main menu's cross-promotion: the catalogue and the table of promoted games.
void BuildCrossPromotion();

/// Makes a UI object, already placed and sized, a banner for an entry of the promoted games. It shows nothing and takes
/// no taps until a picture has arrived.
void AddPromotionBanner(SceneObject& place, int entry = 0);

/// Makes a UI object, already placed and sized, a view on a slot of the catalogue; as invisible until it has an advert.
void AddCatalogueBanner(SceneObject& place, int slot = 1, int offset = 0);

/// Makes a tap on a logo open the publisher's page, if there is one.
void LinkToPublisher(SceneObject& logo);

}  // namespace cs
