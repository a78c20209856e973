#include "platform/services/url_opener.h"

#include "platform/core/log.h"

namespace lr {

namespace {

bool isWebAddress(const std::string& address) {
    for (const char* scheme : {"https://", "http://"}) {
        if (address.rfind(scheme, 0) == 0 &&
            address.size() > std::char_traits<char>::length(scheme))
            return true;
    }
    return false;
}

}  // namespace

void UrlOpener::open(const std::string& address, Log& log) {
    if (!isWebAddress(address)) {
        log.write("UrlOpener: \"" + address + "\" is not an http(s) address; not opened");
        return;
    }
    if (!launch(address)) {
        log.write("UrlOpener: the system would not open " + address);
        return;
    }
    opened_.push_back(address);
    log.write("UrlOpener: opened " + address);
}

}  // namespace lr
