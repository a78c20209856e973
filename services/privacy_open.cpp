/*
 * Passes the configured address to the engine's UrlOpener, or logs why nothing opens when the
 * address is empty or the engine has no opener.
 */
#include "services/privacy_open.h"

#include "platform/core/engine.h"
#include "platform/services/url_opener.h"

namespace lr {

void PrivacyOpen::OpenPP() {
    if (privacyAddress.empty()) {
        log().write("PrivacyOpen: no privacy page is configured (\"privacy_url\")");
        return;
    }
    if (UrlOpener* opener = engine().system<UrlOpener>()) {
        opener->open(privacyAddress, log());
    } else {
        log().write("PrivacyOpen: no way to open " + privacyAddress + " here");
    }
}

// A function static: the table is built on the first call and shared by all instances, so the
// returned pointer stays valid.
const HandlerTableBase* PrivacyOpen::handlers() const {
    static const HandlerTable<PrivacyOpen> table({{"OpenPP", &PrivacyOpen::OpenPP}});
    return &table;
}

}  // namespace lr
