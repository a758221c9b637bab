#include "game/menus/store_purchase.h"

#include <atomic>
#include <memory>

#include "engine/core/log.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/online/quarnel_app.h"

namespace store_purchase {

void Buy(const Class_PricingTable& row, std::function<void()> grant) {
  QuarnelSDK::Order order;
  order.productId = row.itemAndID;
  order.user = DataMgr::playerData.UserName;
  order.devOrderCode = QuarnelApp::GenerateOrderNo();
  order.devParams = "";
  const std::string wanted = order.productId;
  // The order is open until it is granted or fails; the SDK's thread closes it.
  auto open = std::make_shared<std::atomic<bool>>(true);
  // Both callbacks run on the SDK's thread: they compare, log, and hand the grant over.
  auto listener = OnPayListener::Create(
      [wanted, open, grant = std::move(grant)](const std::string&, const std::string& productId) {
        engine::Log::Info("productId = " + productId + "           order.productId = " + wanted);
        if (productId != wanted) return;
        if (!open->exchange(false)) {
          engine::Log::Info("payment answer for a closed order ignored: " + productId);
          return;
        }
        EventManager::Dispatch(grant);
      },
      [open](int code, const std::string& message) {
        open->store(false);
        engine::Log::Info("payment failed: " + std::to_string(code) + " " + message);
      });
  QuarnelApp::Pay(order, listener);
}

}  // namespace store_purchase
