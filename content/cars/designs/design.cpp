/*
 * Builds every design once, on the first call, and returns references that stay valid; the array
 * must follow the order of Kind.
 */
#include "content/cars/designs/design.h"

namespace cs::cars {

const Design& DesignOf(Kind kind) {
  static const std::array<Design, kKindCount> designs{Hatchback(), Coupe(),    Saloon(), Muscle(), Wagon(),
                                                      Pickup(),    Roadster(), Rally(),  Gt(),     Supercar(),
                                                      Police(),    Taxi(),     Van()};
  return designs.at(std::size_t(kind));
}

}  // namespace cs::cars
