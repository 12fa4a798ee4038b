#pragma once
// What a field setter needs while content is loaded: where it is (for messages), the ids of the
// file's objects and components, and a place to put references that resolve once the file is built.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Component;

// Ids of one content file: references inside a file name objects and components of the same file.
struct IdScope {
    std::string file;
    std::map<std::string, GameObject*, std::less<>> objects;
    std::map<std::string, Component*, std::less<>> components;
    std::vector<std::function<void()>> deferred;
};

class FieldContext {
public:
    FieldContext(IdScope& scope, std::vector<std::string>& errors, std::string path)
        : scope_(scope), errors_(errors), path_(std::move(path)) {}

    const std::string& file() const { return scope_.file; }
    const std::string& path() const { return path_; }
    IdScope& scope() const { return scope_; }
    // Context for an element or member below this one (path "a.b" -> "a.b[2]" or "a.b.c").
    FieldContext Child(const std::string& suffix) const { return FieldContext(scope_, errors_, path_ + suffix); }
    // A member or list element below this one: "layers" then "layers[1]" then "layers[1].wave".
    FieldContext Member(const std::string& key) const { return Child(path_.empty() ? key : "." + key); }
    FieldContext Element(size_t index) const { return Child("[" + std::to_string(index) + "]"); }

    // Records "file: path: message"; loading goes on so that every problem of a file is listed.
    void Error(const std::string& message) const;
    // Runs once every object of the file exists; the context is captured by value.
    void Defer(std::function<void(const FieldContext&)> resolve) const;

private:
    IdScope& scope_;
    std::vector<std::string>& errors_;
    std::string path_;
};

}  // namespace engine
