#include "services/tarn_test1.h"

#include <string>

#include "platform/core/log.h"

namespace lr {

std::string TarnTest1::MyMailID;

namespace {

// A player's e-mail address does not belong in a log file that gets attached to bug reports:
// enough of it is kept to tell two apart, "r***@example.org".
std::string maskedMail(const std::string& id) {
    const std::size_t at = id.find('@');
    if (at == std::string::npos || at == 0) return "(" + std::to_string(id.size()) + " characters)";
    return id.substr(0, 1) + "***" + id.substr(at);
}

}  // namespace

void TarnTest1::setMailId(const std::string& id) {
    MyMailID = id;
    log().write("tarntm got from JAVA TarnTest1 " + maskedMail(id));
}

}  // namespace lr
