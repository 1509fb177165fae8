/*
 * Each joint owns a simulated link that enters on enable and leaves on disable.
 */
#include "engine/physics/joint.h"

#include "engine/physics/sim/link.h"

namespace cs {

Joint::Joint() : m_link(std::make_unique<sim::Link>(*this)) {}
Joint::~Joint() = default;

void Joint::OnEnable() { m_link->Enter(); }
void Joint::OnDisable() { m_link->Leave(); }

}  // namespace cs
