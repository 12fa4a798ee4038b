#pragma once
// Declares, once per component class, the fields content may set and the methods that may be called
// by name. Use in the class's source file:
//
//   DEFINE_COMPONENT(Tooth) {
//       t.Field("_type", &Tooth::_type);
//       t.Method("EndGame", &Tooth::EndGame);
//   }
//
// and COMPONENT_TYPE(Tooth) in the class body. A derived class starts with t.Inherit<Base>().
#include <type_traits>

#include "engine/core/ComponentType.h"
#include "engine/data/FieldCodec.h"

namespace engine {

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    // Takes &T::Update and &T::LateUpdate where T's own hooks are visible: their class is
    // Component unless some class on the way overrides them.
    template <class U, class L>
    static ComponentType Build(const char* name, void (U::*)(), void (L::*)()) {
        ComponentType type;
        type.name = name;
        type.hasUpdate = !std::is_same_v<U, Component>;
        type.hasLateUpdate = !std::is_same_v<L, Component>;
        if constexpr (!std::is_abstract_v<T>)
            type.create = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
        TypeBuilder builder(type);
        T::DescribeType(builder);
        return type;
    }

    template <class B>
    TypeBuilder& Inherit() {
        static_assert(std::is_base_of_v<B, T>);
        type_.base = &B::StaticType();
        return *this;
    }

    template <class F, class C>
    TypeBuilder& Field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        type_.fields.push_back({name, [member](Component& c, const nlohmann::json& j, const FieldContext& ctx) {
                                    return FieldCodec<F>::Set(static_cast<T&>(c).*member, j, ctx);
                                }});
        return *this;
    }

    // A field whose value must also pass `valid`; loading refuses any other, saying it must be `rule`.
    template <class F, class C>
    TypeBuilder& Field(const char* name, F C::*member, bool (*valid)(const F&), const char* rule) {
        static_assert(std::is_base_of_v<C, T>);
        type_.fields.push_back({name, [member, valid, rule](Component& c, const nlohmann::json& j, const FieldContext& ctx) {
                                    F& field = static_cast<T&>(c).*member;
                                    if (!FieldCodec<F>::Set(field, j, ctx)) return false;
                                    if (valid(field)) return true;
                                    ctx.Error(std::string("must be ") + rule);
                                    return false;
                                }});
        return *this;
    }

    template <class C>
    TypeBuilder& Method(const char* name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        type_.methods[name].call = [method](Component& c) { (static_cast<T&>(c).*method)(); };
        return *this;
    }

    // A method with one argument, for buttons that pass a value (an item id, a page name...).
    template <class C, class A>
    TypeBuilder& Method(const char* name, void (C::*method)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using Arg = std::decay_t<A>;
        auto& m = type_.methods[name];
        m.call = [method](Component& c) { (static_cast<T&>(c).*method)(Arg{}); };
        m.callWithArg = [method](Component& c, const nlohmann::json& j) {
            Arg value{};
            IdScope scope;
            std::vector<std::string> errors;
            if (!FieldCodec<Arg>::Set(value, j, FieldContext(scope, errors, ""))) return false;
            (static_cast<T&>(c).*method)(value);
            return true;
        };
        return *this;
    }

private:
    ComponentType& type_;
};

}  // namespace engine

#define DEFINE_COMPONENT(T)                                                          \
    const ::engine::ComponentType& T::StaticType() {                                 \
        static const ::engine::ComponentType type = ::engine::TypeBuilder<T>::Build(#T, &T::Update, &T::LateUpdate); \
        return type;                                                                 \
    }                                                                                \
    namespace {                                                                      \
    const ::engine::ComponentRegistrar registrar_##T(&T::StaticType);                \
    }                                                                                \
    void T::DescribeType([[maybe_unused]] ::engine::TypeBuilder<T>& t)
