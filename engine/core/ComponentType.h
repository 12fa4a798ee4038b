#pragma once
// What the engine knows about a component class: its name, how to add it, the fields content may set
// and the methods that may be called by name (delayed calls, buttons).
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class FieldContext;
template <class T>
class TypeBuilder;

struct ComponentType {
    struct Field {
        std::string name;
        // Sets the field from JSON; reports its own problems to the context and returns false on one.
        std::function<bool(Component&, const nlohmann::json&, const FieldContext&)> set;
    };
    struct Method {
        std::function<void(Component&)> call;
        // Null when the method takes no argument; otherwise converts the JSON argument.
        std::function<bool(Component&, const nlohmann::json&)> callWithArg;
    };

    std::string name;
    const ComponentType* base = nullptr;
    std::function<Component*(GameObject&)> create;  // null for abstract types
    std::vector<Field> fields;
    std::map<std::string, Method, std::less<>> methods;
    // Whether the class has its own Update or LateUpdate: only those are called each frame.
    bool hasUpdate = true;
    bool hasLateUpdate = true;

    const Field* FindField(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;
    // This type or one it derives from (as its description names its base).
    bool IsA(const ComponentType& other) const;
};

// Every concrete component type registers itself here at start-up so content can name it.
class ComponentRegistry {
public:
    static ComponentRegistry& Get();
    void Add(const ComponentType& type);
    const ComponentType* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, const ComponentType*, std::less<>> types_;
};

struct ComponentRegistrar {
    explicit ComponentRegistrar(const ComponentType& (*type)()) { ComponentRegistry::Get().Add(type()); }
};

}  // namespace engine

// In the class body: declares the type description. The class's source file defines it with
// DEFINE_COMPONENT (engine/data/TypeBuilder.h), which lists the fields and methods content may use.
#define COMPONENT_TYPE(T)                                                          \
public:                                                                            \
    static const ::engine::ComponentType& StaticType();                            \
    const ::engine::ComponentType& componentType() const override { return StaticType(); } \
    static void DescribeType(::engine::TypeBuilder<T>& t);                         \
                                                                                   \
private:
