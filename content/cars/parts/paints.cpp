/*
 * Offers twelve metallic paints from one static array built at compile time, so the returned span
 * stays valid after the call and the order of entries is fixed.
 */
#include "content/cars/customisation.h"
#include "content/modelling/palette.h"

namespace cs::cars {

std::span<const Paint> Paints() {
  using namespace palette;
  static constexpr std::array kPaints{Metallic(kOrange), Metallic(kRed),   Metallic(kYellow), Metallic(kLime),
                                      Metallic(kGreen),  Metallic(kTeal),  Metallic(kBlue),   Metallic(kViolet),
                                      Metallic(kPink),   Metallic(kChalk), Metallic(kSteel),  Metallic(kGraphite)};
  return kPaints;
}

}  // namespace cs::cars
