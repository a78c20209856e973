#include "services/tarn_test1.h"

#include "platform/core/log.h"

namespace lr {

std::string TarnTest1::MyMailID;

void TarnTest1::setMailId(const std::string& id) {
    MyMailID = id;
    log().write("tarntm got from JAVA TarnTest1 " + id);
}

}  // namespace lr
