/*
 * Runs the inspector's checks as one routine and passes the collected results to a callback, which
 * either logs them or draws them over the screen. LogValidate and ShowInfo both go through
 * Validate, so they differ only in that callback. The routine awaits the project check, reads the
 * manifest flag, then makes sure that the library list is loaded and checks each entry. The parsed
 * list stays on the shared instance, so later runs can skip the download. The signature methods
 * stand apart from this and return their answer at once.
 */
#include "sdk/tools/inspector/vorel_sdk_inspector.h"

#include <memory>
#include <mutex>

#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/host/settings.h"
#include "engine/net/crypto.h"
#include "engine/net/web_request.h"
#include "engine/storage/json_record.h"
#include "sdk/log/ui_debug_log.h"
#include "sdk/tools/inspector/android_metadata_util.h"
#include "sdk/tools/inspector/loading_indicator.h"
#include "sdk/tools/inspector/result_overlay.h"

namespace sdk {
namespace {

using Result = LibRequiredDataValidateResult;

// The comparison against this is strict: level 32 still reads Signatures, and level 33 is the
// first to read SigningInfo.
constexpr int kLastLevelWithoutSigningInfo = 32;

Static<VorelSdkInspector> inspector;
// Held only while the reference is fetched. It does not guard the inspector's own data, such as
// the cached list.
std::mutex creationLock;

struct ProjectRecord {
    std::string id;
    void Describe(JsonFields& field) { field("gcloud_proj_id", id); }
};

/// Asks the server that a setting names. Without one, the bundled folder answers for it under the same paths.
struct Query {
    // `path` is only read during construction, so a caller may pass a temporary. The choice
    // between folder and setting yields a fresh string, so appending the path leaves `server` as
    // it was read.
    Query(std::string_view serverSetting, std::string_view path)
        : server(Settings::GetString(serverSetting)),
          address((server.empty() ? BundledFolder() : server).append(path)),
          request(address, {.timeout = Settings::GetNumber("inspector.timeout", WebOptions().timeout)}) {}

    static std::string BundledFolder() {
        // Encoding the whole folder also turns its slashes into %2F, so they are put back to keep
        // it a path: /data/app becomes %2Fdata%2Fapp, then /data/app again, and the address ends
        // in /data/app/Inspector.
        return "file://" + ReplaceAll(UrlEncode(Application::AssetFolder()), "%2F", "/") + "/Inspector";
    }

    // Members are initialised in the order of declaration, and each of the next two reads the one
    // before it. Moving `request` above `address`, or `address` above `server`, would read a
    // member that does not exist yet.
    std::string server;
    Address address;
    WebRequest request;
};

// The routines here write through their references, and so are only awaited by the routine that owns the targets.

/// `projectId` stays empty when the lookup gives none.
Routine GetGCPProjectOfApp(std::string& projectId) {
    // The query is a local of the coroutine, so the request lives in its frame until the wait is
    // over and the response has been read.
    const Query query("inspector.lookupUrl", "/public/gcp/project_id?app_id=" + UrlEncode(Application::Identifier()));
    VorelSdkInspector::LogInfo("GetGCPProjectOfApp url: " + query.address.Shown());
    co_await query.request.Wait();

    const WebResponse& response = query.request.Response();
    std::string reason;
    if (!response.Succeeded()) {
        VorelSdkInspector::LogInfo("GetGCPProjectOfApp Get Error: " + response.error);
    } else if (const auto project = FromJson<ProjectRecord>(response.body, &reason)) {
        projectId = project->id;
    } else {
        VorelSdkInspector::LogInfo("GetGCPProjectOfApp err: " + reason);
    }
}

// `passed` is written only at the end. When the app's own options cannot be read it is left alone,
// so the caller has to start it at false.
Routine CheckProject(bool& passed) {
    const auto configured = platform::Bridge().AnalyticsProjectId();
    if (configured.Failed()) {
        VorelSdkInspector::LogInfo("GetFirebaseOptions err: " + configured.error);
        co_return;
    }
    VorelSdkInspector::LogInfo("GetFirebaseOptions projectId : " + configured.value);
    std::string registered;
    co_await GetGCPProjectOfApp(registered);
    // The test for empty matters: a failed lookup leaves `registered` empty, and without the test
    // it would match an empty configured id and pass.
    passed = !registered.empty() && registered == configured.value;
}

// `text` stays unset when the request fails, which lets the caller tell a failed download from a
// body that arrived but does not parse.
Routine GetRequiredData(std::optional<std::string>& text) {
    const Query query("inspector.storageUrl",
                      fmt::format("/v0/b/{}/o/public%2Fvorel-sdk-inspector%2F3rdparty_required_libs_v2.json?alt=media",
                                  UrlEncode(Settings::GetString("inspector.bucket"))));
    co_await query.request.Wait();
    if (const WebResponse& response = query.request.Response(); response.Succeeded()) {
        text = response.body;
    } else {
        Log::Error("Error: {}", response.error);
    }
}

bool IsScreenTrackingDisabled() {
    std::string reason;
    // The flag says that tracking is on while the check wants it off, hence the inversion on
    // return. An error is logged but does not by itself decide the result.
    const bool isEnabled =
        AndroidMetadataUtil::GetMetaData("google_analytics_automatic_screen_reporting_enabled", true, &reason);
    if (!reason.empty()) VorelSdkInspector::LogInfo("GetDisabledAutoTrackingScreenFirebase err: " + reason);
    return !isEnabled;
}

// Goes depth first: a result is logged before its dependencies, and those before its next sibling.
// Nested lines look like top-level ones.
void LogResults(const std::vector<Result>& results) {
    for (const Result& result : results) {
        VorelSdkInspector::LogInfo(fmt::format("ShowLogValidate {}: {}", result.Name, BoolText(result.IsValid)));
        LogResults(result.deps);
    }
}

// Cuts the digest into pairs of digits, one pair a byte, so 0a1b2c becomes 0a:1b:2c. SHA-1 gives
// 20 pairs and SHA-256 gives 32.
std::string Fingerprint(DigestKind kind, std::string_view certificate) {
    const std::string digits = HexDigest(kind, certificate);
    std::vector<std::string> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) bytes.push_back(digits.substr(i, 2));
    return Join(bytes, ":");
}

}  // namespace

VorelSdkInspector& VorelSdkInspector::GetInstance() {
    const std::scoped_lock held(creationLock);
    return *inspector;
}

void VorelSdkInspector::LogInfo(std::string_view message) {
    Log::Info("VorelSdkInspector: {}", message);
}

void VorelSdkInspector::Validate(Completion onDone) {
    // The application owns the routine, so the checks are not tied to the scene object that asked
    // for them.
    Routines::Start(Owner::Application(), RunChecks(std::move(onDone)));
}

// Takes the callback by value because the routine outlives the call that started it; a reference
// could dangle after the first await. Each path that reaches the end calls it exactly once.
Routine VorelSdkInspector::RunChecks(Completion onDone) {
    bool isRegisteredProject = false;
    co_await CheckProject(isRegisteredProject);
    Results results;
    results.push_back({.Name = "Firebase Google Service", .IsValid = isRegisteredProject});
    results.push_back({.Name = "Firebase Disabled Tracking Screen", .IsValid = IsScreenTrackingDisabled()});

    std::optional<std::string> downloaded;
    // Downloads only while no list is cached. Two overlapping first runs may both download, and
    // the later one then replaces the list with its own copy. A list that parses to nothing is
    // fetched again on the next run.
    if (requiredData_.empty()) co_await GetRequiredData(downloaded);
    if (downloaded) {
        std::string reason;
        auto libraries = LibRequiredData::fromJSONArray(*downloaded, &reason);
        if (!libraries) {
            Log::Error("VorelSdkInspector: the list of required libraries does not parse: {}", reason);
            onDone(std::nullopt);
            co_return;
        }
        // Reached only after a successful parse, so a bad download never ends up in the cache and
        // the next run tries again.
        requiredData_ = std::move(*libraries);
    }
    for (const LibRequiredData& library : requiredData_) results.push_back(validateRequireLib(library));
    onDone(results);
}

void VorelSdkInspector::LogValidate() {
    Validate([](const std::optional<Results>& results) {
        if (results) LogResults(*results);
    });
}

void VorelSdkInspector::ShowInfo() {
    // Shared, because the callback is stored in a std::function, which needs a copyable target,
    // and the indicator has to live until the checks end some frames later.
    const auto loading = std::make_shared<LoadingIndicatorWithoutComponent>();
    loading->StartLoading();
    Validate([loading](const std::optional<Results>& results) {
        if (results) BuildResultOverlay(*results);
        // Stands outside the condition so that the spinner also goes away when there are no
        // results to show.
        HideLoadingIndicator(*loading);
    });
}

void VorelSdkInspector::HideLoadingIndicator(LoadingIndicatorWithoutComponent& loading) {
    loading.StopLoading();
}

int VorelSdkInspector::GetAndroidApiLevel() {
    return platform::Bridge().ApiLevel();
}

std::vector<SignatureInfo> VorelSdkInspector::GetSignatureInfos() {
    using platform::SignatureSource;
    const auto certificates = platform::Bridge().Signatures(GetAndroidApiLevel() > kLastLevelWithoutSigningInfo
                                                                ? SignatureSource::SigningInfo
                                                                : SignatureSource::Signatures);
    // A failure is logged without returning; the loop then runs over whatever the value holds.
    if (certificates.Failed()) LogInfo("GetSignatures error: " + certificates.error);

    std::vector<SignatureInfo> infos;
    for (const std::string& signature : certificates.value) {
        // A fingerprint is of the certificate's DER bytes, which a PEM file holds as text. Bytes that are no
        // certificate at all are hashed as they are.
        const std::optional<std::string> der = CertificateBytes(signature);
        if (!der)
            LogInfo("GetSignatures: a signature is not an X.509 certificate, so its bytes are hashed as they are");
        // Only a view of `der` or `signature`. Both live until the end of this pass, after the two
        // digests have been taken.
        const std::string_view bytes = der ? std::string_view(*der) : signature;
        infos.push_back({Fingerprint(DigestKind::Sha1, bytes), Fingerprint(DigestKind::Sha256, bytes)});
    }
    return infos;
}

}  // namespace sdk
