/*
 * Serves canned replies over HTTP to the test's own process, and packs zips in memory. The
 * server's threads look up and record requests in State while the test's thread changes replies
 * and reads the records, so one mutex guards the maps. Stop must wake the handlers of silent
 * replies before it joins the listening thread; the destructor calls it too.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <zip.h>

#include "engine/core/owned.h"

namespace support {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";

}  // namespace

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Counted before the lookup, so paths that are not served and silent ones count as well.
        // The key leaves out the query: "/a?x=1" and then "/a?x=2" make two requests for "/a",
        // with the second as its last target.
        ++requests[request.path];
        targets[request.path] = request.target;
        authorizations[request.path] = request.get_header_value("Authorization");
        const auto found = replies.find(request.path);
        // A copy, as Serve may replace the entry while a silent reply waits. The wait gives up the
        // mutex, so other requests go on.
        const Reply reply = found == replies.end() ? Reply{.status = 404} : found->second;
        if (reply.manner == Manner::Silent) stopping.wait(lock, [this] { return stopped; });

        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (reply.manner != Manner::CutOff) {
            response.set_content(reply.body, kContentType);
            return;
        }
        // The length announced is the whole body's: of 10 bytes, 5 are sent, and returning false
        // ends the connection. The body is captured by value because this runs after Answer has
        // returned.
        const auto sendHalf = [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        };
        response.set_content_provider(reply.body.size(), kContentType, sendHalf);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> requests;
    std::map<std::string, std::string> targets;
    std::map<std::string, std::string> authorizations;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    // A proxy that the environment names could not reach this server.
    setenv("no_proxy", kHost, 1);
    state_->server.Get(".*", [this](const auto& request, auto& response) { state_->Answer(request, response); });
    state_->port = state_->server.bind_to_any_port(kHost);
    if (state_->port < 0) throw std::runtime_error("Cannot listen on the loopback interface");
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    // A server that is stopped before it runs would then run for ever.
    while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string("http://") + kHost + ":" + std::to_string(state_->port) + path;
}

int LoopbackServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(state_->mutex);
    // A path never asked for gets an entry of 0 here.
    return state_->requests[path];
}

std::string LoopbackServer::LastTarget(const std::string& path) const {
    const std::scoped_lock lock(state_->mutex);
    return state_->targets[path];
}

std::string LoopbackServer::LastAuthorization(const std::string& path) const {
    const std::scoped_lock lock(state_->mutex);
    return state_->authorizations[path];
}

void LoopbackServer::Stop() {
    if (!state_->thread.joinable()) return;
    {
        const std::scoped_lock lock(state_->mutex);
        // Set under the mutex, so that a handler cannot check it, miss the notification and then
        // wait for ever.
        state_->stopped = true;
    }
    state_->stopping.notify_all();
    state_->server.stop();
    state_->thread.join();
}

std::string MakeZip(const std::map<std::string, std::string>& files) {
    const engine::Owned<zip_source_t, zip_source_free> memory(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    // Closing the archive gives up one reference to the source; this second one keeps the bytes
    // readable afterwards.
    zip_source_keep(memory.get());
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    for (const auto& [name, text] : files) {
        // The text is not copied, only pointed to, so `files` must last until zip_close, which
        // writes the archive.
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    }
    zip_close(archive);

    zip_stat_t status;
    zip_source_stat(memory.get(), &status);
    std::string bytes(status.size, '\0');
    zip_source_open(memory.get());
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

}  // namespace support
