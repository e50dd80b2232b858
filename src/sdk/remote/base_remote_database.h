#pragma once

/// Design-time databases that a remote JSON text can override, member by member.

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "engine/storage/json_record.h"
#include "sdk/kernel/data_asset.h"
#include "sdk/prelude.h"

namespace sdk {

/// A member's name is both the remote key and the key of the stored text.
NAMED_ENUM(RemoteConfigDatabaseKey, game_setting, shop_database, level_database);

class BaseRemoteDatabaseScript : public Component {
public:
    [[nodiscard]] virtual const std::type_info& GetDatabaseType() const = 0;
    /// The working copy; null while nothing overrides the design-time database.
    [[nodiscard]] virtual const DataAsset* GetDatabase() const = 0;
    /// Deletes the stored text.
    virtual void Clear();
    /// Follows the remote text once a fetch has succeeded, and until then the text stored by an earlier run.
    virtual void LoadRemote();
    virtual void Register(std::shared_ptr<const DataAsset> origin) = 0;

    RemoteConfigDatabaseKey remoteKey = RemoteConfigDatabaseKey::game_setting;

protected:
    /// Lays `text` over a fresh copy of the design-time database. An empty text drops the working copy.
    virtual void ResolveDatabase(const std::string& text) = 0;
};

/// T is a `DataAsset` and a JSON record.
template <class T>
class BaseRemoteDatabase : public BaseRemoteDatabaseScript {
public:
    [[nodiscard]] const std::type_info& GetDatabaseType() const override { return typeid(T); }
    [[nodiscard]] const T* GetDatabase() const override { return remoteDatabase_ ? &*remoteDatabase_ : nullptr; }

    void Register(std::shared_ptr<const DataAsset> origin) override {
        const DataAsset* asset = origin.get();
        if (asset && typeid(*asset) == typeid(T)) originDatabase_ = std::static_pointer_cast<const T>(origin);
    }

protected:
    void ResolveDatabase(const std::string& text) override {
        remoteDatabase_.reset();
        if (text.empty() || !originDatabase_) return;
        T& copy = remoteDatabase_.emplace(*originDatabase_);
        // A text that cannot be read leaves the copy as far as it got.
        JsonFields::Read(
            text, [&copy](JsonFields& fields) { fields.Visit(copy); }, nullptr);
    }

private:
    std::optional<T> remoteDatabase_;
    std::shared_ptr<const T> originDatabase_;
};

}  // namespace sdk
