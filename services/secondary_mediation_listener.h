#pragma once

#include "platform/services/ad_sdks.h"

namespace lr {

/// The secondary network wants a mediation listener installed; the game needs nothing it
/// says, so every report is let pass.
class SecondaryMediationListener : public SecondaryMediationEvents {};

}  // namespace lr
