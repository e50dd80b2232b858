/*
 * Gives the shop and currency events their parameters by passing plain fields to With(), which
 * puts the level, the phase and, where the base is VorelLogBasicMode, the mode in front. Level and
 * phase start unset and are then left out, while the mode starts as `kClassicMode` and is sent
 * unless it is cleared. An empty text, a zero or a false among the other fields is still sent, as
 * nothing here goes through WhenSet(). Renaming a field leaves the event as it is, but changing a
 * quoted name changes what analytics receives.
 */
#pragma once

/// The records of the shop and of virtual currency.

#include "sdk/analytics/records/record_bases.h"

namespace sdk {

struct VorelLogEarnVirtualCurrency final : Record<VorelLogEarnVirtualCurrency, VorelLogBasicMode> {
    std::string virtual_currency_name, virtual_currency_type;
    int value = 0;
    // `spend_item_type` and `spend_item_id` go out as "item_type" and "item_id".
    // VorelLogSpendVirtualCurrency uses the same two names for its `earn_item_type` and
    // `earn_item_id`, so their meaning depends on the event.
    std::string source, placement, spend_item_type, spend_item_id;
    bool is_first_buy = false;
    std::string location, screen;
    float valueGameCurrency = 0;

    std::string EventName() const override { return "earn_virtual_currency"; }
    Parameters GetParameters() const override {
        return With({{"virtual_currency_name", virtual_currency_name},
                     {"virtual_currency_type", virtual_currency_type},
                     {"value", value},
                     {"source", source},
                     {"placement", placement},
                     {"item_type", spend_item_type},
                     {"item_id", spend_item_id},
                     {"is_first_buy", is_first_buy},
                     {"location", location},
                     {"screen", screen},
                     {"value_game_currency", valueGameCurrency}});
    }
};

struct VorelLogSpendVirtualCurrency final : Record<VorelLogSpendVirtualCurrency, VorelLogBasicMode> {
    std::string virtual_currency_name, virtual_currency_type;
    int value = 0;
    // Sent as "item_type" and "item_id", the counterpart of the `spend_item_` fields above. This
    // event has no source and no first-buy flag.
    std::string placement, earn_item_type, earn_item_id, location, screen;
    float valueGameCurrency = 0;

    std::string EventName() const override { return "spend_virtual_currency"; }
    Parameters GetParameters() const override {
        return With({{"virtual_currency_name", virtual_currency_name},
                     {"virtual_currency_type", virtual_currency_type},
                     {"value", value},
                     {"placement", placement},
                     {"item_type", earn_item_type},
                     {"item_id", earn_item_id},
                     {"location", location},
                     {"screen", screen},
                     {"value_game_currency", valueGameCurrency}});
    }
};

struct VorelLogClickShop final : Record<VorelLogClickShop, VorelLogBasicMode> {
    std::string action;

    std::string EventName() const override { return "click_shop"; }
    Parameters GetParameters() const override { return With({{"action", action}}); }
};

struct VorelLogOpenShop final : Record<VorelLogOpenShop, VorelLogBasicMode> {
    std::string placement, location, screen;

    std::string EventName() const override { return "open_shop"; }
    Parameters GetParameters() const override {
        return With({{"placement", placement}, {"location", location}, {"screen", screen}});
    }
};

// Built on VorelLogBasic, so the records that share it send no mode.
struct ShopItemLog : VorelLogBasic {
    std::string item_id, placement, item_type, location, screen;

    Parameters GetParameters() const override {
        return With({{"placement", placement},
                     {"item_id", item_id},
                     {"item_type", item_type},
                     {"location", location},
                     {"screen", screen}});
    }
};

struct VorelLogViewShopItem final : Record<VorelLogViewShopItem, ShopItemLog> {
    std::string EventName() const override { return "view_shop_item"; }
};

struct VorelLogCancelShopItem final : Record<VorelLogCancelShopItem, ShopItemLog> {
    std::string EventName() const override { return "cancel_shop_item"; }
};

// Lists the item fields itself, since building on ShopItemLog would lose the mode. It also sends
// the value, its currency and the first-buy flag.
struct VorelLogBuyShopItem final : Record<VorelLogBuyShopItem, VorelLogBasicMode> {
    std::string item_id, placement, item_type;
    // A float, unlike the int `value` of the two virtual currency records, so an amount such as
    // 4.99 keeps its fraction.
    float value = 0;
    std::string currency;
    bool is_first_buy = false;
    std::string location, screen;

    std::string EventName() const override { return "buy_shop_item"; }
    Parameters GetParameters() const override {
        return With({{"item_id", item_id},
                     {"placement", placement},
                     {"item_type", item_type},
                     {"value", value},
                     {"currency", currency},
                     {"is_first_buy", is_first_buy},
                     {"location", location},
                     {"screen", screen}});
    }
};

}  // namespace sdk
