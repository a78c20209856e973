/*
 * Fills one tile of the strip: the cut name is set before the request goes out, so it does not
 * depend on the picture, and the texture is replaced only after the reply has passed a status
 * check and a decode.
 */
#include "levels/get_image.h"

#include "platform/core/log.h"
#include "platform/net/http_system.h"
#include "platform/render/image_decode.h"
#include "platform/render/texture.h"

namespace lr {

void GetImage::setNameText() {
    NameText = Name.substr(0, kShownNameLength);
}

Routine GetImage::loadImage() {
    setNameText();
    if (ImageURL.empty()) co_return;
    const HttpResponse answer = co_await httpClient(engine()).get(ImageURL);
    if (!answer.ok() || answer.status != 200) {
        // A request that went through but got another status has no error text of its own, so the
        // status becomes the reason, as in "HTTP 404".
        imageError = answer.ok() ? "HTTP " + std::to_string(answer.status) : answer.error;
        log().write("GetImage: no picture for " + NameText + ": " + imageError);
        co_return;
    }
    std::optional<lr::Image> picture = decodeImage(answer.body, imageError);
    if (!picture) {
        log().write("GetImage: no picture for " + NameText + ": " + imageError);
        co_return;
    }
    imageError.clear();
    Image = std::make_shared<Texture>(std::move(*picture));
}

}  // namespace lr
