#pragma once

#include <map>
#include <memory>
#include <string>

namespace support {

/// A real HTTP server on this machine, on threads of its own. A path that is not served answers 404.
class LoopbackServer {
public:
    enum class Manner {
        Whole,
        /// Promises the whole body, sends half and hangs up.
        CutOff,
        /// Never answers.
        Silent,
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        Manner manner = Manner::Whole;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// `path` starts with "/". Replaces what it answered before.
    void Serve(const std::string& path, Reply reply);
    [[nodiscard]] std::string Url(const std::string& path) const;
    [[nodiscard]] int Requests(const std::string& path) const;
    /// The path and query of the last request for `path`, as they were sent.
    [[nodiscard]] std::string LastTarget(const std::string& path) const;
    /// The Authorization header of the last request for `path`; empty when it had none.
    [[nodiscard]] std::string LastAuthorization(const std::string& path) const;
    /// From now on connections are refused.
    void Stop();

private:
    struct State;

    std::unique_ptr<State> state_;
};

/// A zip of these files, by name.
[[nodiscard]] std::string MakeZip(const std::map<std::string, std::string>& files);

}  // namespace support
