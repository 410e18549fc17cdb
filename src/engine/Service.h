#pragma once

#include <memory>

namespace hangars {

namespace detail {

// Its address stands for the class.
template <class T>
inline constexpr char kServiceKey = 0;

void* FindService(const void* key);
void AddService(const void* key, std::shared_ptr<void> service);

}  // namespace detail

// Services are what would otherwise be process-wide: singletons, stores, class-wide fields. The engine that
// is being stepped owns one of each class, and destroys them after its scene, the latest first.

template <class T>
T* FindService() {
    return static_cast<T*>(detail::FindService(&detail::kServiceKey<T>));
}

// Hands the engine a service that needs arguments or stands behind an interface.
template <class T>
T& ProvideService(std::unique_ptr<T> service) {
    T& provided = *service;
    detail::AddService(&detail::kServiceKey<T>, std::move(service));
    return provided;
}

// The service, made on first use.
template <class T>
T& Service() {
    T* found = FindService<T>();
    return found ? *found : ProvideService(std::make_unique<T>());
}

}  // namespace hangars
