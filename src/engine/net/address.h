#pragma once

/// A web or file address, parsed once by the library that fetches it. The checks, the fetch and what the log, the
/// journals and the screen show all come from that one parse, so a spelling that the library reads in its own way can
/// neither pass a check that read it otherwise nor put its password where it is shown:
///
///     const Address address("https://qa:secret@config.example/a");
///     address.Shown();  // "https://config.example/a"

#include <memory>
#include <optional>
#include <string>

struct Curl_URL;

namespace engine {

class Address {
public:
    /// No scheme is guessed or assumed: an address that does not name one of the library's own is refused, as is one
    /// that it would read only by guessing, such as "user:password@host/" or "http:\\host/".
    /// Not explicit, since every address starts as a text: a setting, a remote value or a redirect's header.
    Address(const std::string& text);

    /// Whether the library reads it. When it does not, every part below is empty, save `Shown`.
    [[nodiscard]] bool IsRead() const { return parse_->handle != nullptr; }
    /// Why the library refuses it; empty when it reads it.
    [[nodiscard]] const std::string& Problem() const { return parse_->problem; }
    /// In lower case, as "https".
    [[nodiscard]] const std::string& Scheme() const { return parse_->scheme; }
    /// In lower case, so that two spellings of one host compare equal, and with the zone of an IPv6 host, as
    /// "[fe80::1]%eth0"; empty for a file: address.
    [[nodiscard]] const std::string& Host() const { return parse_->host; }
    /// As it is written, not decoded: "/packs/levels_20_80".
    [[nodiscard]] const std::string& Path() const { return parse_->path; }
    /// The whole address without the user name, password and login options, as the log, the screen and the browser
    /// are given it. For a text that the library does not read as an address, the path alone when it is a reference
    /// to one from the root with no "@", and otherwise a text that says why, with nothing of it, since what the library
    /// does not read cannot be told apart from a password.
    [[nodiscard]] const std::string& Shown() const { return parse_->shown; }
    /// The file, decoded, that a file: address names; none for any other scheme, and for a file: address whose path
    /// the library does not decode, such as one that holds a control character ("%0A").
    [[nodiscard]] const std::optional<std::string>& File() const { return parse_->file; }
    /// The parse, for a transfer to fetch as it stands. Null when the library refuses the address. The library only
    /// reads it.
    [[nodiscard]] Curl_URL* Parsed() const { return parse_->handle; }

private:
    struct Parse {
        Parse() = default;
        Parse(const Parse&) = delete;
        Parse& operator=(const Parse&) = delete;
        ~Parse();

        Curl_URL* handle = nullptr;
        std::string problem;
        std::string scheme;
        std::string host;
        std::string path;
        std::string shown;
        std::optional<std::string> file;
    };

    // Shared, since the parse is never changed once made, and copies go to the threads that fetch.
    std::shared_ptr<const Parse> parse_;
};

}  // namespace engine
