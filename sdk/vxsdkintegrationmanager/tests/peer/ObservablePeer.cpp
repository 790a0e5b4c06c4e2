#include "ObservablePeer.h"

#define ZQ_OBSERVABLE_LIBRARY observablepeer
#include <vxsdkintegrationmanager/detail/StateChangeEventObservableDefine.h>

namespace observablepeer {

vantrex::toolbox::StateChangeNotifier& instanceSeenFromInside()
{
    return vantrex::sdk::integration::StateChangeEventObservable::getInstance();
}

} // namespace observablepeer
