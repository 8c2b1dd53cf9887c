#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace lodestar {

class Text;

// The credit-doubler badge on the heads-up display.
class MoneyMulitplier : public Singleton<MoneyMulitplier> {
public:
    Ref<Text> multiplierText;

    void Awake() override;
    void Start() override { ShowMultiplierGUI(); }
    // Shows "2" while the credit doubler is owned, nothing otherwise.
    void ShowMultiplierGUI();
};

}  // namespace lodestar
