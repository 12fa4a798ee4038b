/*
 * Adds errors to a shared list and queues reference lookups in the file's IdScope.
 */
#include "engine/data/FieldContext.h"

namespace engine {

void FieldContext::Error(const std::string& message) const {
    errors_.push_back(scope_.file + ": " + (path_.empty() ? std::string("(top)") : path_) + ": " + message);
}

void FieldContext::Defer(std::function<void(const FieldContext&)> resolve) const {
    // Contexts are often temporaries, as from Element(i), so the queued call keeps its own.
    FieldContext copy = *this;
    scope_.deferred.push_back([copy, resolve = std::move(resolve)] { resolve(copy); });
}

}  // namespace engine
