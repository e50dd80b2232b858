#include "engine/net/address.h"

#include <string_view>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/owned.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

using Handle = Owned<CURLU, curl_url_cleanup>;

/// One part of a parse; none when it has no such part, or the library has no memory to give it.
std::optional<std::string> PartOf(const Handle& handle, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    if (curl_url_get(handle.get(), part, &text, flags) != CURLUE_OK) return std::nullopt;
    std::string copy = text;
    curl_free(text);
    return copy;
}

/// The path, with its query and fragment, that `text` leads to as a reference from the folder `base`; none when it
/// leads to another host, or holds a user name or password there.
std::optional<std::string> ResolvedPath(const std::string& text, const std::string& base, std::string_view baseHost) {
    const Handle reference(curl_url());
    if (!reference || curl_url_set(reference.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(reference.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK ||
        PartOf(reference, CURLUPART_USER) || PartOf(reference, CURLUPART_PASSWORD) ||
        PartOf(reference, CURLUPART_HOST) != baseHost) {
        return std::nullopt;
    }
    const auto path = PartOf(reference, CURLUPART_PATH);
    if (!path) return std::nullopt;
    const auto query = PartOf(reference, CURLUPART_QUERY);
    const auto fragment = PartOf(reference, CURLUPART_FRAGMENT);
    return *path + (query ? "?" + *query : "") + (fragment ? "#" + *fragment : "");
}

/// How a text that the library does not read as an address is shown. A reference to a path alone, from the root, is
/// shown as the library resolves it, as the link to a store page that no setting names; anything else only by why it
/// is refused, since no part of it can be told apart from a password. A reference that the library resolves from the
/// current folder is how it reads a mistyped address, such as " https://qa:secret@host/" or "https//qa:secret@host/",
/// and an "@" marks a login in any reading of one, such as "/qa:secret@host/".
std::string ShownRefusal(const std::string& text, CURLUcode result) {
    constexpr std::string_view kBaseHost = "base.invalid";
    // A path from the root leads to the same place from either folder; one from the current folder does not.
    const auto fromOne = ResolvedPath(text, fmt::format("http://{}/one/", kBaseHost), kBaseHost);
    const auto fromOther = ResolvedPath(text, fmt::format("http://{}/other/", kBaseHost), kBaseHost);
    // An empty text would resolve to the base's own path.
    if (!text.empty() && text.find('@') == std::string::npos && fromOne && fromOne == fromOther) return *fromOne;
    return fmt::format("an address that cannot be read ({})", curl_url_strerror(result));
}

}  // namespace

Address::Parse::~Parse() {
    curl_url_cleanup(handle);
}

Address::Address(const std::string& text) {
    auto parse = std::make_shared<Parse>();
    Handle handle(curl_url());
    // No flags: with a guessed or default scheme the library would read "user:password@host/" and "http:\\user:pass@"
    // as addresses with a user and password, which no check here would have seen as such.
    const CURLUcode result =
        handle ? curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) : CURLUcode{CURLUE_OUT_OF_MEMORY};
    // Read anew, not copied: the library's copy of a parse drops the zone of an IPv6 host, such as "%25eth0", and so
    // would show another address than the one fetched.
    Handle withoutLogin(result == CURLUE_OK ? curl_url() : nullptr);
    if (withoutLogin && curl_url_set(withoutLogin.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        withoutLogin.reset();
    }
    if (withoutLogin) {
        for (const CURLUPart part : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS}) {
            curl_url_set(withoutLogin.get(), part, nullptr, 0);
        }
    }
    auto scheme = withoutLogin ? PartOf(handle, CURLUPART_SCHEME) : std::nullopt;
    auto shown = scheme ? PartOf(withoutLogin, CURLUPART_URL) : std::nullopt;
    if (!shown) {
        const CURLUcode refusal = result == CURLUE_OK ? CURLUE_OUT_OF_MEMORY : result;
        parse->problem = curl_url_strerror(refusal);
        parse->shown = ShownRefusal(text, refusal);
        parse_ = std::move(parse);
        return;
    }
    parse->scheme = ToLower(*scheme);
    // With its zone, which names the link on which an IPv6 host is reached, in the case that the system's names have.
    const auto zone = PartOf(handle, CURLUPART_ZONEID);
    parse->host = ToLower(PartOf(handle, CURLUPART_HOST).value_or("")) + (zone ? "%" + *zone : "");
    parse->path = PartOf(handle, CURLUPART_PATH).value_or("");
    parse->shown = std::move(*shown);
    if (parse->scheme == "file") parse->file = PartOf(handle, CURLUPART_PATH, CURLU_URLDECODE);
    parse->handle = handle.release();
    parse_ = std::move(parse);
}

}  // namespace engine
