#pragma once
// What the XY side asks of the program's interface: the question whether an
// RFT or well-allocation file joins the active data set, the refresh of the
// variable lists of dialogs and sidebars, and the animation exporter of page
// animations. Each is registered with Service<...>; without a question box
// the answer is No, without dialogs nothing needs a refresh, and without an
// exporter page animations cannot be exported.

#include <zqxy/zqxy_export.h>

#include <memory>
#include <set>
#include <string>

namespace vantrexzq {

class ZQXY_EXPORT XYAppendQuestionInterface {
public:
    static constexpr const char* serviceName = "The append question";
    enum Answer { Yes, No, NoToAll };
    virtual ~XYAppendQuestionInterface();
    // A modal question (Yes, No, No to All) with a detailed text.
    virtual Answer ask(const std::string& text, const std::string& detail) = 0;
};

class ZQXY_EXPORT XYDialogRefreshInterface {
public:
    static constexpr const char* serviceName = "The dialog manager";
    virtual ~XYDialogRefreshInterface();
    // The plot options dialog refills its XY variable lists.
    virtual void refreshVariableLists() = 0;
    virtual void updateSidebarLists(int sidebarType) = 0;
};

// One animation export: a movie or one image per frame.
class ZQXY_EXPORT PageAnimatorInterface {
public:
    virtual ~PageAnimatorInterface();
    // Remembers the pages and exports the first frame.
    virtual bool start(const std::set<int>& pages) = 0;
    virtual bool exportNextFrame(int frameNumber) = 0;
    // Reports its own failure.
    virtual void finishExport() = 0;
};

class ZQXY_EXPORT XYAnimationExportInterface {
public:
    static constexpr const char* serviceName = "The animation exporter";
    virtual ~XYAnimationExportInterface();
    virtual std::unique_ptr<PageAnimatorInterface> makeAnimator(int target, const std::string& fileName,
                                                                int animationKind) = 0;
};

} // namespace vantrexzq
