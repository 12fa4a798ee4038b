#pragma once
// A list of handlers that can be added and removed by identity (an object and one of its methods).
#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Multicast {
public:
    template <class T>
    void Add(T* obj, void (T::*method)(Args...)) {
        Remove(obj, method);
        entries_.push_back({obj, KeyOf(method), [obj, method](Args... a) { (obj->*method)(a...); }});
    }
    template <class T>
    void Remove(T* obj, void (T::*method)(Args...)) {
        Key k = KeyOf(method);
        std::erase_if(entries_, [&](const Entry& e) { return e.obj == obj && e.key == k; });
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    size_t Count() const { return entries_.size(); }
    // Handlers may add or remove handlers while being called; the call runs over a snapshot.
    void Invoke(Args... a) const {
        auto snapshot = entries_;
        for (auto& e : snapshot) e.call(a...);
    }

private:
    using Key = std::array<unsigned char, 32>;
    template <class M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }
    struct Entry {
        const void* obj;
        Key key;
        std::function<void(Args...)> call;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
