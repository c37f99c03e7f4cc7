#pragma once

namespace di {

// What a class declares for the container, as member aliases:
//
//     class LoadingState : public BaseState {
//     public:
//         // Constructor injection: the constructor takes one argument per entry, in order. A
//         // type X (or std::shared_ptr<X>) is passed as std::shared_ptr<X>; a
//         // std::vector<std::shared_ptr<X>> receives every registration of X, in order.
//         using Dependencies = di::Deps<AppContent, WindowsManager,
//         std::vector<std::shared_ptr<IAnalytics>>>; LoadingState(std::shared_ptr<AppContent>,
//         std::shared_ptr<WindowsManager>,
//                      std::vector<std::shared_ptr<IAnalytics>>);
//
//         // What AsImplementedInterfaces registers it as.
//         using Interfaces = di::Implements<BaseState>;
//     };
//
//     class CollectionsScreen : public Screen {
//     public:
//         // Method injection (scene components, and anything the container makes): called in
//         // order once the object exists. Parameters may be std::shared_ptr<X>, X*, X& or a
//         // std::vector<std::shared_ptr<X>>; pointers and references are for services the scope
//         // keeps (not transients). Declared after the methods it names.
//         using Inject = di::Methods<&Screen::Init, &CollectionsScreen::Init>;
//     };
//
// A class without Dependencies must be default-constructible.
template <class... Types>
struct Deps {};

template <class... Interfaces>
struct Implements {};

template <auto... MemberFunctions>
struct Methods {};

}  // namespace di
