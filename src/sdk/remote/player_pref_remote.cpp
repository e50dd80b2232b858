/*
 * Brings a stored preference up to date with its remote key at the moment it is read. Value
 * fetches the remote value, lets Follow write it to the store if it differs, and then reads the
 * answer back from the store, so remote, stored and default values all leave by one path. Form
 * supplies the conversions for each type, and lists of integers have their own Follow, which works
 * on text. SavedData and SetSavedData use the store alone.
 */
#include "sdk/remote/player_pref_remote.h"

#include <cmath>

#include "engine/storage/prefs.h"
#include "sdk/prefs/zundo_serialization_extensions.h"
#include "sdk/remote/remote_config_controller.h"

namespace sdk {
namespace {

using platform::ConfigValue;

constexpr float kFloatTolerance = 0.001f;

/// How a type is read from a remote value, and how it is kept in the store.
template <class T>
struct Form;

template <>
struct Form<int> {
    static auto FromRemote(const ConfigValue& remote) { return remote.AsInt(); }
    static int Load(const std::string& key, int fallback) { return Prefs::GetInt(key, fallback); }
    static void Save(const std::string& key, int value) { Prefs::SetInt(key, value); }
};

template <>
struct Form<bool> {
    static auto FromRemote(const ConfigValue& remote) { return remote.AsBoolean(); }
    // The store keeps a bool as 1 or 0, and a stored integer other than 0 reads as true.
    static bool Load(const std::string& key, bool fallback) { return Prefs::GetInt(key, fallback ? 1 : 0) != 0; }
    static void Save(const std::string& key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }
};

template <>
struct Form<float> {
    static auto FromRemote(const ConfigValue& remote) { return remote.AsFloat(); }
    static float Load(const std::string& key, float fallback) { return Prefs::GetFloat(key, fallback); }
    static void Save(const std::string& key, float value) { Prefs::SetFloat(key, value); }
};

template <>
struct Form<std::string> {
    // Wrapped in an optional only to fit Follow; a text always has a value.
    static auto FromRemote(const ConfigValue& remote) { return std::optional(remote.StringValue()); }
    static auto Load(const std::string& key, const std::string& fallback) { return Prefs::GetString(key, fallback); }
    static void Save(const std::string& key, const std::string& value) { Prefs::SetString(key, value); }
};

// There is no FromRemote here, because lists go through the Follow overload below and not through
// the template.
template <>
struct Form<std::vector<int>> {
    using Lists = ZundoSerializationExtensions;

    static std::vector<int> Load(const std::string& key, const std::vector<int>& fallback) {
        // The fallback serves only a missing key. A stored text that is no list is logged and
        // gives an empty list.
        return Prefs::HasKey(key) ? Lists::ListIntFromString(Prefs::GetString(key)) : fallback;
    }
    static void Save(const std::string& key, const std::vector<int>& value) {
        Prefs::SetString(key, Lists::ToString(value));
    }
};

template <class T>
bool Differ(const T& stored, const T& remote) {
    return stored != remote;
}

// For two floats this overload is preferred to the template. With 0.5 stored, a remote 0.5005 is
// not written, but 0.502 is.
bool Differ(float stored, float remote) {
    return std::abs(stored - remote) > kFloatTolerance;
}

template <class T>
void Follow(const std::string& key, const T& fallback, const ConfigValue& fetched) {
    const std::optional<T> remote = Form<T>::FromRemote(fetched);
    // With nothing stored, Load gives the fallback, so a remote value equal to the default is not
    // written either. With a default of 30, a remote 30 leaves the key missing and a remote 45
    // stores 45.
    if (remote && Differ(Form<T>::Load(key, fallback), *remote)) Form<T>::Save(key, *remote);
}

// A list follows only a fetch that has succeeded. Its text is compared and kept as it came; a text that is no list of
// integers is ignored, as a remote value of the wrong type is for the other types.
void Follow(const std::string& key, const std::vector<int>& fallback, const ConfigValue& fetched) {
    using Lists = ZundoSerializationExtensions;
    const std::string& remote = fetched.StringValue();
    if (*SharedRemoteConfigController::FetchStatus != ConfigFetchStatus::Fetched ||
        !Lists::TryListIntFromString(remote)) {
        return;
    }
    // The default is put into text form for the comparison: {1,4,8} equals a remote "1,4,8", and
    // nothing is written.
    const std::string stored = Prefs::HasKey(key) ? Prefs::GetString(key) : Lists::ToString(fallback);
    if (stored != remote) Prefs::SetString(key, remote);
}

}  // namespace

template <class T>
T PlayerPrefRemote<T>::Value() const {
    // FetchedValue is empty until a fetch has ended, and then the store is left alone.
    if (const ConfigValue fetched = RemoteConfigController::FetchedValue(key); !fetched.IsEmpty()) {
        Follow(key, value, fetched);
    }
    return SavedData();
}

template <class T>
T PlayerPrefRemote<T>::SavedData() const {
    return Form<T>::Load(key, value);
}

template <class T>
void PlayerPrefRemote<T>::SetSavedData(const T& data) const {
    Form<T>::Save(key, data);
}

template class PlayerPrefRemote<int>;
template class PlayerPrefRemote<bool>;
template class PlayerPrefRemote<float>;
template class PlayerPrefRemote<std::string>;
template class PlayerPrefRemote<std::vector<int>>;

// Value can be an empty text when one has been stored, for example by SetSavedData. This gives the
// default in that case too.
std::string PlayerPrefRemoteString::DefaultValueWhenEmpty() const {
    const std::string current = Value();
    return current.empty() ? value : current;
}

}  // namespace sdk
