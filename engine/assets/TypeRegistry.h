#pragma once
// Name <-> C++ type table shared by the component and data record registries. Registration
// happens at start-up on the main thread, lookups also from workers (background record loads),
// so every access takes the lock.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace engine::detail {

template <typename Base>
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    // Registering the same type under the same name again is harmless (tests and tools do it);
    // a name or a type that would mean two things is a programming error.
    void Add(std::string name, std::type_index type, Factory factory, std::string_view what) {
        std::lock_guard lock(m_mutex);
        if (name.empty()) throw std::logic_error(std::string(what) + " type name must not be empty");
        if (auto it = m_byName.find(name); it != m_byName.end()) {
            if (it->second.type == type) return;
            throw std::logic_error(std::string(what) + " type name \"" + name + "\" is already registered for another type");
        }
        if (auto it = m_byType.find(type); it != m_byType.end())
            throw std::logic_error(std::string(what) + " type \"" + name + "\" is already registered as \"" + it->second + "\"");
        m_byType.emplace(type, name);
        m_byName.emplace(std::move(name), Entry{type, std::move(factory)});
    }

    bool Contains(std::string_view name) const {
        std::lock_guard lock(m_mutex);
        return m_byName.find(name) != m_byName.end();
    }

    // nullptr when the name is unknown.
    std::unique_ptr<Base> Create(std::string_view name) const {
        Factory factory;
        {
            std::lock_guard lock(m_mutex);
            auto it = m_byName.find(name);
            if (it == m_byName.end()) return nullptr;
            factory = it->second.factory;
        }
        return factory();
    }

    // Empty when the type is not registered.
    std::string NameOf(std::type_index type) const {
        std::lock_guard lock(m_mutex);
        auto it = m_byType.find(type);
        return it == m_byType.end() ? std::string{} : it->second;
    }

private:
    struct Entry {
        std::type_index type;
        Factory factory;
    };
    mutable std::mutex m_mutex;
    std::map<std::string, Entry, std::less<>> m_byName;
    std::unordered_map<std::type_index, std::string> m_byType;
};

// A readable name for messages: the registered name when there is one, else the C++ name.
std::string ReadableTypeName(const std::type_info& type);

}  // namespace engine::detail
