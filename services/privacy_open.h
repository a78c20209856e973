#pragma once

#include <string>

#include "platform/core/component.h"

namespace lr {

/// Opens the privacy-policy page in the browser (through the engine's UrlOpener, which lets
/// only http(s) addresses through). Bound to a menu button.
class PrivacyOpen : public Component {
public:
    /// The page (configuration); empty: nothing opens, and the log says why.
    std::string privacyAddress;

    void OpenPP();
    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "PrivacyOpen"; }
};

}  // namespace lr
