#pragma once
// One entry of a button's onClick list in content: a component of the same file, by id (or an
// object's id: its first component that has the method), a method it registered by name, and an
// optional argument for a method that takes one. Checked when the file loads.
//
// JSON: {"target":"homeController","method":"OnClickPlay"}
//       {"target":"shop","method":"OnClickItem","argument":3}
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/FieldCodec.h"

namespace engine {

struct ButtonCall {
    Ref<Component> target;
    std::string method;
    std::shared_ptr<const nlohmann::json> argument;  // null: none

    // Calls the method; a target that is gone does nothing.
    void Invoke() const;
};

template <>
struct FieldCodec<ButtonCall> {
    static bool Set(ButtonCall& out, const nlohmann::json& j, const FieldContext& ctx);
};

}  // namespace engine
