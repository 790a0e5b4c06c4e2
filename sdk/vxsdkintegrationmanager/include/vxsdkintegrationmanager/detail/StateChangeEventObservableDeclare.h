// The engine state-change observable, compiled into every library that keeps
// an instance of its own (no include guard on purpose: each library's header
// includes it once).
//
// Same-named singletons of several shared libraries would merge on Linux:
// the exported getInstance (and vtable) of one library interposes the
// other's. So each library declares the class in an inline namespace of its
// own; source code keeps the plain name
// vantrex::sdk::integration::StateChangeEventObservable, while the mangled
// names differ per library. A library's public header defines
//   ZQ_OBSERVABLE_LIBRARY  the inline namespace (the library's name)
//   ZQ_OBSERVABLE_EXPORT   its export macro (empty for a private instance)
// and includes this file; one of its sources defines ZQ_OBSERVABLE_LIBRARY
// again and includes StateChangeEventObservableDefine.h. A file that sees
// two libraries' observables names the one it means with the library's
// namespace (for example vantrex::sdk::integration::vxsdkpropertymanager::
// StateChangeEventObservable).

#if !defined(ZQ_OBSERVABLE_LIBRARY) || !defined(ZQ_OBSERVABLE_EXPORT)
#error "define ZQ_OBSERVABLE_LIBRARY and ZQ_OBSERVABLE_EXPORT before including StateChangeEventObservableDeclare.h"
#endif

#include <vxtoolbox/StateChangeNotifier.h>

namespace vantrex {
namespace sdk {
namespace integration {
inline namespace ZQ_OBSERVABLE_LIBRARY {

// The process-wide notifier of engine state changes of this library: a
// toolbox notifier in mode 3 whose lock hooks take the engine parent lock.
class ZQ_OBSERVABLE_EXPORT StateChangeEventObservable : public virtual toolbox::StateChangeNotifier {
public:
    // The one instance of this library, created on the first call.
    static StateChangeEventObservable& getInstance();
    ~StateChangeEventObservable() override;

private:
    StateChangeEventObservable();
    StateChangeEventObservable(const StateChangeEventObservable&) = delete;
    StateChangeEventObservable& operator=(const StateChangeEventObservable&) = delete;

    void lockStart(bool suppressImplicitRecording) override;
    void lockFinish() override;
};

} // namespace ZQ_OBSERVABLE_LIBRARY
} // namespace integration
} // namespace sdk
} // namespace vantrex

#undef ZQ_OBSERVABLE_LIBRARY
#undef ZQ_OBSERVABLE_EXPORT
