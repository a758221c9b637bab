#include "game/menus/store_purchase.h"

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
  // Both callbacks run on the SDK's thread: they compare, log, and hand the grant over.
  auto listener = OnPayListener::Create(
      [wanted, grant = std::move(grant)](const std::string&, const std::string& productId) {
        engine::Log::Info("productId = " + productId + "           order.productId = " + wanted);
        if (productId == wanted) EventManager::Dispatch(grant);
      },
      [](int code, const std::string& message) {
        engine::Log::Info("payment failed: " + std::to_string(code) + " " + message);
      });
  QuarnelApp::Pay(order, listener);
}

}  // namespace store_purchase
